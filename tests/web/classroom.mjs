// The page in a classroom, in every browser engine the page is tested in (engines.mjs): the window
// and its controls where the student looks after each way a run ends, on a desktop, a phone and
// at 200 % zoom, in both colour schemes, and the prompt in view while typing; the page's messages
// and a link's answers used once; a history that survives a reload during a run, a damaged
// store, two tabs of one page and a clear in one of them, kept apart for two copies of the page,
// and never put into the page as markup; the clear control's own question; and controls a finger
// can hit on a phone. The positions measured go to positions.txt beside the page.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import {
  outputDir,
  pagePath,
  pageUrl,
  screenOf,
  screenRows,
  settle,
  terminalRun,
} from './harness.mjs';

const desktop = { viewport: { width: 1280, height: 800 } };
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
// 200 % zoom of a 1280 by 800 window: half as many CSS pixels, each two device pixels.
const zoomed = { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 };

const typed = async (page, text) => {
  await page.front();
  await page.keyboard.type(text);
  await settle(page);
};
// Enter pressed in the window of `page`, as its keyboard hands it to the window, which a page
// that is not in front takes too.
const enter = (page) =>
  page.evaluate(() =>
    document
      .querySelector('.console-keys')
      .dispatchEvent(
        new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }),
      ),
  );
// The window of the run over closed, and a new run, in `page`.
async function nextRun(page) {
  await page.front();
  await page.click('.console-close');
  await page.click('#new-run');
  await menuOfNewRun(page);
}
const noticeShown = (page) =>
  page.waitForFunction(() => !document.querySelector('#run-notice').hidden);
const menuOfNewRun = (page) =>
  page.waitForFunction(
    () =>
      ExercitiiPage.current &&
      !ExercitiiPage.current.over &&
      document.querySelectorAll('.console-row')[24]?.textContent.startsWith('Ce doriti?='),
  );
const runs = (page) => page.evaluate(() => ExercitiiHistory.runs);

// Where the parts of the work area are on the screen, once the page has drawn its next frame: the
// top and bottom of each box that is shown, in CSS pixels, with the height of what the screen
// shows and what has the focus.
function layout(page) {
  return page.evaluate(async () => {
    // After the next frame, where the window brings its cursor's row into view.
    for (let i = 0; i < 2; i += 1) await new Promise((resolve) => requestAnimationFrame(resolve));
    const box = (e) => {
      if (!e || e.getClientRects().length === 0) return null;
      const r = e.getBoundingClientRect();
      return { top: r.top, bottom: r.bottom, left: r.left, right: r.right };
    };
    const run = ExercitiiPage.current;
    const frame = document.querySelector('.console-window:not([hidden])');
    return {
      height: window.innerHeight,
      area: box(document.getElementById('console-area')),
      // The window with what goes with it: on a touch screen, the hint above it.
      place: box(frame && frame.closest('.console-place')),
      window: box(frame),
      prompt: frame && run ? box(run.window.rows[run.window.cursorRow]) : null,
      notice: box(document.querySelector('#run-notice:not([hidden])')),
      steps: box(document.querySelector('#pasi:not([hidden])')),
      figure: box(document.querySelector('#side-panel:not([hidden])')),
      focus: document.activeElement.id || document.activeElement.className,
    };
  });
}

const inView = (b, height) => b.top >= 0 && b.bottom <= height;
const px = (v) => (v === undefined || v === null ? '-' : Math.round(v));

// The ways a run ends, each with the keys that end it and what follows (an OK, a close).
const endings = [
  ['the normal end', '6\n1\n-3\n2\n', null],
  ['a real fault', '16\n0\n1\n1\n', 'ok'],
  ['the integer divide fault', '18\n7\n0\n', null],
  ['a close during the run', '7\n2\n', 'close'],
];

const screens = [
  ['a desktop', desktop],
  ['a phone', phone],
  ['200 % zoom', zoomed],
  ['a desktop in the dark scheme', { ...desktop, colorScheme: 'dark' }],
  ['a phone in the dark scheme', { ...phone, colorScheme: 'dark' }],
];

function note(engine, line) {
  fs.appendFileSync(path.join(outputDir, 'positions.txt'), `${engine}: ${line}\n`);
}

// After each way a run ends, the window (or the notice and "Rulare nouă" in its place) stands at
// the top of the work area, in view, and so does the next run's window with its prompt; beside
// it (on a phone right under it) the steps of the solution.
async function endsInView(page, screenName, options, [ending, keys, then]) {
  await typed(page, keys);
  if (then === 'ok') {
    await page.waitForFunction(() => document.querySelector('dialog.error-box[open]') !== null);
    await page.click('dialog.error-box[open] .error-box-ok');
  } else if (then === 'close') {
    await page.click('.console-close');
  }
  const wide = options.viewport.width >= 1000;
  const after = await layout(page);
  if (ending === 'the normal end') {
    assert.ok(Math.abs(after.place.top - after.area.top) < 1, JSON.stringify(after));
    // The window whole where it fits, otherwise its last row, the answer.
    if (after.window.bottom - after.window.top <= after.height)
      assert.ok(inView(after.window, after.height), JSON.stringify(after));
    else assert.ok(inView(after.prompt, after.height), JSON.stringify(after));
  } else {
    await noticeShown(page);
    Object.assign(after, await layout(page));
    assert.equal(after.focus, 'new-run');
    assert.ok(Math.abs(after.notice.top - after.area.top) < 1, JSON.stringify(after));
    assert.ok(inView(after.notice, after.height), JSON.stringify(after));
  }
  if (after.steps) {
    const place = after.window || after.notice;
    if (wide) {
      // Beside the window, from the top of the work area.
      assert.ok(after.steps.left >= place.right, JSON.stringify(after));
      assert.ok(after.steps.top < after.height, JSON.stringify(after));
    } else {
      // Right under the window's place, after the figure where there is one.
      const above = after.figure || after.area;
      assert.ok(
        after.steps.top >= above.bottom && after.steps.top - above.bottom < 40,
        JSON.stringify(after),
      );
    }
  }
  if (ending === 'the normal end') await page.click('.console-close');
  await page.click('#new-run');
  await menuOfNewRun(page);
  const next = await layout(page);
  assert.ok(Math.abs(next.place.top - next.area.top) < 1, JSON.stringify(next));
  assert.ok(inView(next.prompt, next.height), JSON.stringify(next));
  if (next.window.bottom - next.window.top <= next.height)
    assert.ok(inView(next.window, next.height), JSON.stringify(next));
  note(
    page.engine,
    `${screenName}, after ${ending}: ` +
      (after.window
        ? `window top ${px(after.window.top)}, prompt row top ${px(after.prompt.top)}`
        : `notice top ${px(after.notice.top)}`) +
      `; after Rulare nouă: window top ${px(next.window.top)}, prompt row top ${px(next.prompt.top)}` +
      ` (screen ${after.height} high)`,
  );
}

const placeTests = [];
for (const [screenName, options] of screens) {
  const dark = Boolean(options.colorScheme);
  for (const end of dark ? endings.slice(1, 2) : endings) {
    placeTests.push({
      name: `on ${screenName}, after ${end[0]} and after "Rulare nouă"`,
      needs: dark ? ['colorScheme'] : [],
      run: (withPage) => withPage((page) => endsInView(page, screenName, options, end), options),
    });
  }
}

// Two copies of the page in folders of their own, under a temporary folder: their URLs, and a
// function that takes the folder away.
function twoCopies() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'exercitii-copies-'));
  const urls = ['clasa-a', 'clasa-b'].map((name) => {
    fs.mkdirSync(path.join(dir, name));
    const file = path.join(dir, name, 'exercitii.html');
    fs.copyFileSync(pagePath, file);
    return pathToFileURL(file).href;
  });
  return { urls, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

// A stored run of the page's own shape; `fields` change or add some.
const storedRun = (fields) => ({
  format: 1,
  at: '2027-01-03T10:00:00.000Z',
  number: 1,
  exercise: { choice: 9, line: 'Pt aflarea max dintre 2 nr' },
  rows: ['Ce doriti?=9', 'a=3', 'b=4', '4'],
  omitted: null,
  ending: 'Rularea s-a încheiat normal (starea 0).',
  answers: { lines: ['9', '3', '4'], more: 0, end: null },
  ...fields,
});

// Writes `entries` ({ key suffix: value }, a value not a string given as JSON) under the page's
// keys, and reloads.
async function stored(page, entries, other = {}) {
  await page.evaluate(
    ({ entries, other }) => {
      for (const [suffix, value] of Object.entries(entries))
        localStorage.setItem(
          `${ExercitiiHistory.KEY} rulare ${suffix}`,
          typeof value === 'string' ? value : JSON.stringify(value),
        );
      for (const [key, value] of Object.entries(other)) localStorage.setItem(key, value);
    },
    { entries, other },
  );
  await page.open(pageUrl);
  await page.waitForFunction(() =>
    document.querySelector('.history-run, .history-empty:not([hidden])'),
  );
}

const headings = (page) =>
  page.evaluate(() => [...document.querySelectorAll('.history-run h3')].map((h) => h.textContent));

export const classroomScenarios = [
  { name: 'the window where the student looks', tests: placeTests },
  {
    name: 'the prompt in view while typing',
    tests: [
      {
        name: 'at 200 % zoom the row of the prompt stays on the screen after each line typed',
        run: (withPage) =>
          withPage(async (page) => {
            for (const line of ['22', '5', '3', '-7', '5', '1', '2']) {
              await typed(page, `${line}\n`);
              const seen = await layout(page);
              assert.ok(inView(seen.prompt, seen.height), `${line}: ${JSON.stringify(seen)}`);
            }
          }, zoomed),
      },
    ],
  },
  {
    name: 'messages and links belong to their run',
    tests: [
      {
        name: 'a refused link says so in the first run, and the next run takes the message away',
        run: (withPage) =>
          withPage(async (page) => {
            await page.open(`${pageUrl}#raspunsuri=6,%zz`);
            const message = () =>
              page.evaluate(() => {
                const m = document.getElementById('page-message');
                return m.hidden ? null : m.textContent;
              });
            assert.match(await message(), /^Linkul nu a fost folosit/);
            // The address no longer carries it.
            assert.equal(await page.evaluate(() => window.location.hash), '');
            await typed(page, '9\n3\n4\n');
            assert.match(await message(), /^Linkul nu a fost folosit/);
            await page.click('.console-close');
            await page.click('#new-run');
            await menuOfNewRun(page);
            assert.equal(await message(), null);
          }),
      },
      {
        name: 'a link types its answers once: the address is cleaned, and a reload starts afresh',
        run: (withPage) =>
          withPage(async (page) => {
            await page.open(`${pageUrl}#raspunsuri=9,3,4`);
            await page.waitForFunction(() => ExercitiiHistory.runs.length === 1);
            assert.equal(await page.evaluate(() => window.location.href), pageUrl);
            await page.open(await page.evaluate(() => window.location.href));
            await settle(page);
            assert.equal((await runs(page)).length, 1);
            assert.equal(await page.evaluate(() => ExercitiiPage.current.chosen), false);
            assert.equal(
              await page.evaluate(() => document.getElementById('page-message').hidden),
              true,
            );
          }),
      },
      {
        name: 'a run ended with Ctrl+Z replays from its link, the end of the input included',
        run: async (withPage) => {
          const native = await terminalRun(['6', '1']);
          await withPage(async (page) => {
            await typed(page, '6\n1\n');
            await page.keyboard.press('Control+z');
            await settle(page);
            const rows = await screenRows(page);
            assert.deepEqual(rows, screenOf(native.transcript));
            // The link of its entry in the history, shown beside its control.
            await page.waitForFunction(() => document.querySelector('.history-run .history-copy'));
            await page.click('.history-run .history-copy');
            await page.waitForFunction(() => document.querySelector('.history-link').value !== '');
            const link = await page.evaluate(() => document.querySelector('.history-link').value);
            assert.equal(link, `${pageUrl}#raspunsuri=6,1&sfarsit=`);
            await page.open(link);
            await page.waitForFunction(() => document.title.startsWith('(Inactive'));
            assert.deepEqual(await screenRows(page), rows);
            assert.equal(
              await page.evaluate(() => document.getElementById('page-message').textContent),
              'Răspunsurile din link (2 răspunsuri, apoi sfârșitul intrării) au fost scrise ' +
                'într-o rulare nouă.',
            );
          });
        },
      },
    ],
  },
  {
    name: 'a history that is never lost',
    tests: [
      {
        name: 'a run cut by a reload while it waits for an answer is kept',
        run: (withPage) =>
          withPage(async (page) => {
            await typed(page, '7\n2\n');
            await page.open(pageUrl);
            await page.waitForFunction(() => ExercitiiHistory.runs.length === 1);
            const [run] = await runs(page);
            assert.deepEqual(run.rows, ['Ce doriti?=7', 'a=2', 'b=']);
            assert.equal(
              run.ending,
              'Pagina a fost reîncărcată sau închisă în timpul rulării; programul a fost oprit.',
            );
            // A reload of a fresh menu, with nothing typed, keeps nothing more.
            await page.open(pageUrl);
            assert.equal((await runs(page)).length, 1);
          }),
      },
      {
        name: 'each stored entry is checked on its own: the bad ones are skipped and left, the others kept and numbered again',
        run: (withPage) =>
          withPage(async (page) => {
            // An earlier page's history without its count, and a megabyte more, under its key.
            const foreign = JSON.stringify({
              runs: [{ number: 1, at: 'x', rows: ['Ce doriti?=9'] }],
              rest: 'x'.repeat(1000000),
            });
            await stored(
              page,
              {
                a: storedRun({ number: undefined }),
                b: storedRun({ at: '2027-01-03T10:05:00.000Z', number: 'x' }),
                c: storedRun({ at: '2027-01-03T10:06:00.000Z', number: 1 }),
                bad1: 'not json',
                bad2: storedRun({ at: 'ieri' }),
                bad3: storedRun({ rows: 'Ce doriti?=9' }),
                bad4: storedRun({ format: 2 }),
                bad5: '{"runs": []}',
              },
              { 'exercitii.istoric': foreign },
            );
            assert.deepEqual(
              (await headings(page)).map((h) => h.replace(/, \d\d\.\d\d\.\d{4}, \d\d:\d\d:.*/, '')),
              ['Rularea 3', 'Rularea 2', 'Rularea 1'],
            );
            // The next run takes the next number, and writes over none of them.
            await typed(page, '9\n5\n2\n');
            await page.open(pageUrl);
            await page.waitForFunction(() => ExercitiiHistory.runs.length === 4);
            assert.deepEqual(
              (await runs(page)).map((r) => [r.number, r.rows.at(-1)]),
              [
                [1, '4'],
                [2, '4'],
                [3, '4'],
                [4, '5'],
              ],
            );
            const left = await page.evaluate(
              (key) => [
                localStorage.getItem('exercitii.istoric').length,
                localStorage.getItem(`${key} rulare bad1`),
                localStorage.getItem(`${key} rulare bad5`),
                JSON.parse(localStorage.getItem(`${key} rulare bad2`)).at,
              ],
              await page.evaluate(() => ExercitiiHistory.KEY),
            );
            assert.deepEqual(left, [foreign.length, 'not json', '{"runs": []}', 'ieri']);
          }),
      },
      {
        name: 'two tabs whose runs end within milliseconds both keep both runs',
        run: (withPage) =>
          withPage(async (page) => {
            const other = await page.another();
            try {
              for (let round = 1; round <= 5; round += 1) {
                await typed(page, '9\n3\n4');
                await typed(other, '9\n5\n2');
                await Promise.all([enter(page), enter(other)]);
                for (const tab of [page, other]) {
                  await tab.waitForFunction((n) => ExercitiiHistory.runs.length === n, 2 * round);
                  await tab.waitForFunction(
                    (n) => document.querySelectorAll('.history-run').length === n,
                    2 * round,
                  );
                  await nextRun(tab);
                }
              }
              const answers = (await runs(page)).map((r) => r.rows.at(-1)).sort();
              assert.deepEqual(answers, [...Array(5).fill('4'), ...Array(5).fill('5')]);
            } finally {
              await other.close();
            }
          }),
      },
      {
        name: 'a history cleared in one tab, by its control or by the browser, stays cleared in the other',
        run: (withPage) =>
          withPage(async (page) => {
            const other = await page.another();
            try {
              await typed(page, '9\n3\n4\n');
              await typed(other, '9\n5\n2\n');
              await page.waitForFunction(() => ExercitiiHistory.runs.length === 2);
              await page.front();
              await page.click('.history-clear');
              await page.click('.confirm-box-yes');
              await page.waitForFunction(() => ExercitiiHistory.runs.length === 0);
              await nextRun(other);
              await typed(other, '9\n1\n8\n');
              for (const tab of [page, other])
                await tab.waitForFunction(() => ExercitiiHistory.runs.length === 1);
              // The browser clears the page's storage, as "clear site data" does.
              await page.evaluate(() => localStorage.clear());
              await nextRun(other);
              await typed(other, '9\n7\n6\n');
              for (const tab of [page, other])
                await tab.waitForFunction(() => ExercitiiHistory.runs.length === 1);
              assert.deepEqual(
                (await runs(page)).map((r) => r.rows.at(-1)),
                ['7'],
              );
            } finally {
              await other.close();
            }
          }),
      },
      {
        name: 'two copies of the page, in two folders, keep two histories',
        run: (withPage) =>
          withPage(async (page) => {
            const copies = twoCopies();
            try {
              await page.open(copies.urls[0]);
              await typed(page, '9\n3\n4\n');
              const other = await page.another(copies.urls[1]);
              try {
                await typed(other, '9\n5\n2\n');
                assert.deepEqual(
                  (await runs(other)).map((r) => r.rows.at(-1)),
                  ['5'],
                );
              } finally {
                await other.close();
              }
              await page.open(copies.urls[0]);
              await page.waitForFunction(() => ExercitiiHistory.runs.length === 1);
              assert.deepEqual(
                (await runs(page)).map((r) => r.rows.at(-1)),
                ['4'],
              );
            } finally {
              copies.remove();
            }
          }),
      },
      {
        name: 'what is stored is put into the page as text, never as markup',
        run: (withPage) =>
          withPage(async (page) => {
            const markup = '<img src=x onerror="window.hacked=1"><b>x</b>';
            await stored(
              page,
              {
                a: storedRun({
                  rows: [`Ce doriti?=${markup}`],
                  ending: markup,
                  steps: [markup],
                  exercise: { choice: 9, line: markup },
                  answers: { lines: [markup], more: 0, end: null },
                }),
              },
              {
                [`${await page.evaluate(() => ExercitiiHistory.KEY)} nume`]: JSON.stringify(markup),
              },
            );
            const seen = await page.evaluate(() => ({
              elements: document.querySelectorAll('#history img, #history b').length,
              hacked: window.hacked === undefined ? null : window.hacked,
              title: document.getElementById('history-title').textContent,
              text: document.querySelector('.history-run').textContent,
            }));
            assert.equal(seen.elements, 0);
            assert.equal(seen.hacked, null);
            assert.equal(seen.title, `Istoricul rulărilor: ${markup}`);
            assert.equal(seen.text.split(markup).length - 1, 4);
          }),
      },
    ],
  },
  {
    name: 'the clear control',
    tests: [
      {
        name: 'asks in a dialog of the page: the focus goes into it and back, Escape keeps the history',
        run: (withPage) =>
          withPage(async (page) => {
            await typed(page, '9\n3\n4\n');
            await page.waitForFunction(
              () => document.querySelectorAll('.history-run').length === 1,
            );
            await page.evaluate(() => {
              window.asked = 0;
              window.confirm = () => {
                window.asked += 1;
                return true;
              };
            });
            await page.click('.history-clear');
            const open = () =>
              page.evaluate(() => {
                const box = document.querySelector('dialog.confirm-box[open]');
                return (
                  box && {
                    modal: box.matches(':modal'),
                    label: document.getElementById(box.getAttribute('aria-labelledby')).textContent,
                    focus: document.activeElement.className,
                    inside: box.contains(document.activeElement),
                  }
                );
              });
            assert.deepEqual(await open(), {
              modal: true,
              label: 'Ștergeți istoricul?',
              focus: 'confirm-box-no',
              inside: true,
            });
            await page.keyboard.press('Escape');
            await page.waitForFunction(() => !document.querySelector('dialog.confirm-box'));
            assert.equal(
              await page.evaluate(() => document.activeElement.className),
              'history-clear',
            );
            assert.equal((await runs(page)).length, 1);
            await page.click('.history-clear');
            await page.click('.confirm-box-no');
            assert.equal((await runs(page)).length, 1);
            await page.click('.history-clear');
            await page.click('.confirm-box-yes');
            await page.waitForFunction(() => ExercitiiHistory.runs.length === 0);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'history-title');
            assert.equal(await page.evaluate(() => window.asked), 0);
          }),
      },
    ],
  },
  {
    name: 'a phone',
    tests: [
      {
        name: 'every button, link and field a finger can hit is at least 44 by 44 pixels',
        needs: ['touch'],
        run: (withPage) =>
          withPage(async (page) => {
            await typed(page, '6\n1\n-3\n2\n');
            await page.waitForFunction(() => document.querySelector('.history-run .history-copy'));
            await page.waitForFunction(() => document.querySelector('#choices .choice'));
            const small = await page.evaluate(() =>
              // The window's field of keys, out of sight under its cursor, is not one.
              [...document.querySelectorAll('button, a[href], input:not([type="file"]), textarea')]
                .filter((e) => !e.classList.contains('console-keys'))
                .filter((e) => e.getClientRects().length > 0)
                .map((e) => {
                  const r = e.getBoundingClientRect();
                  return {
                    what: e.className || e.id || e.textContent.slice(0, 20),
                    width: r.width,
                    height: r.height,
                  };
                })
                .filter((b) => b.height < 44 || (b.width < 44 && b.what !== 'history-name')),
            );
            assert.deepEqual(small, []);
          }, phone),
      },
    ],
  },
];
