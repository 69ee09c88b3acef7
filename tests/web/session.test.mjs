// The session as a student's workbook and a teacher's tool: the history of the runs after the
// window is closed, after a new run, after each kind of fault and after a reload, with its bound
// and its clear control; the file that "Salvează" downloads, byte for byte; the page on paper;
// and the link of a run, copied and opened from a file or a web server, or refused with a
// message.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';

import {
  pagePath,
  pageUrl,
  screenOf,
  screenRows,
  settle,
  terminalRun,
  typeText,
  sharedBrowser,
} from './harness.mjs';

const shared = sharedBrowser();
const withPage = shared.withPage;

const NORMAL = 'Rularea s-a încheiat normal (starea 0).';
const DIVIDE_BY_ZERO =
  'Rularea s-a oprit după o eroare de calcul cu numere reale, împărțire la zero ' +
  '(„Floating Point: Divide by Zero”, starea 3).';
const INTEGER_DIVIDE =
  'Programul a fost oprit de o împărțire întreagă imposibilă (împărțitor 0 sau cât prea mare).';
const CLOSED = 'Fereastra a fost închisă în timpul rulării; programul a fost oprit.';

// The rows that the history keeps of a screen: from the menu's prompt on, without the empty rows
// at the end; the whole screen where the prompt has scrolled away.
function kept(rows) {
  let first = 0;
  for (let r = rows.length - 1; r >= 0; r -= 1) {
    if (rows[r].startsWith('Ce doriti?=')) {
      first = r;
      break;
    }
  }
  let last = rows.length;
  while (last > first && rows[last - 1] === '') last -= 1;
  return rows.slice(first, last);
}

// What the terminal program shows for `lines`, as the history keeps it.
const keptOf = async (lines) => kept(screenOf((await terminalRun(lines)).transcript));

const runs = (page) => page.evaluate(() => ExercitiiHistory.runs);
const shownRuns = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('.history-run')].map((item) => ({
      heading: item.querySelector('h3').textContent,
      rows: item.querySelector('.history-rows').textContent,
      ending: item.querySelector('.history-ending').textContent,
    })),
  );

async function menuShown(page) {
  await page.waitForFunction(() =>
    document.querySelectorAll('.console-row')[24]?.textContent.startsWith('Ce doriti?='),
  );
}

async function newRun(page) {
  await page.getByRole('button', { name: 'Rulare nouă' }).click();
  await menuShown(page);
}

async function closeWindow(page) {
  await page.getByRole('button', { name: 'Închide fereastra' }).click();
}

// Pastes `text` into the window, as the browser does.
async function paste(page, text) {
  await page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document
      .querySelector('.console-screen')
      .dispatchEvent(
        new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
      );
  }, text);
  await settle(page);
}

describe('the history of the runs', () => {
  test('keeps each run as its window showed it: at its end, after a close, a new run, both kinds of fault, and a reload', async () => {
    const normal = await keptOf(['7', '2', '-3']);
    const realFault = await keptOf(['16', '0', '1', '1']);
    const integerFault = await keptOf(['18', '7', '0']);
    await withPage(async (page) => {
      await typeText(page, '7\n2\n-3\n');
      // Kept at the normal end, while the window still shows it.
      assert.deepEqual(
        (await runs(page)).map((r) => [r.rows, r.ending]),
        [[normal, NORMAL]],
      );
      await closeWindow(page);
      await newRun(page);
      await typeText(page, '16\n0\n1\n1\n');
      await page.getByRole('button', { name: 'OK' }).click();
      await page.locator('#run-notice:not([hidden])').waitFor();
      assert.equal(await page.locator('.console-window').count(), 0);
      await newRun(page);
      // Pasted whole, so that the program never waits before the fault: what the window had
      // taken is kept all the same.
      await paste(page, '18\n7\n0\n');
      await page.locator('#run-notice:not([hidden])').waitFor();
      await newRun(page);
      await typeText(page, '7\n');
      await closeWindow(page);
      const expected = [
        [normal, NORMAL],
        [realFault, DIVIDE_BY_ZERO],
        [integerFault, INTEGER_DIVIDE],
        [['Ce doriti?=7', 'a='], CLOSED],
      ];
      assert.deepEqual(
        (await runs(page)).map((r) => [r.rows, r.ending]),
        expected,
      );
      // Shown newest first, numbered in order.
      const shown = await shownRuns(page);
      assert.deepEqual(
        shown.map((r) => [r.rows, r.ending]),
        expected.map(([rows, ending]) => [rows.join('\n'), ending]).reverse(),
      );
      assert.deepEqual(
        shown.map((r) => r.heading.replace(/, \d\d\.\d\d\.\d{4}, \d\d:\d\d$/, '')),
        ['Rularea 4', 'Rularea 3', 'Rularea 2', 'Rularea 1'],
      );
      // A reload of the page keeps them.
      await page.reload();
      await menuShown(page);
      await page.locator('.history-run').first().waitFor();
      assert.deepEqual(await shownRuns(page), shown);
    });
  });

  test('holds at most 50 runs, the oldest dropped first, and is cleared by its control', async () => {
    await withPage(async (page) => {
      // Fifty runs kept from before.
      await page.evaluate(() => {
        const runs = Array.from({ length: 50 }, (_, i) => ({
          number: i + 1,
          at: new Date(2026, 0, 1, 8, i).toISOString(),
          rows: ['Ce doriti?=0'],
          ending: 'Rularea s-a încheiat normal (starea 0).',
          answers: ['0'],
        }));
        localStorage.setItem('exercitii.istoric', JSON.stringify({ next: 51, runs }));
      });
      await page.reload();
      await menuShown(page);
      await typeText(page, '9\n3\n4\n');
      const numbers = (await runs(page)).map((r) => r.number);
      assert.deepEqual(
        numbers,
        Array.from({ length: 50 }, (_, i) => i + 2),
      );
      assert.equal(await page.locator('.history-run').count(), 50);
      assert.match(await page.locator('.history-about').textContent(), /cel mult 50 de rulări/);
      // The clear control asks first; refused, nothing goes.
      page.once('dialog', (dialog) => dialog.dismiss());
      await page.getByRole('button', { name: 'Șterge istoricul' }).click();
      assert.equal((await runs(page)).length, 50);
      page.once('dialog', (dialog) => dialog.accept());
      await page.getByRole('button', { name: 'Șterge istoricul' }).click();
      assert.deepEqual(await runs(page), []);
      assert.equal(await page.locator('.history-run').count(), 0);
      assert.ok(await page.locator('.history-empty').isVisible());
      await page.reload();
      await menuShown(page);
      assert.deepEqual(await runs(page), []);
      // The next run is numbered from 1 again.
      await typeText(page, '0\n');
      assert.deepEqual(
        (await runs(page)).map((r) => r.number),
        [1],
      );
    });
  });

  test("a stored history that is not the page's is left, and the history starts empty", async () => {
    await withPage(async (page) => {
      for (const stored of ['not json', '{"runs": [{"number": "x"}]}', '[]']) {
        await page.evaluate((s) => localStorage.setItem('exercitii.istoric', s), stored);
        await page.reload();
        await menuShown(page);
        assert.deepEqual(await runs(page), [], stored);
      }
      assert.deepEqual(page.errors.map(String), []);
    });
  });
});

describe('"Salvează"', () => {
  test('downloads the runs shown as a UTF-8 text file named with the date, exactly the rows, without trailing blanks', async () => {
    const sum = await keptOf(['9', '3', '4']);
    // The steps of the solution of the run just over, as the history keeps them: numbered as
    // their panel shows them.
    const stepsOf = (page) =>
      page.evaluate(() =>
        ExercitiiSteps.shown.map((s) => (s.number ? `${s.number}. ` : '\u2026 ') + s.text.trim()),
      );
    await withPage(async (page) => {
      await typeText(page, '9\n3\n4\n');
      const sumSteps = await stepsOf(page);
      await closeWindow(page);
      await newRun(page);
      // The credits: their smiling faces are not ASCII.
      await typeText(page, '25\n');
      const creditsSteps = await stepsOf(page);
      assert.deepEqual(sumSteps.slice(-2), [
        '5. a = 3 nu este mai mare decât b = 4, deci programul scrie b.',
        '6. Răspunsul scris de program: 4',
      ]);
      const credits = kept(await screenRows(page));
      assert.equal(credits.length, 24);
      const headings = (await shownRuns(page)).map((r) => r.heading);
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: 'Salvează' }).click(),
      ]);
      const today = await page.evaluate(() => {
        const d = new Date();
        const two = (n) => String(n).padStart(2, '0');
        return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
      });
      assert.equal(download.suggestedFilename(), `exercitii-${today}.txt`);
      const bytes = fs.readFileSync(await download.path());
      const expected =
        [headings[0], ...credits, 'Pașii rezolvării:', ...creditsSteps, NORMAL].join('\n') +
        '\n\n' +
        [headings[1], ...sum, 'Pașii rezolvării:', ...sumSteps, NORMAL].join('\n') +
        '\n';
      assert.deepEqual(bytes, Buffer.from(expected, 'utf8'));
      // Valid UTF-8 without a byte order mark, the faces as U+263A; no line ends in a blank.
      const text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
      assert.notEqual(bytes[0], 0xef);
      assert.ok(text.includes('\u263A'.repeat(25)));
      assert.deepEqual(
        text.split('\n').filter((l) => /\s$/.test(l)),
        [],
      );
    });
  });
});

// The elements that can be seen, with their colour and the colour of the first box behind them
// that has one.
function seen(page) {
  return page.evaluate(() => {
    const visible = (e) => {
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
    };
    const behind = (e) => {
      for (let p = e; p; p = p.parentElement) {
        const bg = getComputedStyle(p).backgroundColor;
        if (bg !== 'rgba(0, 0, 0, 0)' && bg !== 'transparent') return bg;
      }
      return 'rgb(255, 255, 255)';
    };
    return [...document.querySelectorAll('body *')]
      .filter((e) => !e.closest('svg') && visible(e))
      .filter((e) => [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()))
      .map((e) => ({
        what: e.className || e.id || e.tagName,
        color: getComputedStyle(e).color,
        background: behind(e),
      }));
  });
}

describe('on paper', () => {
  test('the history, the figure and the steps, black on white; no buttons, no window, no instructions', async () => {
    await withPage(async (page) => {
      await typeText(page, '6\n1\n-3\n2\n');
      await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
      // The steps of the solution, in their panel beside the figure.
      assert.equal(await page.locator('#pasi li').count(), 10);
      await page.emulateMedia({ media: 'print' });
      const shown = (selector) =>
        page.evaluate(
          (s) =>
            [...document.querySelectorAll(s)].some((e) => e.getBoundingClientRect().height > 0),
          selector,
        );
      for (const selector of ['.history-run', '#side-panel svg', '#pasi li'])
        assert.equal(await shown(selector), true, selector);
      for (const selector of [
        'button',
        '.console-window',
        '.console-title',
        '.help',
        '.page-intro',
        '.choices',
        '.history-tools',
      ])
        assert.equal(await shown(selector), false, selector);
      const colours = await seen(page);
      assert.ok(colours.length > 0);
      assert.deepEqual(
        colours.filter((c) => c.color !== 'rgb(0, 0, 0)' || c.background !== 'rgb(255, 255, 255)'),
        [],
      );
    });
  });
});

// Opens `url` in a fresh context, and waits until the program has nothing more to do.
async function openAt(url, options) {
  const context = await shared.browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => window.ExercitiiPage?.current?.shownAt !== undefined);
  await settle(page);
  return { context, page, errors };
}

describe('the link of a run', () => {
  test('"Copiază linkul" copies the address of the page with its answers; opened from a file, it types them into a new run', async () => {
    const lines = ['6', '1', '-3', '2'];
    const native = await terminalRun(lines);
    await withPage(
      async (page) => {
        await typeText(page, lines.map((l) => `${l}\n`).join(''));
        await page.getByRole('button', { name: 'Copiază linkul rulării 1' }).click();
        const link = `${pageUrl}#raspunsuri=6,1,-3,2`;
        await page.locator('.history-link-status').filter({ hasText: 'copiat' }).waitFor();
        assert.equal(await page.locator('.history-link').inputValue(), link);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
        const opened = await openAt(link);
        try {
          assert.deepEqual(await screenRows(opened.page), screenOf(native.transcript));
          assert.equal(
            await opened.page.locator('#page-message').textContent(),
            'Răspunsurile din link (4 răspunsuri) au fost scrise într-o rulare nouă.',
          );
          assert.deepEqual(opened.errors, []);
        } finally {
          await opened.context.close();
        }
      },
      { permissions: ['clipboard-read', 'clipboard-write'] },
    );
  });

  test('answers with blanks, empty lines and commas come through, also from a web server', async () => {
    const lines = ['  07', '', '4.5', '-1e1'];
    const native = await terminalRun(lines);
    const server = http.createServer((request, response) => {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(fs.readFileSync(pagePath));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    try {
      const base = `http://127.0.0.1:${server.address().port}/exercitii.html`;
      for (const url of [pageUrl, base]) {
        const opened = await openAt(`${url}#raspunsuri=%20%2007,,4.5,-1e1`);
        try {
          assert.deepEqual(await screenRows(opened.page), screenOf(native.transcript), url);
        } finally {
          await opened.context.close();
        }
      }
    } finally {
      server.close();
    }
  });

  test('a fragment that changes in an open page types its answers into a new run', async () => {
    const native = await terminalRun(['9', '3', '4']);
    await withPage(async (page) => {
      await typeText(page, '7\n');
      await page.evaluate(() => {
        window.location.hash = '#raspunsuri=9,3,4';
      });
      // The run that was going on is stopped, as if its window were closed.
      await page.waitForFunction(() => ExercitiiHistory.runs.length === 2);
      await settle(page);
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
      assert.deepEqual(
        (await runs(page)).map((r) => [r.rows, r.ending]),
        [
          [['Ce doriti?=7', 'a='], CLOSED],
          [kept(screenOf(native.transcript)), NORMAL],
        ],
      );
    });
  });

  const refusals = [
    ['#raspunsuri', 'după „#raspunsuri=” trebuie să urmeze răspunsurile, despărțite prin virgule'],
    ['#raspunsuri=', 'nu are niciun răspuns'],
    [
      '#raspunsuri=7,%ZZ',
      'un răspuns are un semn % care nu este urmat de două cifre hexazecimale potrivite',
    ],
    ['#raspunsuri=%C4%83', 'un răspuns are un caracter pe care tastatura programului nu îl scrie'],
    [`#raspunsuri=${'1,'.repeat(250)}1`, 'are mai mult de 250 de răspunsuri'],
    [`#raspunsuri=${'9'.repeat(4000)}`, 'are mai mult de 4000 de caractere'],
  ];
  for (const [hash, why] of refusals) {
    test(`a fragment refused with a message, nothing typed: ${hash.slice(0, 30)}`, async () => {
      const menu = screenOf((await terminalRun([])).transcript);
      const opened = await openAt(`${pageUrl}${hash}`);
      try {
        const { page } = opened;
        assert.equal(
          await page.locator('#page-message').textContent(),
          `Linkul nu a fost folosit: ${why}. Nu s-a scris nimic.`,
        );
        assert.equal(await page.locator('#page-message').getAttribute('role'), 'alert');
        assert.deepEqual(await screenRows(page), menu);
        assert.equal(await page.evaluate(() => ExercitiiPage.current.chosen), false);
        assert.deepEqual(opened.errors, []);
      } finally {
        await opened.context.close();
      }
    });
  }
});
