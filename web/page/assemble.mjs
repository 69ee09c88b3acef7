// Puts the page together from shell.html, with the node that Emscripten runs on:
//
//   node assemble.mjs <shell.html> <program.js> <program.wasm> <page.html> <depfile>
//
// In shell.html, `@include <file>` stands for the contents of that file, `@modules <file>` for
// that module and every module it asks for, each wrapped as a module of the page (modules.js),
// `@program` for the program's script, and `@wasm` for its WebAssembly, in the zlib format and
// in base64 (see program_wasm.js). Files are named relative to the folder of shell.html. The
// modules that the page holds are thus those that its first module reaches through `require`:
// no list of them is kept by hand. The page's own scripts and style are made small (minify.mjs).
// The depfile names every file read, for the build.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { minifyScript, minifyStyle } from './minify.mjs';

// Debian's acorn, which Emscripten needs too, through NODE_PATH.
const acorn = createRequire(import.meta.url)('acorn');

const [shellPath, programPath, wasmPath, outputPath, depfilePath] = process.argv.slice(2);
const dir = path.dirname(path.resolve(shellPath));
const read = new Set();

function readPart(name) {
  const file = path.join(dir, name);
  if (!fs.existsSync(file)) throw new Error(`shell.html names ${name}, which is not in ${dir}`);
  read.add(file);
  return fs.readFileSync(file, 'utf8');
}

// The modules that the module `name` asks for, by the names that modules.js gives them.
function requires(name, source) {
  const found = [];
  (function walk(node) {
    if (!node || typeof node.type !== 'string') return;
    if (
      node.type === 'CallExpression' &&
      node.callee.type === 'Identifier' &&
      node.callee.name === 'require' &&
      node.arguments.length === 1 &&
      node.arguments[0].type === 'Literal' &&
      typeof node.arguments[0].value === 'string'
    ) {
      const request = node.arguments[0].value;
      if (!request.startsWith('./') && !request.startsWith('../'))
        throw new Error(`module ${name}: "${request}" is not a path relative to its folder`);
      found.push(path.posix.join(path.posix.dirname(name), request));
    }
    for (const value of Object.values(node)) {
      if (Array.isArray(value)) value.forEach(walk);
      else if (value && typeof value === 'object') walk(value);
    }
  })(acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'script' }));
  return found;
}

// The module `first` and those it reaches, each after the modules it asks for, as the page
// defines them; a module already put in by an earlier `@modules` is not put in again.
const done = new Set();
function modules(first) {
  let out = '';
  (function visit(name) {
    if (done.has(name)) return;
    done.add(name);
    const source = readPart(name);
    for (const dependency of requires(name, source)) visit(dependency);
    out += `PageModules.define('${name}', function (module, exports, require) {\n${minifyScript(source)}});\n`;
  })(first);
  return out;
}

// Inlined in a <script> element, a script may hold no "</script".
const inline = (text) => text.replaceAll('</script', '<\\/script');

// A part put in as it is, made small where it is a script or a style sheet.
function included(name) {
  const text = readPart(name);
  if (name.endsWith('.js')) return minifyScript(text);
  if (name.endsWith('.css')) return minifyStyle(text);
  return text;
}

// The program's WebAssembly, deflated at the best compression, in base64.
const wasm = () => zlib.deflateSync(fs.readFileSync(wasmPath), { level: 9 }).toString('base64');

const shell = readPart(path.basename(shellPath));
const page = shell.replace(
  /@(include|modules) ([A-Za-z0-9_./-]+)|@program|@wasm/g,
  (all, kind, name) => {
    if (all === '@program') return inline(fs.readFileSync(programPath, 'utf8'));
    if (all === '@wasm') return wasm();
    return inline(kind === 'include' ? included(name) : modules(name));
  },
);
fs.writeFileSync(outputPath, page);
read.add(fileURLToPath(import.meta.url));
read.add(fileURLToPath(new URL('./minify.mjs', import.meta.url)));
fs.writeFileSync(
  depfilePath,
  `${outputPath}: ${[...read].map((f) => f.replaceAll(' ', '\\ ')).join(' ')}\n`,
);
