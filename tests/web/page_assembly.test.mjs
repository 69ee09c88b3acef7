// How the page is put together (web/tools/assemble.mjs), without a browser: a small shell with
// every kind of part, assembled by esbuild into one file whose scripts run in order with their
// imports, whose WebAssembly inflates back to its bytes, whose contract is what the program
// wrote, whose notices stand in one comment, and whose depfile names every file read; the same bytes from a second assembly; a broken part
// fails the build. Then the built page itself carries the licence notices.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';
import zlib from 'node:zlib';

import { sevenBitBytes, sevenBitText } from '../../web/page/seven_bits.js';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const assemble = path.join(root, 'web', 'tools', 'assemble.mjs');
const esbuild = ['/usr/bin/esbuild', '/usr/local/bin/esbuild'].find((f) => fs.existsSync(f));
const builtPage = path.join(root, 'build', 'web', 'exercitii.html');

const SHELL = `<!doctype html>
<meta charset="utf-8">
@notices
<style>
@style look.css
</style>
<script type="application/octet-stream" id="program-wasm">@wasm</script>
<script type="application/json" id="program-contract">@contract</script>
<script>
@bundle first.js
</script>
<script>
@program
</script>
<script>
@bundle main.js
</script>
`;

// The parts of the shell: two bundles that share a module (each gets its own copy), a module
// in a folder below, a string that would end its <script> element, and Emscripten's script,
// whose global must keep its name.
const PARTS = {
  'shell.html': SHELL,
  'look.css':
    '/* the look */\n.note  {\n  color : #112233 ;\n  font-family: "DejaVu Sans Mono";\n}\n',
  'log.js': 'export function note(text) {\n  globalThis.seen.push(text);\n}\n',
  'first.js': "import { note } from './log.js';\n\n// Run first.\nnote('first');\n",
  'main.js':
    "import { note } from './log.js';\nimport { later } from './parts/later.js';\n\n" +
    "note(later('</script>'));\nnote(createProgram());\n",
  'parts/later.js':
    '// A module below the first.\nexport const later = (text) => `main ${text}`;\n',
};
const PROGRAM =
  'var createProgram = (() => {\n  var aLongLocalName = "the program";\n  return () => aLongLocalName;\n})();\n';
const NOTICES = 'Part one: MIT License.\nPart two: Apache-2.0 WITH LLVM-exception.\n';
// The program that writes the contract, and what it writes: JSON spread over lines, with a "<"
// that could end the element that holds it.
const CONTRACT_PROGRAM =
  "process.stdout.write(JSON.stringify({ grid: { rows: 25 }, line: '</script>' }, null, 2));\n";
const WASM = Buffer.concat([Buffer.from('\0asm\x01\0\0\0'), Buffer.alloc(20000, 'ab')]);

let work;

// A fresh folder with the shell's parts, `changed` replacing or adding some.
function fixture(name, changed = {}) {
  const dir = path.join(work, name);
  const files = { ...PARTS, ...changed };
  for (const [file, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, 'page', file)), { recursive: true });
    fs.writeFileSync(path.join(dir, 'page', file), text);
  }
  fs.writeFileSync(path.join(dir, 'program.js'), PROGRAM);
  fs.writeFileSync(path.join(dir, 'program.wasm'), WASM);
  fs.writeFileSync(path.join(dir, 'contract.js'), changed.contract ?? CONTRACT_PROGRAM);
  fs.writeFileSync(path.join(dir, 'notices.txt'), changed.notices ?? NOTICES);
  return dir;
}

// Assembles the fixture `dir`; gives the exit status, the page (or null) and the depfile.
function assembled(dir) {
  const page = path.join(dir, 'out.html');
  const depfile = path.join(dir, 'out.html.d');
  const result = spawnSync(
    process.execPath,
    [
      assemble,
      esbuild,
      'chrome86,firefox113',
      path.join(dir, 'page', 'shell.html'),
      path.join(dir, 'program.js'),
      path.join(dir, 'program.wasm'),
      path.join(dir, 'contract.js'),
      path.join(dir, 'notices.txt'),
      page,
      depfile,
    ],
    { encoding: 'utf8' },
  );
  return {
    status: result.status,
    stderr: result.stderr,
    page: fs.existsSync(page) ? fs.readFileSync(page, 'utf8') : null,
    depfile: fs.existsSync(depfile) ? fs.readFileSync(depfile, 'utf8') : null,
  };
}

// The classic scripts of a page, as the HTML parser cuts them, in order.
const scriptsOf = (html) =>
  [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((match) => match[1]);

describe('the assembly of the page', { skip: !esbuild && 'esbuild is not installed' }, () => {
  let made;
  before(() => {
    work = fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'exercitii-assembly-'));
    made = assembled(fixture('one'));
  });
  after(() => fs.rmSync(work, { recursive: true, force: true }));

  test('every part is put in, and the scripts run in order with their imports', () => {
    assert.equal(made.status, 0, made.stderr);
    assert.doesNotMatch(made.page, /@(notices|style|wasm|program|bundle)\b/);
    const scripts = scriptsOf(made.page);
    assert.equal(scripts.length, 3);
    const context = vm.createContext({ seen: [] });
    for (const script of scripts) {
      assert.doesNotMatch(script, /^\s*(import|export)\b/m, 'no module syntax is left');
      vm.runInContext(script, context);
    }
    assert.deepEqual(context.seen, ['first', 'main </script>', 'the program']);
  });

  test('scripts and style are made small, comments and long local names gone', () => {
    const [first, program, main] = scriptsOf(made.page);
    for (const script of [first, main]) assert.doesNotMatch(script, /\/\/|Run first|A module/);
    assert.doesNotMatch(program, /aLongLocalName/);
    assert.match(program, /var createProgram=/);
    assert.match(
      made.page,
      /<style>\n\.note\{color:#123;font-family:"?DejaVu Sans Mono"?\}\n<\/style>/,
    );
  });

  test('the WebAssembly inflates back to its bytes', () => {
    const text = /<script type="application\/octet-stream" id="program-wasm">([^<]*)</.exec(
      made.page,
    )[1];
    assert.deepEqual(zlib.inflateSync(sevenBitBytes(text)), WASM);
  });

  test('the contract is what the program wrote, on one line and with no "<"', () => {
    const text = /<script type="application\/json" id="program-contract">([^<]*)</.exec(
      made.page,
    )[1];
    assert.equal(text, '{"grid":{"rows":25},"line":"\\u003c/script>"}');
    assert.deepEqual(JSON.parse(text), { grid: { rows: 25 }, line: '</script>' });
  });

  test('the notices stand whole in one comment, after the character set', () => {
    assert.ok(
      made.page.startsWith(`<!doctype html>\n<meta charset="utf-8">\n<!--\n${NOTICES}-->\n`),
    );
  });

  test('the depfile names every file read', () => {
    const [target, ...files] = made.depfile.trim().split(' ');
    assert.equal(target, `${path.join(work, 'one', 'out.html')}:`);
    const dir = path.join(work, 'one');
    const expected = [
      assemble,
      path.join(root, 'web', 'page', 'seven_bits.js'),
      ...Object.keys(PARTS).map((f) => path.join(dir, 'page', f)),
      ...['program.js', 'program.wasm', 'contract.js', 'notices.txt'].map((f) => path.join(dir, f)),
    ];
    assert.deepEqual(files.sort(), expected.sort());
  });

  test('a second assembly, elsewhere, gives the same bytes', () => {
    const again = assembled(fixture('two'));
    assert.equal(again.status, 0, again.stderr);
    assert.equal(again.page, made.page);
  });

  test('a broken part fails the assembly, and no page is written', () => {
    const cases = [
      ['notices that would end their comment', { notices: 'a --> b\n' }, /end of a comment/],
      ['a part that is not there', { 'shell.html': '@style gone.css\n' }, /gone\.css/],
      ['a module that is not there', { 'main.js': "import './gone.js';\n" }, /gone\.js/],
      ['a module that does not parse', { 'parts/later.js': 'export const = 1;\n' }, /later\.js/],
      ['a contract that is not JSON', { contract: "process.stdout.write('{');\n" }, /JSON/],
      ['a contract program that fails', { contract: 'process.exit(3);\n' }, /contract\.js/],
    ];
    for (const [name, changed, message] of cases) {
      const result = assembled(fixture(name.replaceAll(' ', '-'), changed));
      assert.notEqual(result.status, 0, name);
      assert.match(result.stderr, message, name);
      assert.equal(result.page, null, name);
    }
  });
});

// Seven bits to a character: every value of a piece, the ones written in pairs among them, at
// every place of a byte, and a last piece that is written in a pair with nothing after it.
describe('bytes as text, seven bits to a character', () => {
  const FORBIDDEN = /[\0\r:<]/;
  const cases = [
    ['no bytes', []],
    ['one byte of each value', Array.from({ length: 256 }, (_, b) => b)],
    [
      'every piece of 0 to 127, each at every place',
      Array.from({ length: 7 * 128 }, (_, i) => (i * 37) & 0xff),
    ],
    ['zeros, every piece the first escaped one', new Array(70).fill(0)],
    ['a last piece of 0 alone', [0xff, 0xfe, 0x00]],
    ['a last piece of ":"', [0x74]],
    ['a last piece of "<"', [0x78]],
    ['a CR across two bytes', [0x03, 0x40]],
  ];
  for (const [name, values] of cases) {
    test(name, () => {
      for (let length = 0; length <= values.length; length += Math.max(1, values.length >> 4)) {
        const bytes = Uint8Array.from(values.slice(0, length));
        const text = sevenBitText(bytes);
        assert.doesNotMatch(text, FORBIDDEN);
        assert.ok(
          [...text].every((c) => c.charCodeAt(0) < 0x280),
          'one or two bytes in UTF-8',
        );
        assert.deepEqual(sevenBitBytes(text), bytes);
        // Eight characters for seven bytes, and the length in front.
        assert.ok(text.length <= `${length} `.length + Math.ceil((8 * length) / 7));
      }
    });
  }
  test('a text that was not written so throws', () => {
    for (const text of ['', 'abc', '3 ', '1 \u0300', '-1 a', '9 abc']) {
      assert.throws(() => sevenBitBytes(text), Error, JSON.stringify(text));
    }
  });
});

test(
  'the built page holds its program as the build made it, in the characters of its own text',
  {
    skip: !fs.existsSync(builtPage) && 'the page is not built (make web)',
  },
  () => {
    const page = fs.readFileSync(builtPage, 'utf8');
    const text = /<script type="application\/octet-stream" id="program-wasm">([^<]*)</.exec(
      page,
    )[1];
    assert.doesNotMatch(text, /[\0\r:<]/);
    const wasm = path.join(root, 'build-web', 'web', 'exercitii_program.wasm');
    if (fs.existsSync(wasm))
      assert.deepEqual(zlib.inflateSync(sevenBitBytes(text)), fs.readFileSync(wasm));
    else
      assert.deepEqual(zlib.inflateSync(sevenBitBytes(text)).subarray(0, 4), Buffer.from('\0asm'));
  },
);

test(
  'the built page carries the licence notices of what it holds',
  {
    skip: !fs.existsSync(builtPage) && 'the page is not built (make web)',
  },
  () => {
    const notices = fs.readFileSync(path.join(root, 'packaging', 'page-notices.txt'), 'utf8');
    const page = fs.readFileSync(builtPage, 'utf8');
    assert.ok(page.includes(`<!--\n${notices.trim()}\n-->`));
    assert.ok(page.indexOf('<!--') < page.indexOf('<style>'), 'at the top of the page');
  },
);
