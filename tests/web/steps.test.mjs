// The steps of the solution in the page, on a phone's screen: for every case of the tables of
// tests/steps/ (each choice), the heading and the numbered list that the page shows are the text
// that --pasi writes at the terminal, and fit the screen; the panel as a screen reader finds it
// (a region named by its heading, an ordered list, no live region); a kind of step or a value
// that the page does not know is an error; and over inputs generated for every choice, the
// WebAssembly program writes what the terminal program writes and shows the steps it writes.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { programPath, sharedBrowser } from './harness.mjs';

const shared = sharedBrowser();
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
const tables = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'steps');

// The bytes of a line written as C writes a string (tests/step_cases.h).
function unescaped(text) {
  return text.replace(/\\(x[0-9a-fA-F]{2}|[ntr\\])/g, (_, e) => {
    if (e[0] === 'x') return String.fromCharCode(parseInt(e.slice(1), 16));
    return { n: '\n', t: '\t', r: '\r', '\\': '\\' }[e];
  });
}

// The cases of one table: { input, expected }, expected the lines of the steps after the heading.
function casesOf(file) {
  const cases = [];
  let open = null;
  for (const line of fs.readFileSync(path.join(tables, file), 'utf8').split('\n')) {
    if (open === null) {
      if (line === '' || line.startsWith('#')) continue;
      assert.ok(line.startsWith('input: '), `${file}: a line outside a case: ${line}`);
      open = { input: unescaped(line.slice('input: '.length)), expected: '' };
      cases.push(open);
    } else if (line === '') {
      open = null;
    } else {
      open.expected += `${line}\n`;
    }
  }
  return cases;
}

// The steps shown, as --pasi writes them after the heading: "12. " before a step, "… " before
// the count of those left out, the lines after a line break inside a step under its first letter.
function asTerminalText(shown) {
  return shown
    .map(({ number, text }) => {
      const mark = number === 0 ? '\u2026 ' : `${number}. `;
      const indent = number === 0 ? 2 : mark.length;
      return `${mark}${text.replaceAll('\n', `\n${' '.repeat(indent)}`)}\n`;
    })
    .join('');
}

// One run of `input` from a fresh run's menu to its end, the input ending after it as a file
// does, each error box acknowledged: the page's steps and the bytes that the program wrote.
async function runInPage(page, input) {
  await page.evaluate(() => {
    if (!window.outputOf) {
      window.outputOf = new Map();
      document.addEventListener(ExercitiiNames.EVENTS.output, (e) => {
        if (!window.outputOf.has(e.detail.run)) window.outputOf.set(e.detail.run, []);
        window.outputOf.get(e.detail.run).push(...e.detail.bytes);
      });
    }
    // A run of its own, its output followed from its first byte.
    if (ExercitiiPage.current) ExercitiiPage.current.close();
    ExercitiiPage.start();
  });
  await page.waitForFunction(() => ExercitiiPage.current?.wake);
  await page.evaluate((text) => {
    ExercitiiPage.current.text(text);
    ExercitiiPage.current.keys(['end_of_input']);
  }, input);
  for (;;) {
    await page.waitForFunction(
      () => !ExercitiiPage.current || ExercitiiPage.current.over || ExercitiiErrorBox.open,
    );
    const boxOpen = await page.evaluate(() => ExercitiiErrorBox.open);
    if (!boxOpen) break;
    await page.locator('dialog.error-box[open] button').click();
  }
  return page.evaluate(() => ({
    heading: document.getElementById('pasi-titlu').textContent,
    hidden: document.getElementById('pasi').hidden,
    shown: ExercitiiSteps.shown,
    output: window.outputOf.get(Math.max(...window.outputOf.keys())) || [],
    // Whether any step, or the panel, is wider than the screen.
    overflow: [...document.querySelectorAll('#pasi, #pasi li')].some(
      (e) =>
        e.scrollWidth > e.clientWidth + 1 ||
        e.getBoundingClientRect().right > window.innerWidth + 1,
    ),
  }));
}

describe('the tables of steps, in the page on a phone', { concurrency: 4 }, () => {
  for (const file of fs.readdirSync(tables).filter((f) => f.endsWith('.txt'))) {
    test(file, async () => {
      await shared.withPage(async (page) => {
        for (const c of casesOf(file)) {
          const shown = await runInPage(page, c.input);
          assert.equal(shown.hidden, false, c.input);
          assert.equal(shown.heading, 'Pașii rezolvării');
          assert.equal(asTerminalText(shown.shown), c.expected, JSON.stringify(c.input));
          assert.equal(shown.overflow, false, `wider than the screen: ${JSON.stringify(c.input)}`);
        }
      }, phone);
    });
  }
});

describe('the panel as a screen reader finds it', () => {
  test('a region named by its heading, an ordered list read once, not a live region', async () => {
    await shared.withPage(async (page) => {
      assert.equal(await page.locator('#pasi').isHidden(), true);
      await runInPage(page, '6\n1\n-3\n2\n');
      const region = page.getByRole('region', { name: 'Pașii rezolvării' });
      assert.equal(await region.count(), 1);
      const heading = region.getByRole('heading', { level: 2, name: 'Pașii rezolvării' });
      assert.equal(await heading.count(), 1);
      const list = region.getByRole('list');
      assert.equal(await list.evaluate((e) => e.tagName), 'OL');
      const items = await list.getByRole('listitem').allTextContents();
      assert.equal(items.length, 10);
      assert.equal(items[5], 'Discriminantul este Δ = b² − 4·a·c = 9 − 8 = 1.');
      assert.equal(items[9], 'Răspunsul scris de program: x1=1x2=2');
      // Nothing around the list announces its changes: it is read when it is reached.
      const live = await page.evaluate(() => {
        const found = [];
        for (let e = document.getElementById('pasi-titlu'); e; e = e.parentElement) {
          if (e.hasAttribute('aria-live') || ['log', 'status', 'alert'].includes(e.role))
            found.push(e.id || e.tagName);
        }
        return found;
      });
      assert.deepEqual(live, []);
      // Beside the figure, in the workspace, and after the window in the order of reading.
      assert.equal(
        await page.evaluate(() => document.getElementById('pasi').previousElementSibling.id),
        'side-panel',
      );
      // A new run hides the steps of the last one until it has its own.
      await page.evaluate(() => {
        ExercitiiPage.current.close();
        ExercitiiPage.start();
      });
      await page.waitForFunction(() => ExercitiiPage.current?.wake);
      assert.equal(await page.locator('#pasi').isHidden(), true);
    });
  });

  test("the answer is the program's own text, its line breaks kept", async () => {
    await shared.withPage(async (page) => {
      await runInPage(page, '4\n1\n1\n-6\n');
      const answer = page.locator('#pasi li samp');
      assert.equal(
        await answer.textContent(),
        'Are doua radacini reale\nx1 este negativ,x2 este pozitiv \n modul de x1>modul de x2',
      );
      assert.equal(
        await answer.evaluate((e) => getComputedStyle(e.parentElement).whiteSpace),
        'pre-wrap',
      );
    });
  });
});

describe('a long run in the page', () => {
  test('a stretch left out opens on request, by the keyboard, and the panel scrolls', async () => {
    await shared.withPage(async (page) => {
      // Choice 22 with 30 numbers in descending order: 435 exchanges and 30 passes.
      const numbers = Array.from({ length: 30 }, (_, k) => `${30 - k}`).join('\n');
      await runInPage(page, `22\n30\n${numbers}\n`);
      const summary = page.locator('#pasi li.steps-omitted details > summary').first();
      assert.equal(await summary.count(), 1);
      const details = page.locator('#pasi li.steps-omitted details').first();
      assert.equal(await details.evaluate((d) => d.open), false);
      // The folded steps are kept, in order, with their numbers, but not shown until opened.
      const folded = details.locator('ol.steps-folded > li');
      assert.ok((await folded.count()) > 0);
      assert.equal(await folded.first().isVisible(), false);
      await summary.focus();
      await page.keyboard.press('Enter');
      assert.equal(await details.evaluate((d) => d.open), true);
      assert.equal(await folded.first().isVisible(), true);
      assert.match(await folded.first().textContent(), /le schimbăm între ele|Trecerea/);
      // A disclosure as a screen reader finds it: a summary is a button-like control.
      assert.equal(await summary.evaluate((e) => e.tagName), 'SUMMARY');
      // The list keeps a bounded height, scrolls, and a keyboard reaches it.
      const box = await page.evaluate(() => {
        const list = document.querySelector('#pasi .steps-list');
        return {
          height: list.getBoundingClientRect().height,
          scrolls: list.scrollHeight > list.clientHeight,
          overflow: getComputedStyle(list).overflowY,
          tabIndex: list.tabIndex,
          viewport: window.innerHeight,
        };
      });
      assert.ok(box.height <= Math.min(0.7 * box.viewport, 640) + 1, JSON.stringify(box));
      assert.equal(box.scrolls, true);
      assert.equal(box.overflow, 'auto');
      assert.equal(box.tabIndex, 0);
    });
  });

  test('the history takes the steps of the last run from the steps module', async () => {
    await shared.withPage(async (page) => {
      await runInPage(page, '18\n-7\n2\n');
      const lines = await page.evaluate(() => ExercitiiSteps.lines());
      assert.equal(lines[0], '1. După „Ce doriti?=” ai scris 18.');
      assert.ok(lines.some((l) => l.includes('În matematică, după regula de la școală')));
      assert.equal(lines.at(-1), '8. Răspunsul scris de program: r=-1c=-3');
    });
  });
});

describe('what the page does not know', () => {
  test('a kind of step, or a step whose parts are not text and values in turn, is an error', async () => {
    await shared.withPage(async (page) => {
      const messages = await page.evaluate(() => {
        const contract = {
          step_kinds: [{ name: 'choice', category: 'plain' }],
        };
        const thrown = (list) => {
          try {
            ExercitiiSteps.stepsOf(contract, list);
            return null;
          } catch (e) {
            return e.message;
          }
        };
        return [
          thrown([[1, 0, ['Ai ales exercițiul ', '6', '.']]]),
          thrown([[1, 1, ['Ai ales exercițiul ', '6', '.']]]),
          thrown([[1, 0, []]]),
          thrown([[1, 0, ['Ai ales exercițiul ', '6']]]),
          thrown([[1, 0, [6]]]),
        ];
      });
      const parts = 'a step of the kind choice whose parts are not text and values in turn';
      assert.deepEqual(messages, [
        null,
        'the program gave the step kind 1, which the page does not know',
        parts,
        parts,
        parts,
      ]);
    });
  });
});

// A small generator of its own, so that the inputs are the same at every run.
function generator(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
}

const TOKENS = [
  '0',
  '1',
  '-1',
  '2',
  '3',
  '5',
  '7',
  '10',
  '-7',
  '12',
  '100',
  '32767',
  '-32768',
  '40000',
  '65536',
  '2147483647',
  '2147483648',
  '4294967295',
  '017',
  '0x1F',
  '08',
  '+5',
  '-0',
  '0.1',
  '0.5',
  '-2.5',
  '3.7',
  '1e3',
  '1e39',
  '-1e39',
  '1e-50',
  '1e-39',
  '1e20',
  '123.456',
  '2,5',
  'x',
  ',',
  '-',
  '0x',
  '1e',
  '46341',
];
const COUNTS = ['-1', '0', '1', '2', '3', '5', '8', '2.5'];
const COUNTED = new Set([10, 12, 14, 20, 21, 22, 23, 24]);

function inputsFor(choice, count) {
  const below = generator(0x5eed + choice);
  const inputs = [];
  for (let k = 0; k < count; k += 1) {
    let input = `${choice}\n`;
    let tokens = 1 + below(8);
    if (COUNTED.has(choice)) {
      input += `${COUNTS[below(COUNTS.length)]}\n`;
      tokens += 8;
    }
    for (let t = 0; t < tokens; t += 1)
      input += TOKENS[below(TOKENS.length)] + (below(4) ? '\n' : ' ');
    inputs.push(input);
  }
  return inputs;
}

// The terminal program on `input` with --pasi: its standard output and its steps.
function terminalSteps(input) {
  const run = spawnSync(programPath, ['--pasi'], {
    input: Buffer.from(input, 'latin1'),
    env: { ...process.env, LC_ALL: 'C.UTF-8' },
  });
  const err = run.stderr.toString('utf8');
  const heading = 'Pașii rezolvării\n';
  return { out: run.stdout, steps: err.slice(err.indexOf(heading) + heading.length) };
}

describe(
  'the WebAssembly program, over generated inputs for every choice',
  { concurrency: 4 },
  () => {
    for (let choice = 1; choice <= 24; choice += 1) {
      test(`choice ${choice}: the bytes written and the steps shown are the terminal's`, async () => {
        await shared.withPage(async (page) => {
          for (const input of inputsFor(choice, 8)) {
            const native = terminalSteps(input);
            const shown = await runInPage(page, input);
            assert.deepEqual(Buffer.from(shown.output), native.out, JSON.stringify(input));
            assert.equal(asTerminalText(shown.shown), native.steps, JSON.stringify(input));
          }
        });
      });
    }
  },
);
