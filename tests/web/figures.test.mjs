// The figure panel beside the console window, in the system's Chromium: for each dialogue typed
// into the window, the figure drawn beside it holds the expected elements and labels, and the
// page hands its figures the events that the program gives natively; a fault is marked on the
// figure while its error box is shown, and a failed read is marked too.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { drawn, figureState } from './figure_checks.mjs';
import { outputDir, settle, sharedBrowser, typeText } from './harness.mjs';
import { chromiumScenarios } from './engines.mjs';
import { extremes, lines, programRun } from './program_events.mjs';
import { figureScenarios, register } from './scenarios.mjs';

const shared = sharedBrowser();
const withPage = shared.withPage;

// The figure of each dialogue, a scenario that runs in Firefox too.
register(figureScenarios, chromiumScenarios(shared));

// Each error box in turn: the figure carries the mark of the fault while the box is shown and
// keeps it after OK, when the run has ended.
const faultRuns = [
  {
    name: 'division by zero in choice 17',
    keys: '17\n0\n2\n1\n',
    figure: 'line',
    marks: ['Eroare: Floating Point: Divide by Zero'],
  },
  {
    name: 'square root of a negative number, then the invalid comparison, in choice 1',
    keys: '1\n1\n-2\n4\n',
    figure: 'segments',
    marks: [
      'Eroare: sqrt: DOMAIN error (radical din număr negativ)',
      'Eroare: Floating Point: Invalid',
    ],
  },
  {
    name: 'overflow of the root in choice 7',
    keys: '7\n0.1\n1e39\n',
    figure: 'line',
    marks: ['Eroare: Floating Point: Overflow'],
  },
];

describe('faults are marked on the figure', () => {
  for (const r of faultRuns) {
    test(r.name, async () => {
      await withPage(async (page) => {
        await typeText(page, r.keys);
        for (let i = 0; i < r.marks.length; i += 1) {
          await page.waitForSelector('dialog.error-box[open]');
          await page.waitForFunction(
            (n) => document.querySelectorAll('#side-panel .fault-mark').length === n,
            i + 1,
          );
          const state = await figureState(page, ['fault-mark']);
          assert.equal(state.figure, r.figure);
          assert.deepEqual(state.text['fault-mark'], r.marks.slice(0, i + 1));
          await page.click('dialog.error-box[open] .error-box-ok');
          await settle(page);
        }
        await drawn(page);
        assert.deepEqual((await figureState(page, ['fault-mark'])).text['fault-mark'], r.marks);
      });
    });
  }

  test('integer divide fault in choice 4', async () => {
    await withPage(async (page) => {
      await typeText(page, '4\n0\n1\n1\n');
      await drawn(page);
      const state = await figureState(page, ['fault-mark']);
      assert.equal(state.figure, 'line');
      assert.deepEqual(state.text['fault-mark'], ['Eroare: împărțire întreagă imposibilă']);
    });
  });
});

describe('the panel', () => {
  test('hands its figures the events and facts that the program gives', async () => {
    const inputs = [
      lines(6, 1, -3, 2),
      lines(13, 16777215),
      lines(19, 25),
      lines(20, 4, 3, 'x'),
      lines(22, 3, 5, -3, 8),
    ];
    for (const input of inputs) {
      await withPage(async (page) => {
        await typeText(page, input);
        await drawn(page);
        const given = await page.evaluate(() => ExercitiiFigurePanel.events);
        assert.deepEqual(given, programRun(input).events, JSON.stringify(input));
      });
    }
  });

  test('the figure grows with the run and starts afresh with the next one', async () => {
    await withPage(async (page) => {
      await typeText(page, '22\n2\n7\n');
      await drawn(page);
      const early = await figureState(page, ['bar-before', 'bar-after']);
      assert.deepEqual([early.count['bar-before'], early.count['bar-after']], [1, 0]);
      await typeText(page, '3\n');
      await drawn(page);
      assert.deepEqual((await figureState(page, ['bar-after'])).value['bar-after'], ['3', '7']);
      // Closing the window ends the run; the next run has no figure until its choice is read.
      await page.click('.console-close');
      await page.click('#new-run');
      await page.waitForFunction(() =>
        document.querySelector('#console-area').textContent.includes('Ce doriti?='),
      );
      await drawn(page);
      assert.equal(await figureState(page, []), null);
    });
  });

  test('on a narrow screen the figure stands below the window and fits the screen', async () => {
    await withPage(
      async (page) => {
        await typeText(page, '5\n1\n');
        await drawn(page);
        const [win, panel] = await page.evaluate(() =>
          ['.console-window', '#side-panel'].map((s) => {
            const r = document.querySelector(s).getBoundingClientRect();
            return { top: r.top, bottom: r.bottom, right: r.right };
          }),
        );
        assert.ok(panel.top >= win.bottom, `panel top ${panel.top}, window bottom ${win.bottom}`);
        assert.ok(panel.right <= 390 + 1, `panel right edge ${panel.right}`);
      },
      { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true },
    );
  });

  test('a figure beside its window, for the README', async () => {
    await withPage(
      async (page) => {
        await typeText(page, '6\n1\n-3\n2\n');
        await drawn(page);
        const file = path.join(outputDir, 'figure-parabola.png');
        await page.locator('#side-panel').screenshot({ path: file });
        assert.ok(fs.statSync(file).size > 1000);
      },
      { viewport: { width: 1100, height: 600 } },
    );
  });
});

// Every label of every figure at its extremes, as the page lays it out: inside the figure and
// over no other label. A text's box is the browser's own, less the room above and below its
// letters that the box of a line of text keeps.
describe('labels', () => {
  test('no label is cut or drawn over another, on the figures at their extremes', async () => {
    const cases = Object.fromEntries(
      Object.entries(extremes).map(([name, input]) => {
        const { contract, events } = programRun(input);
        return [name, { contract, events }];
      }),
    );
    await withPage(async (page) => {
      const found = await page.evaluate((cases) => {
        const figures = ExercitiiFigures;
        const holder = document.createElement('div');
        holder.style.width = '400px';
        document.body.append(holder);
        const problems = {};
        for (const [name, { contract, events }] of Object.entries(cases)) {
          figures.render(holder, contract, events);
          const svg = holder.querySelector('svg');
          const [, , width, height] = svg.getAttribute('viewBox').split(' ').map(Number);
          const texts = [...svg.querySelectorAll('text')].map((t) => {
            const b = t.getBBox();
            return {
              text: t.textContent,
              left: b.x,
              right: b.x + b.width,
              top: b.y + 2,
              bottom: b.y + b.height - 2,
            };
          });
          const found = [];
          for (const t of texts) {
            if (t.left < 0 || t.top < 0 || t.right > width || t.bottom > height) {
              found.push(`cut: ${t.text}`);
            }
          }
          texts.forEach((p, i) =>
            texts.slice(i + 1).forEach((q) => {
              const over =
                p.left < q.right - 0.5 &&
                q.left < p.right - 0.5 &&
                p.top < q.bottom &&
                q.top < p.bottom;
              if (over) found.push(`${p.text} over ${q.text}`);
            }),
          );
          // The radius's label stays off the circle.
          const circle = svg.querySelector('.circle');
          const radius = svg.querySelector('.radius-label');
          if (circle && radius) {
            const c = circle.getBBox();
            const r = radius.getBBox();
            const off = r.x + r.width < c.x || r.x > c.x + c.width || r.y + r.height < c.y;
            if (!off) found.push(`${radius.textContent} over the circle`);
          }
          if (found.length > 0) problems[name] = found;
        }
        holder.remove();
        return problems;
      }, cases);
      assert.deepEqual(found, {});
    });
  });

  // The program makes 2097150 passes there, most of them taken at once: the axis reaches them,
  // each tick a whole number of terms.
  test('the ticks of choice 13 with 16777215 are whole and reach its last pass', async () => {
    await withPage(async (page) => {
      await typeText(page, '13\n16777215\n');
      await drawn(page);
      const ticks = await page.evaluate(() =>
        [...document.querySelectorAll('#side-panel .tick-label')].map((t) => t.textContent),
      );
      assert.ok(ticks.includes('2e+6'), JSON.stringify(ticks));
      assert.ok(
        ticks.every((t) => Number.isInteger(Number(t))),
        JSON.stringify(ticks),
      );
    });
  });
});
