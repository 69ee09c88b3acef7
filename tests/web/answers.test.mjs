// The answers of a run as its window takes them, and the fragment of a link that carries them:
// the lines kept through Backspace, Enter, pasted line breaks and Ctrl+Z; the fragment written
// and read back; and every way a fragment is refused.
import test from 'node:test';
import assert from 'node:assert/strict';

import {
  Answers,
  fragmentOf,
  parseFragment,
  MAX_ANSWERS,
  MAX_FRAGMENT,
} from '../../web/page/answers.js';

const code = (s) => [...s].map((c) => c.codePointAt(0));

// Each case: what the window hands on, in order (keys as arrays, pasted text as strings), and
// the answers that a link carries afterwards (null: none that it can carry).
const typings = [
  ['typed lines', [[...code('7'), 'enter', ...code('2'), 'enter']], ['7', '2']],
  [
    'a Backspace deletes the last character',
    [[...code('29'), 'backspace', ...code('5'), 'enter']],
    ['25'],
  ],
  ['a Backspace on an empty line deletes nothing', [['backspace', ...code('7'), 'enter']], ['7']],
  ['a line not ended is not an answer', [[...code('7'), 'enter', ...code('12')]], ['7']],
  [
    'Ctrl+Z hands in the line before it, and ends the input',
    [[...code('15'), 'enter', ...code('123'), 'end_of_input', ...code('9'), 'enter']],
    ['15', '123'],
  ],
  [
    'control characters are not typed, a tab is',
    [[1, 27, ...code('9'), 9, ...code('3'), 'enter']],
    ['9\t3'],
  ],
  ['pasted text, with CR, LF and CR LF', ['20\r\n3\n4\r6\r\n8\n'], ['20', '3', '4', '6', '8']],
  ['a paste and keys on one line', ['1', [...code('2'), 'enter'], '3\n'], ['12', '3']],
  ['an empty line is an answer', ['  07\n\n4.5\n-1e1\n'], ['  07', '', '4.5', '-1e1']],
  ['nothing typed', [], null],
  ['letters that a link cannot carry', [[...code('7'), 'enter', 0x263a, 'enter']], null],
  ['more answers than a link carries', ['1\n'.repeat(MAX_ANSWERS + 1)], null],
  ['as many as a link carries', ['1\n'.repeat(MAX_ANSWERS)], Array(MAX_ANSWERS).fill('1')],
  ['a line longer than a link', [`${'9'.repeat(MAX_FRAGMENT + 1)}\n`], null],
];

test('the answers of a run, as the window takes them', async (t) => {
  for (const [name, given, expected] of typings) {
    await t.test(name, () => {
      const answers = new Answers();
      for (const part of given) {
        if (typeof part === 'string') answers.text(part);
        else answers.keys(part);
      }
      assert.deepEqual(answers.shared(), expected);
    });
  }
});

// Fragments written from answers, and read back to the same answers.
const fragments = [
  [['6', '1', '-3', '2'], 'raspunsuri=6,1,-3,2'],
  [['  07', '', '4.5', '-1e1'], 'raspunsuri=%20%2007,,4.5,-1e1'],
  [['9 3 4'], 'raspunsuri=9%203%204'],
  [['1,5', '50%', '#', 'a&b=c'], 'raspunsuri=1%2C5,50%25,%23,a%26b%3Dc'],
  [['9\t3'], 'raspunsuri=9%093'],
  [[''], 'raspunsuri='],
];

test('a fragment carries the answers and gives them back', () => {
  for (const [answers, fragment] of fragments) {
    assert.equal(fragmentOf(answers), fragment);
    if (fragment !== 'raspunsuri=') assert.deepEqual(parseFragment(`#${fragment}`), { answers });
  }
  assert.equal(fragmentOf([]), null);
  assert.equal(fragmentOf(['\u0103']), null);
  assert.equal(fragmentOf(Array(MAX_ANSWERS + 1).fill('1')), null);
  assert.equal(fragmentOf(['9'.repeat(MAX_FRAGMENT)]), null);
});

test('a fragment meant for answers that cannot be used is refused, and says why', () => {
  const cases = [
    ['#raspunsuri', 'form'],
    ['#raspunsuri:7,2', 'form'],
    ['#raspunsuri=', 'none'],
    ['#raspunsuri=7,%ZZ', 'encoding'],
    ['#raspunsuri=7,%E2%82', 'encoding'],
    ['#raspunsuri=%C4%83', 'characters'],
    ['#raspunsuri=%0A7', 'characters'],
    [`#raspunsuri=${'1,'.repeat(MAX_ANSWERS)}1`, 'many'],
    [`#raspunsuri=${'9'.repeat(MAX_FRAGMENT)}`, 'long'],
  ];
  for (const [hash, why] of cases) assert.deepEqual(parseFragment(hash), { refused: why }, hash);
});

test('other fragments are not meant for answers', () => {
  for (const hash of ['', '#', '#istoric', '#console-area', '#raspuns=7'])
    assert.equal(parseFragment(hash), null, hash);
});
