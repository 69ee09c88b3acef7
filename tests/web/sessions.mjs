// Generated sessions for the page's program and the terminal program: the same dialogue typed,
// pasted and edited in the page and piped, line by line, into the terminal program, and what can
// be compared exactly between the two.
//
// A session is the lines that the program reads, each as the user produces it in the page: typed
// key by key (with edits that cancel out: a character deleted by Backspace, Backspace on an empty
// line) or pasted (its line breaks CR, LF or CR LF), and at the end Ctrl+Z, after a last line
// that has no line break or none. The terminal program reads the same bytes: each line when it
// waits for input, the last bytes, and then the end of the input.
//
// What is compared:
// - the bytes the program wrote, which the page hands to the page's events: every byte of the
//   native program's standard output, scrolled off the window or not;
// - the window's 25 rows at the normal end, or while the box of the real fault that ends the run
//   is open: the rows of an 80 by 25 console that shows the native output with each line echoed
//   where the program read it (the page echoes what is typed as the program reads it, the line
//   that was edited, not the keys);
// - the text of each error box in order, against the reports on the native standard error;
// - how the run ended: normally (status 0), by a real fault (status 3) or by the integer divide
//   fault (SIGFPE natively; the page stops the program by a trap and has no status).
import assert from 'node:assert/strict';

import { screenOf, terminalRun } from './harness.mjs';

// A small seeded generator (mulberry32): the same seed, the same session.
export function random(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (n) => Math.floor(next() * n);
  return { next, below, pick: (list) => list[below(list.length)], chance: (p) => next() < p };
}

// The choices, the counts of the choices that read a list, and numbers of every kind the reads
// meet: integers in every base that wrap to 16 bits or not, reals at the edges of the single
// range, and text that no read takes. é is typed as byte 130 and fails a read; ă is not typed at
// all, so "ă5" reads 5.
const CHOICES = [...Array.from({ length: 26 }, (_, i) => String(i))];
const ODD_CHOICES = ['26', '-1', '0x19', '011', '65561', 'abc', '', '7abc', '9 3 4', '  18'];
const COUNT_CHOICES = new Set(['10', '12', '14', '20', '21', '22', '23', '24']);
// A count is never an empty line: the read would skip it and take the next number, which may be
// a count of millions (choice 20 then writes millions of prompts after the input has ended).
const COUNTS = ['0', '1', '2', '3', '4', '5', '6', '-1', '-32768', '101', '2.5', 'x'];
// prettier-ignore
const NUMBERS = [
  '0', '1', '2', '3', '4', '5', '7', '9', '10', '25', '-1', '-2', '-3', '-7', '100', '372',
  '12345', '32767', '-32768', '40000', '65536', '0x1F', '0X1f', '017', '08', '+5', '-0', '0.5',
  '.5', '5.', '-.5e1', '1E3', '3.5', '0.1', '123.456', '1e39', '-1e39', '1e-50', '1e-39', '1e20',
  '3,5', '2 3', '1 0 2',
];
const FAILING = ['x', '', '-', '0x', '1e', 'é', 'ă5', 'abc', '\t7'];
// Half the numbers are small ones of either sign, which make the zero divisors, the negative
// sums under a root and the equal numbers that the exercises meet most often.
const SMALL = ['0', '1', '2', '3', '4', '-1', '-2', '-3'];
const number = (rng) => (rng.chance(0.5) ? rng.pick(SMALL) : rng.pick(NUMBERS));

// The lines of one session: the choice, a count for the choices that read a list, then numbers;
// a few are meant to fail or fault. Choice `choice` when given, so that a run of sessions covers
// every choice.
function lines(rng, choice) {
  const first = choice ?? (rng.chance(0.85) ? rng.pick(CHOICES) : rng.pick(ODD_CHOICES));
  const out = [first];
  if (COUNT_CHOICES.has(first)) out.push(rng.pick(COUNTS));
  // Mostly enough numbers for the exercise's reads, sometimes too few: the input ends early.
  const n = rng.chance(0.8) ? 3 + rng.below(6) : rng.below(3);
  for (let i = 0; i < n; i += 1) out.push(rng.chance(0.9) ? number(rng) : rng.pick(FAILING));
  return out;
}

// Characters that the page types as the user types them, and the byte each gives the program.
const BYTES = { é: '\x82', ă: '' };
export const nativeBytes = (text) => [...text].map((c) => BYTES[c] ?? c).join('');

// Keys that a line's edits insert and delete again.
const STRAY = ['9', 'x', '-', ' ', '\t', 'é', 'e', '.'];

// The keys that type `line` as a user might, each a character or 'Backspace' / 'Enter'.
function typedKeys(rng, line) {
  const keys = [];
  if (rng.chance(0.2)) keys.push('Backspace'); // on the empty line: the prompt stays
  for (const c of line) {
    if (rng.chance(0.1)) {
      const stray = rng.below(3) + 1;
      for (let i = 0; i < stray; i += 1) keys.push(rng.pick(STRAY));
      for (let i = 0; i < stray; i += 1) keys.push('Backspace');
    }
    keys.push(c);
  }
  return keys;
}

const BREAKS = ['\n', '\r\n', '\r'];

// A session from `seed`: the lines read, the last bytes before Ctrl+Z, and the steps that give
// them in the page: { keys: [...] } typed, { paste: text }, then { keys: ['Control+z'] }. Steps
// are handed in at once (typed ahead) or each when the program waits for keys (`paced`).
export function session(seed, choice) {
  const rng = random(seed);
  const read = lines(rng, choice);
  const rest = rng.chance(0.3) ? number(rng) : '';
  const mode = rng.pick(['typed', 'pasted', 'mixed']);
  const steps = [];
  const all = [...read.map((l) => ({ line: l, enter: true })), { line: rest, enter: false }];
  for (const { line, enter } of all) {
    const paste = mode === 'pasted' || (mode === 'mixed' && rng.chance(0.5));
    if (paste && line !== '') {
      steps.push({ paste: line + (enter ? rng.pick(BREAKS) : '') });
    } else {
      const keys = typedKeys(rng, line);
      if (enter) keys.push('Enter');
      steps.push({ keys });
    }
  }
  steps.push({ keys: ['Control+z'] });
  return { seed, lines: read, rest, mode, paced: rng.chance(0.5), steps };
}

// Runs `s` in the page's current run, which shows the menu: hands in the steps through the
// window's own key and paste handlers, presses OK on each error box, and gives the bytes the
// program wrote, the boxes' texts, the rows at the last box and at the end, and how it ended.
export async function runInPage(page, s) {
  return page.evaluate(async ({ steps, paced }) => {
    const run = ExercitiiPage.current;
    const rows = () => {
      const found = [...document.querySelectorAll('.console-window:not([hidden]) .console-row')];
      return found.length === 0 ? null : found.map((r) => r.textContent.replace(/ +$/, ''));
    };
    const boxes = [];
    let boxRows = null;
    const turn = () => new Promise((resolve) => setTimeout(resolve, 0));
    // Until the program has taken what waits and waits for more, or the run is over; each box
    // is read and closed by OK on the way.
    const settle = async () => {
      for (;;) {
        if (ExercitiiErrorBox.open) {
          boxes.push(document.querySelector('dialog.error-box[open] .error-box-text').textContent);
          boxRows = rows();
          document.querySelector('dialog.error-box[open] .error-box-ok').click();
        } else if (ExercitiiPage.settled()) {
          return;
        }
        await turn();
      }
    };
    const keyTarget = () => run.window.keys;
    const press = (key) => {
      const init = { key, bubbles: true, cancelable: true };
      if (key === 'Control+z') Object.assign(init, { key: 'z', ctrlKey: true });
      // The window types the console's tab byte for Ctrl+I; Tab leaves the window.
      if (key === '\t') Object.assign(init, { key: 'i', ctrlKey: true });
      keyTarget().dispatchEvent(new KeyboardEvent('keydown', init));
    };
    const paste = (text) => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      keyTarget().dispatchEvent(
        new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
      );
    };
    for (const step of steps) {
      if (run.over) break;
      if (step.paste !== undefined) paste(step.paste);
      else step.keys.forEach(press);
      if (paced) await settle();
    }
    await settle();
    const out = window.runOutputs.get(run.number) || [];
    window.runOutputs.delete(run.number);
    const end = ExercitiiPage.outcomes.at(-1);
    return {
      out,
      boxes,
      boxRows,
      rows: rows(),
      title: document.title,
      ending: end && end.run === run.number ? end.ending : run.ending,
      status: end && end.run === run.number ? end.status : 0,
    };
  }, s);
}

// Opens a fresh run in the page: the window of the last one closed, and the menu shown. The
// bytes each run writes are kept from its start on, in `runOutputs`.
export async function freshRun(page) {
  await page.evaluate(() => {
    if (!window.runOutputs) {
      window.runOutputs = new Map();
      document.addEventListener(ExercitiiNames.EVENTS.output, (e) => {
        const kept = window.runOutputs.get(e.detail.run) || [];
        for (const b of e.detail.bytes) kept.push(b);
        window.runOutputs.set(e.detail.run, kept);
      });
    }
    const run = ExercitiiPage.current;
    if (run) run.close();
    ExercitiiPage.start();
  });
  await page.waitForFunction(() => {
    const run = ExercitiiPage.current;
    const found = document.querySelectorAll('.console-window:not([hidden]) .console-row');
    return run && found.length === 25 && found[24].textContent.startsWith('Ce doriti?=');
  });
}

// The ending, status and report texts the terminal program gives.
function nativeEnding(native) {
  if (native.signal === 'SIGFPE') return { ending: 'integer_divide_fault', status: null };
  if (native.code === 3) return { ending: 'real_fault', status: 3 };
  assert.equal(native.code, 0, `exit status ${native.code}, signal ${native.signal}`);
  return { ending: 'normal', status: 0 };
}

// The reports of standard error, "exercitii: <text>\n" each, as the texts of the boxes; the
// integer divide fault's message has no box.
function reports(err) {
  return err
    .split(/\n(?=exercitii: )/)
    .filter((r) => r !== '' && !r.includes('impartire intreaga imposibila'))
    .map((r) => r.replace(/^exercitii: /, '').replace(/\n$/, ''));
}

// Runs `s` both ways and compares; `title` is the window's title, the page's path.
export async function compareSession(page, s, title) {
  await freshRun(page);
  const native = await terminalRun(s.lines.map(nativeBytes), { rest: nativeBytes(s.rest) });
  const shown = await runInPage(page, s);
  const expected = nativeEnding(native);
  const what = JSON.stringify(s);
  assert.deepEqual({ ending: shown.ending, status: shown.status }, expected, what);
  // The transcript less the echo of what was typed is what the program wrote.
  const written = Buffer.from(shown.out).toString('latin1');
  const stdout = native.stdout.toString('latin1');
  assert.equal(written, stdout, what);
  assert.deepEqual(
    shown.boxes.map((b) => b.replace(/\n$/, '')),
    reports(native.err),
    what,
  );
  const screen = screenOf(native.transcript);
  if (expected.ending === 'normal') {
    assert.deepEqual(shown.rows, screen, what);
    assert.equal(shown.title, `(Inactive ${title})`, what);
  } else if (expected.ending === 'real_fault') {
    assert.deepEqual(shown.boxRows, screen, what);
    assert.equal(shown.rows, null, what);
  } else {
    assert.equal(shown.rows, null, what);
  }
  return { ending: expected.ending, boxes: shown.boxes };
}
