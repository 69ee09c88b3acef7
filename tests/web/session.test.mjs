// The session as a student's workbook and a teacher's tool: the history of the runs after the
// window is closed, after a new run, after each kind of fault and after a reload, each named by
// its exercise, a long run by its first rows and its last, with its bound; the file that
// "Salvează" downloads, byte for byte, under the student's name; the page on paper, one
// workbook; and the link of a run, copied and opened from a file or a web server, or refused
// with a message, and its answers as the lines of a file. The history in two tabs, a damaged
// store and the clear control are in classroom.mjs, in Firefox too.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';

import {
  pagePath,
  pageUrl,
  programPath,
  rowsOf,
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

// The lines of the terminal program's menu, by their choice, without the choice.
async function menuLines() {
  const rows = screenOf((await terminalRun([])).transcript).slice(0, 24);
  return new Map(
    rows.map((r) => {
      const [, line, choice] = /^(.*)\((\d+)\)$/.exec(r);
      return [Number(choice), line];
    }),
  );
}

// A heading of the history without its date: "Rularea 2: exercițiul 9, „...”".
const undated = (heading) => heading.replace(/, \d\d\.\d\d\.\d{4}, \d\d:\d\d:/, ':');

// Empties the history through its control and its question.
async function clearHistory(page) {
  await page.getByRole('button', { name: 'Șterge istoricul' }).click();
  await page.getByRole('button', { name: 'Șterge', exact: true }).click();
  await page.waitForFunction(() => ExercitiiHistory.runs.length === 0);
}

// Every row of the dialogue of `lines` at the terminal, each line echoed where it was read, from
// the menu's prompt on, without the empty rows at the end.
async function allRows(lines) {
  const rows = rowsOf((await terminalRun(lines)).transcript);
  const kept = rows.slice(rows.findIndex((r) => r.startsWith('Ce doriti?=')));
  while (kept.at(-1) === '') kept.pop();
  return kept;
}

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
  test('keeps each run as its window showed it, named by its exercise: at its end, after a close, a new run, both kinds of fault, and a reload', async () => {
    const normal = await keptOf(['7', '2', '-3']);
    const realFault = await keptOf(['16', '0', '1', '1']);
    const integerFault = await keptOf(['18', '7', '0']);
    const menu = await menuLines();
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
      // Shown newest first, numbered in order, each with its exercise.
      const shown = await shownRuns(page);
      assert.deepEqual(
        shown.map((r) => [r.rows, r.ending]),
        expected.map(([rows, ending]) => [rows.join('\n'), ending]).reverse(),
      );
      const named = (n, choice) => `Rularea ${n}: exercițiul ${choice}, „${menu.get(choice)}”`;
      assert.deepEqual(
        shown.map((r) => undated(r.heading)),
        [named(4, 7), named(3, 18), named(2, 16), named(1, 7)],
      );
      assert.match(shown[0].heading, /^Rularea 4, \d\d\.\d\d\.\d{4}, \d\d:\d\d: /);
      // A reload of the page keeps them.
      await page.reload();
      await menuShown(page);
      await page.locator('.history-run').first().waitFor();
      assert.deepEqual(await shownRuns(page), shown);
    });
  });

  test('names a choice that is not in the menu, and a run closed before its choice', async () => {
    await withPage(async (page) => {
      await typeText(page, '25\n');
      await closeWindow(page);
      await newRun(page);
      await typeText(page, '0\n');
      await closeWindow(page);
      await newRun(page);
      await closeWindow(page);
      assert.deepEqual(
        (await shownRuns(page)).map((r) => undated(r.heading)),
        [
          'Rularea 3: niciun exercițiu ales',
          'Rularea 2: alegerea 0, care nu este în meniu',
          'Rularea 1: alegerea 25, care nu este în meniu',
        ],
      );
    });
  });

  test('keeps the first rows of a long run with its last ones, and its first answers', async () => {
    // Choice 20 with 300 numbers: 303 answers, more than the 250 kept.
    const numbers = Array.from({ length: 300 }, (_, i) => String((i % 9) + 1));
    const lines = ['20', '300', ...numbers, '0'];
    const every = await allRows(lines);
    const first = 12;
    await withPage(async (page) => {
      await paste(page, lines.map((l) => `${l}\n`).join(''));
      const rows = kept(await screenRows(page));
      const [run] = await runs(page);
      assert.deepEqual(run.rows, [...every.slice(0, first), ...rows]);
      assert.deepEqual(run.omitted, { after: first, rows: every.length - first - rows.length });
      assert.deepEqual(run.answers, {
        lines: lines.slice(0, 250),
        more: lines.length - 250,
        end: null,
      });
      const item = (await shownRuns(page))[0];
      assert.equal(
        item.rows,
        [
          ...every.slice(0, first),
          `… ${every.length - first - rows.length} de rânduri care nu au fost păstrate …`,
          ...rows,
        ].join('\n'),
      );
      // So many answers make no link, and are not offered as a file.
      assert.equal(await page.locator('.history-copy').count(), 0);
      const saved = await page.evaluate(() => ExercitiiHistory.text());
      assert.ok(
        saved.includes(`\nRăspunsurile date (primele 250 din ${lines.length}):\n20\n300\n1\n`),
      );
    });
  });

  test('where the browser refuses to store it, the history lives as long as the page, and says so', async () => {
    const context = await shared.browser.newContext();
    try {
      await context.addInitScript(() => {
        window.Storage.prototype.setItem = () => {
          throw new window.DOMException('The quota has been exceeded.', 'QuotaExceededError');
        };
      });
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      await page.goto(pageUrl);
      await menuShown(page);
      await typeText(page, '9\n3\n4\n');
      await page.locator('.history-run').first().waitFor();
      assert.deepEqual(
        (await runs(page)).map((r) => r.rows.at(-1)),
        ['4'],
      );
      assert.equal(
        await page.locator('.history-note').textContent(),
        'Browserul nu lasă pagina să păstreze istoricul: el se pierde când pagina este închisă ' +
          'sau reîncărcată.',
      );
      assert.ok(await page.locator('.history-note').isVisible());
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('holds at most 50 runs, the oldest dropped first, and is cleared by its control', async () => {
    await withPage(async (page) => {
      // Fifty runs kept from before.
      await page.evaluate(() => {
        for (let i = 0; i < 50; i += 1)
          localStorage.setItem(
            `${ExercitiiHistory.KEY} rulare ${String(i).padStart(2, '0')}`,
            JSON.stringify({
              format: 1,
              number: i + 1,
              at: new Date(2026, 0, 1, 8, i).toISOString(),
              exercise: { choice: 0, line: null },
              rows: ['Ce doriti?=0'],
              omitted: null,
              ending: 'Rularea s-a încheiat normal (starea 0).',
              answers: { lines: ['0'], more: 0, end: null },
            }),
          );
      });
      await page.reload();
      await menuShown(page);
      await typeText(page, '9\n3\n4\n');
      const numbers = (await runs(page)).map((r) => r.number);
      assert.deepEqual(
        numbers,
        Array.from({ length: 50 }, (_, i) => i + 2),
      );
      assert.equal(
        await page.evaluate(
          () => Object.keys(localStorage).filter((k) => k.startsWith(ExercitiiHistory.KEY)).length,
        ),
        50,
      );
      assert.equal(await page.locator('.history-run').count(), 50);
      assert.match(await page.locator('.history-about').textContent(), /cel mult 50 de rulări/);
      await clearHistory(page);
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
});

describe('"Salvează"', () => {
  test('downloads the runs shown as a UTF-8 text file named with the date, under the name given: exactly the rows, the answers, the steps, without trailing blanks', async () => {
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
      await typeText(page, '25\n');
      const creditsSteps = await stepsOf(page);
      assert.deepEqual(sumSteps.slice(-2), [
        '5. a = 3 nu este mai mare decât b = 4, deci programul scrie b.',
        '6. Răspunsul scris de program: 4',
      ]);
      // The credits' prompt and first lines have scrolled off the window, and are kept.
      const credits = await allRows(['25']);
      assert.equal(kept(await screenRows(page)).length, 24);
      assert.ok(credits.length > 24);
      const headings = (await shownRuns(page)).map((r) => r.heading);
      await page.locator('#history-name').fill('Ana Popescu');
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
        'Istoricul rulărilor: Ana Popescu\n\n' +
        [
          headings[0],
          ...credits,
          'Răspunsurile date (1):',
          '25',
          'Pașii rezolvării:',
          ...creditsSteps,
          NORMAL,
        ].join('\n') +
        '\n\n' +
        [
          headings[1],
          ...sum,
          'Răspunsurile date (3):',
          '9',
          '3',
          '4',
          'Pașii rezolvării:',
          ...sumSteps,
          NORMAL,
        ].join('\n') +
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
      // Ended with Ctrl+Z: the text typed before it, and that the input ended.
      await closeWindow(page);
      await newRun(page);
      await typeText(page, '15\n12');
      await page.keyboard.press('Control+z');
      await settle(page);
      assert.ok(
        (await page.evaluate(() => ExercitiiHistory.text())).includes(
          '\nRăspunsurile date (1), apoi sfârșitul intrării:\n15\n12\n',
        ),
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

// Whether an element of `selector` takes room on the page.
const shownOn = (page, selector) =>
  page.evaluate(
    (s) => [...document.querySelectorAll(s)].some((e) => e.getBoundingClientRect().height > 0),
    selector,
  );

describe('on paper', () => {
  test('one workbook under the name given: each run once, with its figure and its steps, black on white; no buttons, no window, no instructions', async () => {
    await withPage(async (page) => {
      await typeText(page, '6\n1\n-3\n2\n');
      await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
      const panelFigure = await page.evaluate(() =>
        document.querySelector('#side-panel svg').getAttribute('aria-label'),
      );
      await closeWindow(page);
      await newRun(page);
      await typeText(page, '1\n3\n4\n5\n');
      await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
      // The steps of the solution, in their panel beside the figure, and in the history.
      assert.ok((await page.locator('#pasi li').count()) > 0);
      await page.locator('#history-name').fill('Ana Popescu');
      await page.evaluate(() => window.dispatchEvent(new window.Event('beforeprint')));
      await page.emulateMedia({ media: 'print' });
      assert.equal(
        await page.locator('#history-title').textContent(),
        'Istoricul rulărilor: Ana Popescu',
      );
      for (const selector of ['.history-run', '.history-figure svg', '.history-steps li', 'h2'])
        assert.equal(await shownOn(page, selector), true, selector);
      for (const selector of [
        'button',
        '.console-window',
        '.console-title',
        '.help',
        '.page-intro',
        '.choices',
        '.history-tools',
        '.history-owner',
        '#side-panel',
        '#pasi',
      ])
        assert.equal(await shownOn(page, selector), false, selector);
      // Each run once, each with its figure drawn again from what was kept, as the panel drew it.
      const figures = await page.evaluate(() =>
        [...document.querySelectorAll('.history-run')].map((item) => [
          item.querySelectorAll('.history-figure svg').length,
          item.querySelector('.history-figure svg')?.getAttribute('aria-label'),
          item.querySelector('.history-figure svg') instanceof window.SVGSVGElement,
        ]),
      );
      assert.equal(figures.length, 2);
      assert.deepEqual(figures[1], [1, panelFigure, true]);
      assert.equal(figures[0][0], 1);
      const colours = await seen(page);
      assert.ok(colours.length > 0);
      assert.deepEqual(
        colours.filter((c) => c.color !== 'rgb(0, 0, 0)' || c.background !== 'rgb(255, 255, 255)'),
        [],
      );
    });
  });

  test('runs go on from one page to the next: five runs fill the pages they need', async () => {
    await withPage(async (page) => {
      for (const keys of [
        '6\n1\n-3\n2\n',
        '1\n3\n4\n5\n',
        '5\n10\n',
        '9\n3\n4\n',
        '22\n3\n2\n-7\n5\n',
      ]) {
        await typeText(page, keys);
        await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
        await closeWindow(page);
        await newRun(page);
      }
      await page.evaluate(() => window.dispatchEvent(new window.Event('beforeprint')));
      await page.emulateMedia({ media: 'print' });
      // The height of what is printed, in CSS pixels, at the width of an A4 page's text.
      const A4 = { width: 210, height: 297, margin: 12 }; // millimetres
      const mm = 96 / 25.4;
      await page.setViewportSize({
        width: Math.round((A4.width - 2 * A4.margin) * mm),
        height: 800,
      });
      const height = await page.evaluate(() => document.documentElement.scrollHeight);
      const pageHeight = (A4.height - 2 * A4.margin) * mm;
      const pdf = await page.pdf({
        format: 'A4',
        margin: { top: '12mm', bottom: '12mm', left: '12mm', right: '12mm' },
      });
      const pages = pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g).length;
      // At most one page more than the height printed takes: no page left nearly empty by a run
      // that went whole to the next.
      assert.ok(pages <= Math.ceil(height / pageHeight) + 1, `${pages} pages for ${height} px`);
      assert.ok(pages < 5, `${pages} pages`);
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
        await page.locator('.history-copy-status').filter({ hasText: 'copiat' }).waitFor();
        assert.equal(await page.locator('.history-link').inputValue(), link);
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
        // A page on disk says that its link works on this computer only.
        assert.equal(
          await page.locator('.history-link-note').textContent(),
          'Linkul deschide pagina de pe acest calculator; pe alt calculator nu merge. Acolo ' +
            'folosiți răspunsurile ca text, într-un fișier.',
        );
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

  test('"Copiază răspunsurile" gives the answers as the lines of a file, which the terminal program reads alike; a served page says nothing of this computer', async () => {
    const lines = ['6', '1', '-3', '2'];
    const piped = spawnSync(programPath, [], { input: lines.map((l) => `${l}\n`).join('') });
    const server = http.createServer((request, response) => {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      response.end(fs.readFileSync(pagePath));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'exercitii-answers-'));
    try {
      const base = `http://127.0.0.1:${server.address().port}/exercitii.html`;
      const opened = await openAt(base, { permissions: ['clipboard-read', 'clipboard-write'] });
      const { page } = opened;
      try {
        await typeText(page, lines.map((l) => `${l}\n`).join(''));
        await page
          .getByRole('button', { name: 'Copiază răspunsurile rulării 1, câte unul pe rând' })
          .click();
        await page
          .locator('.history-share-answers .history-copy-status')
          .filter({ hasText: 'copiate' })
          .waitFor();
        const text = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(text, '6\n1\n-3\n2\n');
        assert.equal(await page.locator('.history-answers').inputValue(), text);
        // The file they make, piped into the terminal program, gives what these lines give.
        const file = path.join(dir, 'raspunsuri.txt');
        fs.writeFileSync(file, text);
        const run = spawnSync(programPath, [], { input: fs.readFileSync(file) });
        assert.deepEqual(run.stdout, piped.stdout);
        await page.getByRole('button', { name: 'Copiază linkul rulării 1' }).click();
        assert.equal(
          await page.locator('.history-link').inputValue(),
          `${base}#raspunsuri=6,1,-3,2`,
        );
        assert.equal(await page.locator('.history-link-note').count(), 0);
        assert.deepEqual(opened.errors, []);
      } finally {
        await opened.context.close();
      }
    } finally {
      server.close();
      fs.rmSync(dir, { recursive: true, force: true });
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
