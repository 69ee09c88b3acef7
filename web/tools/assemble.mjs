// Puts the page together into one file, with the node that Emscripten runs on and Debian's
// esbuild:
//
//   node assemble.mjs <esbuild> <browsers> <shell.html> <program.js> <program.wasm>
//                     <contract.js> <notices.txt> <page.html> <depfile>
//
// where <browsers> are the oldest browsers that the page supports, in esbuild's names
// ("chrome86,firefox113").
//
// In shell.html, `@style <file>` stands for that style sheet, `@bundle <file>` for that module
// with every module it imports, one script, `@program` for Emscripten's script of the program,
// `@wasm` for its WebAssembly in the zlib format, seven bits to a character (seven_bits.js),
// `@contract` for the program's contract with the page, the JSON that <contract.js> (a program
// that this node runs) writes, `@scripts <file>` for the contract, Emscripten's script and that
// module's bundle packed like the WebAssembly (page_scripts.js unpacks them), and `@notices` for
// the licence notices of what the page holds, as one HTML comment. Style
// sheets, bundles and the program's script are made small by esbuild, for the browsers that
// the page supports. Files are named relative to the folder of shell.html. The depfile names
// every file read, for the build.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { sevenBitText } from '../page/seven_bits.js';

const [
  esbuild,
  browsers,
  shellPath,
  programPath,
  wasmPath,
  contractPath,
  noticesPath,
  outputPath,
  depfilePath,
] = process.argv.slice(2);
const dir = path.dirname(path.resolve(shellPath));
const read = new Set([
  fileURLToPath(import.meta.url),
  fileURLToPath(new URL('../page/seven_bits.js', import.meta.url)),
]);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'exercitii-page-'));

function part(name) {
  const file = path.join(dir, name);
  if (!fs.existsSync(file)) throw new Error(`shell.html names ${name}, which is not in ${dir}`);
  return file;
}

// esbuild on `file` with `options`, its output as text; every file that it read is noted.
function esbuilt(file, options) {
  const output = path.join(work, 'output');
  const metafile = path.join(work, 'meta.json');
  execFileSync(
    esbuild,
    [
      file,
      '--minify',
      '--charset=utf8',
      '--log-level=warning',
      `--target=${browsers}`,
      `--outfile=${output}`,
      `--metafile=${metafile}`,
      ...options,
    ],
    { stdio: ['ignore', 'inherit', 'inherit'] },
  );
  for (const input of Object.keys(JSON.parse(fs.readFileSync(metafile, 'utf8')).inputs))
    read.add(path.resolve(input));
  return fs.readFileSync(output, 'utf8').trim();
}

// Inlined in a <script> element, a script may hold no "</script".
const inline = (text) => text.replaceAll('</script', '<\\/script');

// The notices as one comment, which ends at the first "-->": a text that holds one is refused.
function notices() {
  read.add(path.resolve(noticesPath));
  const text = fs.readFileSync(noticesPath, 'utf8').trim();
  if (/-->|--!>|<!--/.test(text)) throw new Error(`${noticesPath} holds the end of a comment`);
  return `<!--\n${text}\n-->`;
}

// The contract as the program writes it, checked to be JSON and written with no "<", which could
// end or open something in the element that holds it.
function contract() {
  read.add(path.resolve(contractPath));
  const text = execFileSync(process.execPath, [contractPath], { encoding: 'utf8' });
  return JSON.stringify(JSON.parse(text)).replaceAll('<', '\\u003c');
}

// The program's WebAssembly, deflated at the best compression, seven bits to a character.
function wasm() {
  read.add(path.resolve(wasmPath));
  return sevenBitText(zlib.deflateSync(fs.readFileSync(wasmPath), { level: 9 }));
}

// Emscripten's script as it stands, each name inside it made short; it defines the program's one
// global, createExercitii.
const program = () => esbuilt(programPath, []);

// Each bundle is a script of its own, its names kept inside it.
const bundle = (name) => esbuilt(part(name), ['--bundle', '--format=iife']);

// The contract, Emscripten's script and the bundle of `name`, apart by NUL, deflated at the best
// compression, seven bits to a character: some three times smaller than as they stand. The page
// runs them as the text of script elements, which no "</script" can end.
function scripts(name) {
  const parts = [contract(), program(), bundle(name)];
  if (parts.some((text) => text.includes('\0'))) throw new Error('a packed script holds a NUL');
  return sevenBitText(zlib.deflateSync(Buffer.from(parts.join('\0')), { level: 9 }));
}

try {
  const shell = part(path.basename(shellPath));
  read.add(shell);
  const page = fs
    .readFileSync(shell, 'utf8')
    .replace(
      /@(style|bundle|scripts) ([A-Za-z0-9_./-]+)|@program|@wasm|@contract|@notices/g,
      (all, kind, name) => {
        if (all === '@wasm') return wasm();
        if (all === '@contract') return contract();
        if (all === '@notices') return notices();
        if (all === '@program') return inline(program());
        if (kind === 'style') return esbuilt(part(name), ['--loader:.css=css']);
        if (kind === 'scripts') return scripts(name);
        return inline(bundle(name));
      },
    );
  fs.writeFileSync(outputPath, page);
  fs.writeFileSync(
    depfilePath,
    `${outputPath}: ${[...read].map((f) => f.replaceAll(' ', '\\ ')).join(' ')}\n`,
  );
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}
