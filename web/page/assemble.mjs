// Puts the page together from shell.html, with the node that Emscripten runs on:
//
//   node assemble.mjs <shell.html> <program.js> <page.html> <depfile>
//
// In shell.html, `@include <file>` stands for the contents of that file, `@modules <file>` for
// that module and every module it asks for, each wrapped as a module of the page (modules.js),
// and `@program` for the program's script. Files are named relative to the folder of shell.html.
// The modules that the page holds are thus those that its first module reaches through
// `require`: no list of them is kept by hand. The depfile names every file read, for the build.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

// Debian's acorn, which Emscripten needs too, through NODE_PATH.
const acorn = createRequire(import.meta.url)('acorn');

const [shellPath, programPath, outputPath, depfilePath] = process.argv.slice(2);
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
// defines them.
function modules(first) {
  const done = new Set();
  let out = '';
  (function visit(name) {
    if (done.has(name)) return;
    done.add(name);
    const source = readPart(name);
    for (const dependency of requires(name, source)) visit(dependency);
    out += `PageModules.define('${name}', function (module, exports, require) {\n${source}});\n`;
  })(first);
  return out;
}

// Inlined in a <script> element, a script may hold no "</script".
const inline = (text) => text.replaceAll('</script', '<\\/script');

const shell = readPart(path.basename(shellPath));
const page = shell.replace(/@(include|modules) ([A-Za-z0-9_./-]+)|@program/g, (all, kind, name) => {
  if (all === '@program') return inline(fs.readFileSync(programPath, 'utf8'));
  return inline(kind === 'include' ? readPart(name) : modules(name));
});
fs.writeFileSync(outputPath, page);
read.add(fileURLToPath(import.meta.url));
fs.writeFileSync(
  depfilePath,
  `${outputPath}: ${[...read].map((f) => f.replaceAll(' ', '\\ ')).join(' ')}\n`,
);
