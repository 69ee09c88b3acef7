// The scenarios that run in every browser engine the page is tested in (engines.mjs): the menu,
// typed dialogues, the line editing with Backspace and Ctrl+Z, a paste, the error box of each
// fault and its OK, the phone's screen, and the figure of each dialogue. Each test file registers
// the groups it holds with its engine's `withPage(body, options)`; a scenario uses only the calls
// that engines.mjs lists.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {
  pagePath,
  pageUrl,
  screenOf,
  screenRows,
  selectedWindowText,
  settle,
  terminalRun,
  typeText,
} from './harness.mjs';
import {
  CLASSES,
  claimedAnswer,
  dialogues as figureDialogues,
  drawn,
  expectFigure,
  figureState,
} from './figure_checks.mjs';
import { programRun } from './program_events.mjs';

const title = decodeURIComponent(new URL(`file://${pagePath}`).pathname);
const fileName = path.basename(pagePath);

// What the page says about the runs so far.
const history = (page) => page.evaluate(() => ExercitiiPage.outcomes.slice());
const windowCount = (page) =>
  page.evaluate(() => document.querySelectorAll('.console-window').length);
const textOf = (page, selector) =>
  page.evaluate((s) => document.querySelector(s).textContent, selector);
const noticeShown = (page) =>
  page.waitForFunction(() => !document.querySelector('#run-notice').hidden);

// Typed dialogues: one for every choice, and a few ways of typing a choice. The expected screen
// is the terminal program's output for the same lines, each echoed where it was typed.
const dialogues = [
  ['1', '3', '4', '5'],
  ['2', '-5'],
  ['3', '4', '1', '3', '2'],
  ['4', '1', '-3', '2'],
  ['5', '10'],
  ['6', '1', '-3', '2'],
  ['7', '2', '-3'],
  ['8', '372'],
  ['9', '3', '4'],
  ['10', '3', '2', '1', '5', '7', '9'],
  ['11', '5'],
  ['12', '3', '2', '0', '4'],
  ['13', '5'],
  ['14', '3', '1', '2', '3'],
  ['15', '12345'],
  ['16', '1', '2', '4'],
  ['17', '1', '2', '1'],
  ['18', '7', '2'],
  ['19', '25'],
  ['20', '3', '4', '6', '8'],
  ['21', '4', '1', '2', '3', '4'],
  ['22', '3', '2', '-7', '5'],
  ['23', '3', '2', '-7', '5'],
  ['24', '3', '1', '2', '4'],
  ['25'],
  ['0'],
  ['9 3 4'],
  ['0x19'],
  ['  07', '', '4.5', '-1e1'],
  ['22', '30', ...Array.from({ length: 30 }, (_, i) => String(((i * 7919) % 1000) - 500))],
];

async function boxContents(page) {
  await page.waitForFunction(() => document.querySelector('dialog.error-box[open]') !== null);
  return page.evaluate(() => {
    const box = document.querySelector('dialog.error-box[open]');
    return {
      title: box.querySelector('.error-box-title').textContent,
      text: box.querySelector('.error-box-text').textContent,
      stopSign: box.querySelectorAll('svg[role="img"][aria-label="Stop"] polygon').length,
      ok: [...box.querySelectorAll('button')].filter((b) => b.textContent.includes('OK')).length,
      modal: box.matches(':modal'),
    };
  });
}

const pressOK = (page) => page.click('dialog.error-box[open] .error-box-ok');

// A report of the terminal program, "exercitii: <text>\n", as the text of the box.
const reportText = (line) => line.replace(/^[^:]*: /, '');

const realFaults = [
  ['Divide by Zero', ['16', '0', '1', '1']],
  ['Overflow', ['16', '1e-39', '1', '1']],
  ['Invalid', ['24', '3', '4', 'x']],
];

// The groups of page.test.mjs.
export const pageScenarios = [
  {
    name: 'first screen',
    tests: [
      {
        name: 'the menu and its prompt fill the 25 rows, and the window is titled with the path',
        run: async (withPage) => {
          const native = await terminalRun([]);
          await withPage(async (page) => {
            const rows = await screenRows(page);
            assert.deepEqual(rows, screenOf(native.transcript));
            assert.equal(rows.length, 25);
            assert.equal(rows[0], 'Pt aflarea daca trei nr date pot fi laturi ale triungiului(1)');
            assert.equal(rows[24], 'Ce doriti?=');
            assert.equal(await textOf(page, '.console-title-text'), title);
            assert.equal(await page.title(), title);
            // The one file, nothing else fetched. Chromium names the page's own request; Firefox
            // names the data: URLs inside the page (the program, the font) and not the file.
            if (page.engine === 'chromium') assert.deepEqual(page.requests, [pageUrl]);
            else
              assert.deepEqual(
                page.requests.filter((u) => !u.startsWith('data:')),
                [],
              );
            // Real text, one element per row: selecting the window selects its rows, line by line.
            const selected = await selectedWindowText(page);
            assert.deepEqual(
              selected
                .split('\n')
                .slice(0, 25)
                .map((r) => r.replace(/ +$/, '')),
              rows,
            );
          });
        },
      },
    ],
  },
  {
    name: 'typed dialogues',
    tests: dialogues.map((lines) => ({
      name: `choice ${JSON.stringify(lines.join(' | ')).slice(0, 60)}`,
      run: async (withPage) => {
        const native = await terminalRun(lines);
        assert.equal(native.code, 0);
        await withPage(async (page) => {
          await typeText(page, lines.map((l) => `${l}\n`).join(''));
          assert.deepEqual(await screenRows(page), screenOf(native.transcript));
          assert.equal(await page.title(), `(Inactive ${title})`);
        });
      },
    })),
  },
  {
    name: 'steps of a long run',
    tests: [
      {
        name: 'a stretch left out opens from the keyboard, and the list scrolls in a bounded height',
        run: async (withPage) => {
          // Choice 22 with 30 numbers in descending order: 435 exchanges, most of them left out.
          const numbers = Array.from({ length: 30 }, (_, k) => `${30 - k}\n`).join('');
          await withPage(async (page) => {
            await typeText(page, `22\n30\n${numbers}`);
            await page.waitForFunction(
              () => document.querySelector('#pasi li.steps-omitted details > summary') !== null,
            );
            const closed = await page.evaluate(() => {
              const details = document.querySelector('#pasi li.steps-omitted details');
              details.querySelector('summary').focus();
              return {
                open: details.open,
                focused: document.activeElement.tagName,
                kept: details.querySelectorAll('ol.steps-folded > li').length,
              };
            });
            assert.deepEqual(
              { open: closed.open, focused: closed.focused },
              {
                open: false,
                focused: 'SUMMARY',
              },
            );
            assert.ok(closed.kept > 0);
            await page.keyboard.press('Enter');
            const opened = await page.evaluate(() => {
              const details = document.querySelector('#pasi li.steps-omitted details');
              const first = details.querySelector('ol.steps-folded > li');
              const list = document.querySelector('#pasi .steps-list');
              return {
                open: details.open,
                shown: first.getBoundingClientRect().height > 0,
                text: first.textContent,
                height: list.getBoundingClientRect().height,
                scrolls: list.scrollHeight > list.clientHeight,
                viewport: window.innerHeight,
              };
            });
            assert.equal(opened.open, true);
            assert.equal(opened.shown, true);
            assert.match(opened.text, /le schimbăm între ele|Trecerea/);
            assert.ok(opened.height <= Math.min(0.7 * opened.viewport, 640) + 1);
            assert.equal(opened.scrolls, true);
          });
        },
      },
    ],
  },
  {
    name: 'line editing',
    tests: [
      {
        name: 'Backspace deletes what was typed, and on an empty line leaves the prompt',
        run: async (withPage) => {
          const native = await terminalRun(['7', '25', '-3']);
          await withPage(async (page) => {
            await page.keyboard.press('Backspace'); // nothing typed yet: the prompt stays
            await typeText(page, '7\n');
            await page.keyboard.type('29');
            await page.keyboard.press('Backspace');
            await page.keyboard.type('5');
            await typeText(page, '\n');
            await page.keyboard.press('Backspace');
            await page.keyboard.type('-44');
            for (let i = 0; i < 3; i += 1) await page.keyboard.press('Backspace');
            await typeText(page, '-3\n');
            assert.deepEqual(await screenRows(page), screenOf(native.transcript));
          });
        },
      },
      {
        name: 'Ctrl+Z ends the input: every later read fails, as at the end of piped input',
        run: async (withPage) => {
          // The terminal program's input ends after the lines given.
          const native = await terminalRun(['10', '3', '2', '1', '5']);
          await withPage(async (page) => {
            await typeText(page, '10\n3\n2\n1\n5\n');
            await page.keyboard.press('Control+z');
            await settle(page);
            await page.keyboard.type('7\n'); // not typed: the input has ended
            await settle(page);
            assert.deepEqual(await screenRows(page), screenOf(native.transcript));
            assert.equal(await page.title(), `(Inactive ${title})`);
          });
        },
      },
      {
        name: 'Ctrl+Z after text hands the text in without a line break',
        run: async (withPage) => {
          await withPage(async (page) => {
            await page.keyboard.type('15\n123');
            await page.keyboard.press('Control+z');
            await settle(page);
            const rows = await screenRows(page);
            assert.deepEqual(rows.slice(-2), ['Ce doriti?=15', 'n=123k=3']);
          });
        },
      },
      {
        name: 'a pasted answer of several lines is typed, each line break an Enter',
        run: async (withPage) => {
          const native = await terminalRun(['20', '3', '4', '6', '8']);
          await withPage(async (page) => {
            await page.paste('20\r\n3\n4\r6\r\n8\n');
            await settle(page);
            assert.deepEqual(await screenRows(page), screenOf(native.transcript));
          });
        },
      },
    ],
  },
  {
    name: 'faults',
    tests: [
      ...realFaults.map(([kind, lines]) => ({
        name: `Floating Point: ${kind}: the modal box, OK, then the window goes with status 3`,
        run: async (withPage) => {
          const native = await terminalRun(lines);
          assert.equal(native.code, 3);
          const reports = native.err.split(/\n(?=exercitii: )/).filter(Boolean);
          assert.equal(reports.length, 1);
          await withPage(async (page) => {
            await typeText(page, lines.map((l) => `${l}\n`).join(''));
            assert.deepEqual(await boxContents(page), {
              title: fileName,
              text: reportText(reports[0]).replace(/\n$/, ''),
              stopSign: 1,
              ok: 1,
              modal: true,
            });
            // The run waits for OK, with the window and all that was written before the fault.
            assert.deepEqual(await screenRows(page), screenOf(native.transcript));
            await pressOK(page);
            await noticeShown(page);
            assert.equal(await windowCount(page), 0);
            assert.deepEqual((await history(page)).at(-1), {
              run: 1,
              ending: 'real_fault',
              status: 3,
            });
            assert.match(await textOf(page, '#run-notice-text'), /starea 3/);
          });
        },
      })),
      {
        name: 'sqrt: DOMAIN error: after OK the run goes on, to the comparison with the NaN',
        run: async (withPage) => {
          const lines = ['1', '1', '-2', '4'];
          const native = await terminalRun(lines);
          assert.equal(native.code, 3);
          assert.equal(
            native.err,
            'exercitii: sqrt: DOMAIN error\nexercitii: Floating Point: Invalid\n',
          );
          await withPage(async (page) => {
            await typeText(page, lines.map((l) => `${l}\n`).join(''));
            const first = await boxContents(page);
            assert.deepEqual(first, {
              title: fileName,
              text: 'sqrt: DOMAIN error\n',
              stopSign: 1,
              ok: 1,
              modal: true,
            });
            await pressOK(page);
            await page.waitForFunction(
              () =>
                document.querySelector('.error-box-text')?.textContent ===
                'Floating Point: Invalid',
            );
            assert.equal(await windowCount(page), 1); // the run went on in its window
            await pressOK(page);
            await noticeShown(page);
            assert.equal(await windowCount(page), 0);
            assert.deepEqual((await history(page)).at(-1), {
              run: 1,
              ending: 'real_fault',
              status: 3,
            });
          });
        },
      },
      {
        name: 'the integer divide fault stops the program by a trap: no box, the window goes, the page says why',
        run: async (withPage) => {
          const lines = ['18', '7', '0'];
          const native = await terminalRun(lines);
          assert.equal(native.signal, 'SIGFPE');
          await withPage(async (page) => {
            await typeText(page, lines.map((l) => `${l}\n`).join(''));
            await noticeShown(page);
            assert.equal(await page.evaluate(() => document.querySelectorAll('dialog').length), 0);
            assert.equal(await windowCount(page), 0);
            assert.deepEqual((await history(page)).at(-1), {
              run: 1,
              ending: 'integer_divide_fault',
              status: null,
            });
            assert.match(
              await page.evaluate(() => ExercitiiPage.lastTrap),
              /^RuntimeError: unreachable/,
            );
            assert.match(await textOf(page, '#run-notice-text'), /împărțire întreagă imposibilă/);
          });
        },
      },
    ],
  },
  {
    name: 'phone held upright',
    tests: [
      {
        name: 'the grid fits the width, a tap brings up the keyboard, and its text is typed',
        run: async (withPage) => {
          const native = await terminalRun(['7', '2', '-3']);
          await withPage(
            async (page) => {
              const box = await page.evaluate(() => {
                const r = document.querySelector('.console-screen').getBoundingClientRect();
                return { x: r.x, width: r.width };
              });
              assert.ok(box.x >= 0 && box.x + box.width <= 390, JSON.stringify(box));
              await page.tap('.console-screen');
              assert.equal(
                await page.evaluate(() => document.activeElement.className),
                'console-keys',
              );
              // An on-screen keyboard hands in text, deletions and line breaks as input, not as keys.
              const input = (inputType) =>
                page.evaluate((type) => {
                  document.activeElement.dispatchEvent(
                    new InputEvent('beforeinput', {
                      inputType: type,
                      bubbles: true,
                      cancelable: true,
                    }),
                  );
                }, inputType);
              for (const text of ['7', '29', '-3']) {
                await page.keyboard.insertText(text);
                if (text === '29') await input('deleteContentBackward');
                await input('insertLineBreak');
                await settle(page);
              }
              assert.deepEqual(await screenRows(page), screenOf(native.transcript));
            },
            {
              viewport: { width: 390, height: 844 },
              isMobile: true,
              hasTouch: true,
              deviceScaleFactor: 2,
            },
          );
        },
      },
    ],
  },
];

// The group of figures.test.mjs: each figure holds what it must, and what it says the program
// answered is what the program wrote.
export const figureScenarios = [
  {
    name: 'figures of whole dialogues',
    tests: figureDialogues.map((d) => ({
      name: d.name,
      run: async (withPage) => {
        await withPage(async (page) => {
          await typeText(page, d.keys);
          await drawn(page);
          const state = await figureState(page, CLASSES);
          expectFigure(state, d);
          const claimed = state && claimedAnswer(state);
          if (claimed !== null) assert.equal(claimed, programRun(d.keys).answer, 'the answer');
        });
      },
    })),
  },
];

// Registers `groups`, each a describe of its tests, on an engine's `withPage`. A test may need
// something that an engine cannot emulate (`needs`, such as 'touch'); `lacks` names what the
// engine lacks, each with the reason, and such a test is skipped there with it.
export function register(groups, withPage, lacks = {}) {
  for (const group of groups) {
    describe(group.name, () => {
      for (const t of group.tests) {
        const missing = (t.needs || []).find((n) => n in lacks);
        if (missing) test(t.name, { skip: lacks[missing] }, () => {});
        else test(t.name, () => t.run(withPage));
      }
    });
  }
}
