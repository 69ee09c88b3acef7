// How the page is put together, without a browser: its program's WebAssembly inflated by the
// page's own inflater for a browser without DecompressionStream, against node's zlib, and its
// scripts made small with every token kept.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { minifyScript, minifyStyle } from '../../web/page/minify.mjs';

const require = createRequire(import.meta.url);
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const pageDir = path.join(root, 'web', 'page');
const inflate = require(path.join(pageDir, 'inflate.js'));
const acorn = require('acorn');

// Text with long repeats, so that the compressor uses lengths and distances of every size.
const repetitive = Buffer.from(
  Array.from({ length: 4000 }, (_, i) => `a=${i % 97} b=${(i * 7) % 13};`).join('\n'),
);
const inputs = [
  ['nothing', Buffer.alloc(0)],
  ['one byte', Buffer.from([0])],
  ['a short text (a fixed block)', Buffer.from('Ce doriti?=7\na=2\nb=-3\nx=1.5')],
  ['random bytes (stored blocks)', crypto.randomBytes(70000)],
  ['repetitive text (dynamic blocks)', repetitive],
  ['one byte repeated (the longest lengths)', Buffer.alloc(100000, 0x41)],
];

test('the inflater gives back what zlib deflated, at every level', async (t) => {
  for (const [name, data] of inputs) {
    await t.test(name, () => {
      for (const level of [0, 1, 6, 9]) {
        const deflated = zlib.deflateSync(data, { level });
        assert.deepEqual(Buffer.from(inflate(new Uint8Array(deflated))), data, `level ${level}`);
      }
    });
  }
});

test('damaged data is an error, not wrong bytes', () => {
  const deflated = zlib.deflateSync(repetitive, { level: 9 });
  const cases = [
    ['not zlib', Buffer.from('hello world'), /not in the zlib format/],
    ['cut short', deflated.subarray(0, deflated.length - 10), /ends too soon|damaged/],
    [
      'the checksum changed',
      Buffer.concat([deflated.subarray(0, -1), Buffer.from([deflated.at(-1) ^ 1])]),
      /Adler-32/,
    ],
    ['a reserved block type', Buffer.from([0x78, 0x9c, 0x07, 0, 0, 0, 0, 1]), /reserved type/],
  ];
  for (const [name, data, message] of cases)
    assert.throws(() => inflate(new Uint8Array(data)), message, name);
});

// A syntax tree without the places of its nodes.
function tree(source) {
  return JSON.stringify(
    acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'script' }),
    (key, value) => (['start', 'end', 'raw'].includes(key) ? undefined : value),
  );
}

function scripts(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) return scripts(file);
    return entry.name.endsWith('.js') ? [file] : [];
  });
}

test('every script of the page, made small, is the same program', async (t) => {
  for (const file of scripts(pageDir)) {
    await t.test(path.relative(pageDir, file), () => {
      const source = fs.readFileSync(file, 'utf8');
      const small = minifyScript(source);
      assert.equal(tree(small), tree(source));
      assert.ok(small.length < source.length);
      const comments = [];
      acorn.parse(small, { ecmaVersion: 'latest', sourceType: 'script', onComment: comments });
      assert.deepEqual(comments, [], 'no comment left');
    });
  }
});

test('a line break that ends a statement stays, and a template keeps its blanks', () => {
  // Without its line break, "a\n++b" would read as "a++ b".
  const source = 'let a = 1, b = 2\na\n++b // the increment of b\nvoid `x  ${a}  y`';
  const small = minifyScript(source);
  assert.equal(tree(small), tree(source));
  assert.match(small, /a\n\+\+b/);
  assert.match(small, /`x {2}\$\{a\} {2}y`/);
});

test("the style sheet, made small, keeps its rules and its font names' blanks", () => {
  const small = minifyStyle(fs.readFileSync(path.join(pageDir, 'style.css'), 'utf8'));
  assert.doesNotMatch(small, /\/\*/);
  assert.match(small, /"DejaVu Sans Mono"/);
  assert.match(small, /@media \(prefers-color-scheme: dark\)\{:root\{/);
  assert.match(small, /\.console-place>:not\(\.console-window\)\{/);
});
