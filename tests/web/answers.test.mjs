// The answers of a run as its window takes them, and the fragment of a link that carries them:
// the lines kept through Backspace, Enter, pasted line breaks and Ctrl+Z, and their bound; the
// fragment written and read back, the end of the input included; the answers as a file; and
// every way a fragment is refused.
import test from 'node:test';
import assert from 'node:assert/strict';

import {
  Answers,
  fileText,
  fragmentOf,
  parseFragment,
  MAX_ANSWERS,
  MAX_FRAGMENT,
} from '../../web/page/answers.js';

const code = (s) => [...s].map((c) => c.codePointAt(0));

// Each case: what the window hands on, in order (keys as arrays, pasted text as strings), the
// answers kept afterwards ({ lines, more, end }) and the fragment of their link (null: none).
const kept = (lines, more = 0, end = null) => ({ lines, more, end });
const many = (n) => Array(n).fill('1');
const typings = [
  ['typed lines', [[...code('7'), 'enter', ...code('2'), 'enter']], kept(['7', '2']), '7,2'],
  [
    'a Backspace deletes the last character',
    [[...code('29'), 'backspace', ...code('5'), 'enter']],
    kept(['25']),
    '25',
  ],
  [
    'a Backspace on an empty line deletes nothing',
    [['backspace', ...code('7'), 'enter']],
    kept(['7']),
    '7',
  ],
  ['a line not ended is not an answer', [[...code('7'), 'enter', ...code('12')]], kept(['7']), '7'],
  [
    'Ctrl+Z ends the input with the text before it, and nothing after it counts',
    [[...code('15'), 'enter', ...code('123'), 'end_of_input', ...code('9'), 'enter']],
    kept(['15'], 0, '123'),
    '15&sfarsit=123',
  ],
  [
    'Ctrl+Z on an empty line',
    [[...code('6'), 'enter', ...code('1'), 'enter', 'end_of_input']],
    kept(['6', '1'], 0, ''),
    '6,1&sfarsit=',
  ],
  ['Ctrl+Z at once', [['end_of_input']], kept([], 0, ''), '&sfarsit='],
  [
    'control characters are not typed, a tab is',
    [[1, 27, ...code('9'), 9, ...code('3'), 'enter']],
    kept(['9\t3']),
    '9%093',
  ],
  [
    'pasted text, with CR, LF and CR LF',
    ['20\r\n3\n4\r6\r\n8\n'],
    kept(['20', '3', '4', '6', '8']),
    '20,3,4,6,8',
  ],
  [
    'a paste and keys on one line',
    ['1', [...code('2'), 'enter'], '3\n'],
    kept(['12', '3']),
    '12,3',
  ],
  [
    'an empty line is an answer',
    ['  07\n\n4.5\n-1e1\n'],
    kept(['  07', '', '4.5', '-1e1']),
    '%20%2007,,4.5,-1e1',
  ],
  ['nothing typed', [], kept([]), null],
  // An empty fragment would carry no answer at all.
  ['one empty line', [['enter']], kept(['']), null],
  [
    'letters that a link cannot carry',
    [[...code('7'), 'enter', 0x263a, 'enter']],
    kept(['7', '\u263a']),
    null,
  ],
  [
    'the first answers of more than the bound, the others counted',
    ['1\n'.repeat(MAX_ANSWERS + 3), [...code('2'), 'end_of_input']],
    kept(many(MAX_ANSWERS), 4, ''),
    null,
  ],
  [
    'as many as the bound',
    ['1\n'.repeat(MAX_ANSWERS)],
    kept(many(MAX_ANSWERS)),
    many(MAX_ANSWERS).join(','),
  ],
  [
    'a line longer than the bound, and the lines after it, only counted',
    [`${'9'.repeat(MAX_FRAGMENT + 1)}\n7\n`],
    kept([], 2),
    null,
  ],
  [
    'the characters of the bound: the line that passes them is only counted',
    [`${'9'.repeat(MAX_FRAGMENT - 4)}\n12\n34\n`],
    kept(['9'.repeat(MAX_FRAGMENT - 4), '12'], 1),
    null,
  ],
];

test('the answers of a run, as the window takes them, and the fragment of their link', async (t) => {
  for (const [name, given, expected, fragment] of typings) {
    await t.test(name, () => {
      const answers = new Answers();
      for (const part of given) {
        if (typeof part === 'string') answers.text(part);
        else answers.keys(part);
      }
      const { lines, more, end } = answers.kept();
      assert.deepEqual({ lines, more, end }, expected);
      const written = more === 0 ? fragmentOf(lines, end) : null;
      assert.equal(written, fragment === null ? null : `raspunsuri=${fragment}`);
    });
  }
});

// Fragments written from answers, and read back to the same answers.
const fragments = [
  [['6', '1', '-3', '2'], null, 'raspunsuri=6,1,-3,2'],
  [['  07', '', '4.5', '-1e1'], null, 'raspunsuri=%20%2007,,4.5,-1e1'],
  [['9 3 4'], null, 'raspunsuri=9%203%204'],
  [['1,5', '50%', '#', 'a&b=c'], null, 'raspunsuri=1%2C5,50%25,%23,a%26b%3Dc'],
  [['9\t3'], null, 'raspunsuri=9%093'],
  [['', ''], null, 'raspunsuri=,'],
  [['15'], '1 3', 'raspunsuri=15&sfarsit=1%203'],
  [[], '', 'raspunsuri=&sfarsit='],
  [['&sfarsit='], '', 'raspunsuri=%26sfarsit%3D&sfarsit='],
];

test('a fragment carries the answers and gives them back', () => {
  for (const [answers, end, fragment] of fragments) {
    assert.equal(fragmentOf(answers, end), fragment);
    assert.deepEqual(parseFragment(`#${fragment}`), { answers, end });
  }
  // A hand-written link may hold an ampersand in an answer.
  assert.deepEqual(parseFragment('#raspunsuri=a&b'), { answers: ['a&b'], end: null });
  assert.equal(fragmentOf([]), null);
  assert.equal(fragmentOf(['']), null);
  assert.equal(fragmentOf(['\u0103']), null);
  assert.equal(fragmentOf(['7'], '\u0103'), null);
  assert.equal(fragmentOf(Array(MAX_ANSWERS + 1).fill('1')), null);
  assert.equal(fragmentOf(['9'.repeat(MAX_FRAGMENT)]), null);
});

test('the answers as the lines of a file for the terminal program', () => {
  assert.equal(fileText(['6', '1', '-3', '2']), '6\n1\n-3\n2\n');
  assert.equal(fileText(['15'], '123'), '15\n123');
  assert.equal(fileText(['6', '1'], ''), '6\n1\n');
});

test('a fragment meant for answers that cannot be used is refused, and says why', () => {
  const cases = [
    ['#raspunsuri', 'form'],
    ['#raspunsuri:7,2', 'form'],
    ['#raspunsuri=', 'none'],
    ['#raspunsuri=7&sfarsit=%ZZ', 'encoding'],
    ['#raspunsuri=7&sfarsit=%C4%83', 'characters'],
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
