// The page's own texts, for pupils and teachers, in correct Romanian: every text of texts.js,
// of shell.html and of the figures (as they are drawn for every dialogue of their tests),
// spelt as Debian's Romanian dictionary for hunspell knows the words, diacritics included, with
// ș and ț with the comma below. Where hunspell or the dictionary is missing, the spelling is not
// checked.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import TEXTS from '../../web/page/texts.js';
import * as Figures from '../../web/page/figures/index.js';
import { extremes, programRun } from './program_events.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const pageDir = path.join(root, 'web', 'page');

// Every text of the table, its functions called with a few of the values they take (those that
// make a text of each).
function tableTexts(node, out = []) {
  if (typeof node === 'string') out.push(node);
  else if (typeof node === 'function') {
    for (const args of [
      [1, 2],
      [20, 102],
      [true, 'raspunsuri.txt'],
      [false, 'b.txt'],
      ['b.txt', 3],
      ['Floating Point: Overflow'],
    ]) {
      const text = String(node(...args));
      if (!/\b(undefined|true|false|NaN)\b/.test(text)) out.push(text);
    }
  } else if (node && typeof node === 'object')
    Object.values(node).forEach((v) => tableTexts(v, out));
  return out;
}

function linkTexts() {
  return ['form', 'encoding', 'characters', 'many', 'long', 'none'].map(TEXTS.link.refused);
}

// The text of the page's markup, without its scripts, style, comments and the places of the
// parts that the build puts in (`@notices`).
function shellTexts() {
  const html = fs.readFileSync(path.join(pageDir, 'shell.html'), 'utf8');
  return html
    .replace(/^@\w+.*$/gm, ' ')
    .replace(/<!--[\s\S]*?-->|<script[\s\S]*?<\/script>|<style[\s\S]*?<\/style>/g, ' ')
    .replace(/<title>[\s\S]*?<\/title>/, ' ')
    .replace(/aria-label="([^"]*)"/g, ' $1 ')
    .replace(/<[^>]*>/g, ' ')
    .replace(/&times;/g, '×')
    .split(/\n/);
}

// The texts of the figures at their extremes, drawn from the program's own runs
// (program_events.mjs).
function figureTexts() {
  const out = [];
  for (const input of Object.values(extremes)) {
    const { contract, events } = programRun(input);
    const tree = Figures.draw(contract, events);
    if (!tree) continue;
    (function walk(node) {
      if (typeof node === 'string') return;
      if (node.tag === 'text' || node.tag === 'title') out.push(Figures.textOf(node));
      node.children.forEach(walk);
    })(tree);
    out.push(tree.attrs['aria-label']);
  }
  return out;
}

const allTexts = () => [...tableTexts(TEXTS), ...linkTexts(), ...shellTexts(), ...figureTexts()];

// Words that are the names of keys, of the program's own values and of the figures' variables,
// not Romanian words.
// The reports of the program's faults, which the page quotes, are the program's own.
const NAMES = new Set([
  'sqrt',
  'DOMAIN',
  'error',
  'Divide',
  'by',
  'Zero',
  'Invalid',
  'Ctrl',
  'Cmd',
  'Shift',
  'Tab',
  'Esc',
  'Enter',
  'Backspace',
  'OK',
  'pi',
  'nr',
  'Ma',
  'Floating',
  'Point',
  'Overflow',
  'raspunsuri',
  'txt',
  'exercitii',
]);

test('the texts are written with ș and ț with the comma below, not the cedilla', () => {
  const cedilla = allTexts().filter((t) => /[şŞţŢ]/.test(t));
  assert.deepEqual(cedilla, []);
});

test('every word of the texts is in the Romanian dictionary', (t) => {
  const probe = spawnSync('hunspell', ['-d', 'ro_RO', '-l'], { input: 'casă\n', encoding: 'utf8' });
  if (probe.error || probe.status !== 0) {
    t.skip('hunspell with the ro_RO dictionary is not installed');
    return;
  }
  const words = new Set();
  for (const text of allTexts())
    for (const word of text.match(/[\p{L}]+(?:-[\p{L}]+)*/gu) || [])
      if (word.length > 1 && !NAMES.has(word)) words.add(word);
  const run = spawnSync('hunspell', ['-d', 'ro_RO', '-l'], {
    input: [...words].join('\n'),
    encoding: 'utf8',
  });
  const unknown = run.stdout.split('\n').filter(Boolean);
  assert.deepEqual(unknown, []);
  assert.ok(words.size > 150, `${words.size} words`);
});
