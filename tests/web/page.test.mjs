// The web page in the system's Chromium, opened from disk: its window against the terminal
// program's output for the same typed input, the line editing, the error box after each fault,
// the ends of a run, pasting, a phone's screen, and the time an answer takes.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

import {
  outputDir,
  pagePath,
  pageUrl,
  screenOf,
  screenRows,
  terminalAnswerTime,
  terminalRun,
  typeText,
  sharedBrowser,
} from './harness.mjs';
import { chromiumScenarios } from './engines.mjs';
import { programRun } from './program_events.mjs';
import { pageScenarios, register } from './scenarios.mjs';

const title = decodeURIComponent(new URL(`file://${pagePath}`).pathname);

const shared = sharedBrowser();
const withPage = shared.withPage;

// The menu, typed dialogues, the line editing, a paste, the faults and the phone's screen:
// scenarios that run in Firefox too.
register(pageScenarios, chromiumScenarios(shared));

// What the page says about the runs so far.
const history = (page) => page.evaluate(() => ExercitiiPage.outcomes.slice());
const windowCount = (page) => page.locator('.console-window').count();

describe('served page', () => {
  test('from a static web server the page works alike, titled with the path of its URL, and asks for nothing else', async () => {
    // What the server was asked for; anything but the page is not found, as /favicon.ico on a
    // server that has none.
    const served = [];
    const server = http.createServer((request, response) => {
      served.push(request.url);
      if (!request.url.endsWith('.html')) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(fs.readFileSync(pagePath));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const url = `http://127.0.0.1:${server.address().port}/lectii/ex%20ercitii.html`;
    const context = await shared.browser.newContext();
    try {
      const page = await context.newPage();
      const requests = [];
      page.on('request', (r) => requests.push(r.url()));
      await page.goto(url);
      await page.waitForFunction(() =>
        document.querySelectorAll('.console-row')[24]?.textContent.startsWith('Ce doriti?='),
      );
      assert.equal(await page.title(), '/lectii/ex ercitii.html');
      await typeText(page, '16\n0\n1\n1\n');
      assert.equal(await page.locator('.error-box-title').textContent(), 'ex ercitii.html');
      await page.waitForLoadState('networkidle');
      assert.deepEqual(requests, [url]); // the one file, nothing else fetched
      // The page carries its own icon: the browser does not ask for /favicon.ico.
      assert.deepEqual(served, ['/lectii/ex%20ercitii.html']);
    } finally {
      await context.close();
      server.close();
    }
  });
});

describe('beep', () => {
  test('byte 7 sounds one beep through Web Audio and draws nothing', async () => {
    await withPage(async (page) => {
      await page.evaluate(() => {
        window.tones = 0;
        const create = AudioContext.prototype.createOscillator;
        AudioContext.prototype.createOscillator = function () {
          window.tones += 1;
          return create.call(this);
        };
      });
      const rows = await screenRows(page);
      const before = await page.evaluate(() => ExercitiiBeep.count);
      await page.evaluate(() => ExercitiiPage.ringBell());
      await page.evaluate(() => ExercitiiPage.ringBell());
      assert.equal(await page.evaluate(() => ExercitiiBeep.count), before + 2);
      assert.equal(await page.evaluate(() => window.tones), 2);
      await typeText(page, '0\n');
      const after = await screenRows(page);
      assert.deepEqual(after.slice(0, 23), rows.slice(1, 24));
      assert.equal(after[23], 'Ce doriti?=0');
    });
  });
});

describe('ends of a run', () => {
  test('the normal end keeps the text under "(Inactive ...)" until the window is closed', async () => {
    const native = await terminalRun(['18', '7', '2']);
    await withPage(async (page) => {
      await typeText(page, '18\n7\n2\n');
      const rows = await screenRows(page);
      assert.deepEqual(rows, screenOf(native.transcript));
      assert.equal(await page.locator('.console-title-text').textContent(), `(Inactive ${title})`);
      assert.equal(await page.title(), `(Inactive ${title})`);
      await page.keyboard.type('5\n'); // the run is over: nothing is typed
      assert.deepEqual(await screenRows(page), rows);
      assert.equal(await page.locator('#run-notice').isHidden(), true);
      await page.getByRole('button', { name: 'Închide fereastra' }).click();
      assert.equal(await windowCount(page), 0);
      assert.deepEqual(await history(page), [{ run: 1, ending: 'normal', status: 0 }]);
      assert.match(await page.locator('#run-notice-text').textContent(), /normal/);
      // A new run: a fresh program in a fresh window.
      await page.getByRole('button', { name: 'Rulare nouă' }).click();
      await page.waitForFunction(() =>
        document.querySelectorAll('.console-row')[24]?.textContent.startsWith('Ce doriti?='),
      );
      assert.deepEqual(await screenRows(page), screenOf((await terminalRun([])).transcript));
      assert.equal(await page.title(), title);
      await typeText(page, '9\n3\n4\n');
      assert.deepEqual((await screenRows(page)).slice(-3), ['a=3', 'b=4', '4']);
    });
  });

  test('closing the window during the run stops the program', async () => {
    await withPage(async (page) => {
      await typeText(page, '7\n');
      await page.getByRole('button', { name: 'Închide fereastra' }).click();
      assert.equal(await windowCount(page), 0);
      assert.deepEqual(await history(page), [{ run: 1, ending: 'closed', status: null }]);
      assert.equal(await page.title(), 'exercitii');
    });
  });
});

describe('the values shared with the program', () => {
  test("every name that the page uses is the program's, checked at the start of a run", async () => {
    await withPage(async (page) => {
      const outcome = await page.evaluate(() => {
        const Contract = ExercitiiContract;
        const contract = ExercitiiPage.current.contract;
        const without = (list, name) => ({
          ...contract,
          [list]: Array.isArray(contract[list])
            ? contract[list].filter((n) => n !== name)
            : Object.fromEntries(Object.entries(contract[list]).filter(([n]) => n !== name)),
        });
        const thrown = (f) => {
          try {
            f();
            return null;
          } catch (e) {
            return e.message;
          }
        };
        const error = (c) => thrown(() => Contract.check(c));
        const { faults, ...noFaults } = contract;
        const declared = Contract.names('event_kinds', 'prompt');
        return {
          declared: declared.prompt,
          misspelt: thrown(() => declared.promt),
          whole: error(contract),
          noValueRead: error(without('event_kinds', 'value_read')),
          noEnter: error(without('keys', 'enter')),
          noFaults: error(noFaults),
          listed: faults.length,
          statuses: contract.exit_statuses,
          messages: contract.ending_messages,
        };
      });
      assert.equal(outcome.whole, null);
      assert.equal(outcome.declared, 'prompt');
      assert.equal(outcome.misspelt, '"promt" is not among the names of event_kinds declared here');
      assert.equal(
        outcome.noValueRead,
        'the page uses the name "value_read" of event_kinds, which the program does not have',
      );
      assert.equal(
        outcome.noEnter,
        'the page uses the name "enter" of keys, which the program does not have',
      );
      assert.equal(outcome.noFaults, 'the program\'s contract has no list "faults"');
      assert.equal(outcome.listed, 3);
      // The exit statuses and the messages of the terminal program, which the notices quote.
      assert.deepEqual(outcome.statuses, {
        normal: 0,
        real_fault: 3,
        output_error: 1,
        input_error: 1,
      });
      assert.deepEqual(outcome.messages, {
        integer_divide_fault: 'impartire intreaga imposibila (impartitor 0 sau cat prea mare)',
        output_error: 'iesirea nu poate fi scrisa',
        input_error: 'intrarea nu poate fi citita',
      });
    });
  });

  test('come from the program: every ending has its notice, and an unknown value is an error', async () => {
    await withPage(async (page) => {
      const contract = await page.evaluate(() => ExercitiiPage.current.contract);
      assert.deepEqual(contract.endings, [
        'normal',
        'real_fault',
        'integer_divide_fault',
        'output_error',
        'input_error',
      ]);
      assert.deepEqual(contract.event_kinds, [
        'prompt',
        'value_read',
        'read_failed',
        'number_written',
        'fault',
        'fact',
      ]);
      assert.deepEqual(
        contract.fact_kinds.find((f) => f.name === 'two_roots'),
        { name: 'two_roots', values: ['x1', 'x2'] },
      );
      assert.deepEqual(Object.keys(contract.keys).sort(), ['backspace', 'end_of_input', 'enter']);
      // The menu's choices by number, each named, the hidden one without a line; the prompt after
      // the menu; the console's grid.
      assert.deepEqual(
        contract.choices.map((c) => c.number),
        Array.from({ length: 25 }, (_, k) => k + 1),
      );
      assert.equal(new Set(contract.choices.map((c) => c.name)).size, 25);
      assert.deepEqual(contract.choices[5], {
        number: 6,
        name: 'quadratic_equation',
        line: 'Pt alta varianta a lui 4(6)',
      });
      assert.equal(contract.choices[24].line, '');
      assert.equal(contract.choice_prompt, 'Ce doriti?=');
      assert.deepEqual(contract.grid, { columns: 80, rows: 25 });
      // The build put into the page the contract that the program writes.
      assert.deepEqual(contract, programRun('').contract);
      const errors = await page.evaluate(() =>
        [
          () => ExercitiiPage.current.named({ kind: 6, type: 0, fault: 0 }),
          () => ExercitiiPage.current.named({ kind: 0, type: 3, fault: 0 }),
          () => ExercitiiPage.current.named({ kind: 5, fact: 6, values: [] }),
          () => ExercitiiPage.current.named({ kind: 5, fact: 0, values: [] }),
          () => ExercitiiPage.current.code('escape'),
        ].map((f) => {
          try {
            f();
            return null;
          } catch (e) {
            return e.message;
          }
        }),
      );
      assert.deepEqual(errors, [
        'the program gave the event kind 6, which the page does not know',
        'the program gave the number type 3, which the page does not know',
        'the program gave the fact kind 6, which the page does not know',
        'the program gave the fact two_roots 0 values',
        'the program has no key "escape"',
      ]);
    });
  });
});

describe('credits', () => {
  test('the bytes of value 1 are drawn as smiling faces, one column each', async () => {
    await withPage(async (page) => {
      await typeText(page, '25\n');
      // The last 24 of the 25 credit lines are on the screen, and the empty row after them.
      const rows = await screenRows(page);
      assert.deepEqual(rows, [
        ...Array.from({ length: 24 }, (_, i) => `${i + 1}${'\u263A'.repeat(25)}`),
        '',
      ]);
      // Every row is 80 columns wide, whatever font the glyphs come from.
      const widths = await page.evaluate(() => {
        const rowsEl = [...document.querySelectorAll('.console-row')];
        const glyph = rowsEl[0].querySelector('.g').getBoundingClientRect().width;
        const probe = document.createElement('span');
        probe.textContent = 'x';
        rowsEl[1].append(probe);
        const x = probe.getBoundingClientRect().width;
        probe.remove();
        return { glyph, x };
      });
      assert.ok(Math.abs(widths.glyph - widths.x) < 0.5, JSON.stringify(widths));
    });
  });
});

describe('speed', () => {
  // The longest typed inputs: the time from the last Enter to the answer, against the terminal
  // program on the same input.
  const cases = [
    ['19', '33554430'],
    ['13', '16777215'],
    ['13', '1000000'],
  ];
  for (const lines of cases) {
    test(`choice ${lines[0]} with ${lines[1]}: the answer and its time`, async () => {
      const native = await terminalRun(lines);
      const nativeMs = terminalAnswerTime(lines);
      await withPage(async (page) => {
        const [shownAfter, shownAfterPaint] = await page.evaluate(() => {
          const paint = performance.getEntriesByName('first-contentful-paint')[0];
          const shown = ExercitiiPage.current.shownAt;
          return [shown, paint ? shown - paint.startTime : NaN];
        });
        await typeText(page, lines.map((l) => `${l}\n`).join(''));
        const ms = await page.evaluate(
          () => ExercitiiPage.current.drawnAt - ExercitiiPage.current.enteredAt,
        );
        const line = `choice ${lines[0]} (${lines[1]}): page ${ms.toFixed(1)} ms, terminal ${nativeMs.toFixed(2)} ms, ratio ${(ms / nativeMs).toFixed(1)}; menu shown ${shownAfter.toFixed(0)} ms after the page began to load, ${shownAfterPaint.toFixed(0)} ms after its first paint`;
        console.log(line);
        fs.appendFileSync(path.join(outputDir, 'speed.txt'), `${line}\n`);
        assert.deepEqual(await screenRows(page), screenOf(native.transcript));
        // The time is recorded in speed.txt beside the page; a run that takes seconds has gone
        // wrong rather than slow.
        assert.ok(ms < 3000, line);
      });
    });
  }
});

describe('the program in the page', () => {
  // A context whose page finds none of the given globals: `names` are paths below `window`.
  async function pageWithout(names) {
    const context = await shared.browser.newContext();
    await context.addInitScript((paths) => {
      for (const p of paths) {
        const parts = p.split('.');
        const last = parts.pop();
        delete parts.reduce((o, name) => o[name], window)[last];
      }
    }, names);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    return { context, page, errors };
  }

  // Every browser that the page supports inflates with DecompressionStream; an older one gets no
  // window and the notice of a run stopped by an error, not a program gone wrong.
  test('a browser without DecompressionStream gets the notice of a stopped run', async () => {
    const { context, page, errors } = await pageWithout(['DecompressionStream']);
    try {
      await page.goto(pageUrl);
      await page.waitForFunction(() => ExercitiiPage.outcomes.length > 0);
      assert.deepEqual(await history(page), [{ run: 1, ending: 'stopped', status: null }]);
      assert.equal(await windowCount(page), 0);
      assert.equal(
        await page.locator('#run-notice-text').textContent(),
        'Programul a fost oprit de o eroare neașteptată.',
      );
      assert.match(errors.join('\n'), /DecompressionStream/);
    } finally {
      await context.close();
    }
  });
});

// The page's weight and the time it takes to show the menu, on a desktop and on a phone-class
// processor (Chromium's throttling at 6x on a 390 by 844 touch screen), beside the previous page
// where EXERCITII_PREVIOUS_PAGE names it (a page built from an earlier commit), measured in turns
// in one run. The figures go to speed.txt beside the page; the bounds asserted here are only
// those of a page gone wrong, as a loaded machine can make any run slow.
describe('weight and load time', () => {
  const MAX_BYTES = 300 * 1000;
  const TURNS = 9;
  const previous = process.env.EXERCITII_PREVIOUS_PAGE;
  const previousName = process.env.EXERCITII_PREVIOUS_NAME || 'the previous page';

  test(`the page is at most ${MAX_BYTES} bytes`, () => {
    const size = fs.statSync(pagePath).size;
    const line = `page size: ${size} bytes${previous ? `; ${previousName}: ${fs.statSync(previous).size} bytes` : ''}`;
    console.log(line);
    fs.appendFileSync(path.join(outputDir, 'speed.txt'), `${line}\n`);
    assert.ok(size <= MAX_BYTES, line);
  });

  // The time from the start of the navigation to the first drawing of the menu, in ms.
  async function menuTime(file, throttled) {
    const context = await shared.browser.newContext(
      throttled
        ? { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true }
        : { viewport: { width: 1280, height: 800 } },
    );
    try {
      const page = await context.newPage();
      if (throttled) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
      }
      await page.goto(new URL(`file://${path.resolve(file)}`).href);
      // ExercitiiPage is a global of the page's scripts, on `window` or not as the page has it.
      await page.waitForFunction(
        () => typeof ExercitiiPage !== 'undefined' && ExercitiiPage.current?.shownAt !== undefined,
      );
      return await page.evaluate(() => ExercitiiPage.current.shownAt);
    } finally {
      await context.close();
    }
  }

  const median = (values) => values.slice().sort((p, q) => p - q)[Math.floor(values.length / 2)];

  test('the menu is shown soon after the navigation, on a desktop and on a throttled phone', async () => {
    const pages = previous ? [pagePath, previous] : [pagePath];
    const times = pages.map(() => ({ desktop: [], phone: [] }));
    for (let turn = 0; turn < TURNS; turn += 1) {
      for (const [i, file] of pages.entries()) {
        times[i].desktop.push(await menuTime(file, false));
        times[i].phone.push(await menuTime(file, true));
      }
    }
    const said = (t) =>
      `${median(t.desktop).toFixed(0)} ms on a desktop (fastest ${Math.min(...t.desktop).toFixed(0)}), ` +
      `${median(t.phone).toFixed(0)} ms on a 390x844 touch screen throttled 6x (fastest ` +
      `${Math.min(...t.phone).toFixed(0)})`;
    const line =
      `menu shown, median of ${TURNS} loads: this page ${said(times[0])}` +
      (previous ? `; ${previousName} ${said(times[1])}` : '');
    console.log(line);
    fs.appendFileSync(path.join(outputDir, 'speed.txt'), `${line}\n`);
    assert.ok(median(times[0].desktop) < 2000, line);
    assert.ok(median(times[0].phone) < 5000, line);
  });
});

describe('screenshot', () => {
  test('a session in the page, for the README', async () => {
    await withPage(
      async (page) => {
        await typeText(page, '6\n1\n-3\n2\n');
        const file = path.join(outputDir, 'web-session.png');
        await page.locator('.console-window').screenshot({ path: file });
        assert.ok(fs.statSync(file).size > 1000);
      },
      { viewport: { width: 840, height: 600 } },
    );
  });
});
