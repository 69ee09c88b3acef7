// Prepared answers in the page, as a teacher gives them at a terminal with `exercitii <
// answers.txt`: pasted (50000 and 500000 lines, with progress while they are typed), too large
// and refused with a message, dropped on the window as a file or chosen with a button; the time
// of 100000 pasted numbers; and text copied from the window.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import {
  outputDir,
  pagePath,
  programPath,
  screenOf,
  screenRows,
  selectedWindowText,
  settle,
  terminalRun,
  sharedBrowser,
} from './harness.mjs';

const shared = sharedBrowser();
const withPage = shared.withPage;

// Choice 20 with `n` numbers and the 0 after them, as lines of text.
function meanAnswers(n) {
  const numbers = Array.from({ length: n }, (_, i) => String((i % 97) + 1));
  return ['20', String(n), ...numbers, '0'];
}
const text = (lines) => lines.map((l) => `${l}\n`).join('');

// The last three rows of the window for `lines` of choice 20: the prompts of the last two
// numbers with their echo, and the answer as the terminal program writes it for the same input
// piped in whole.
function lastRows(lines) {
  const run = spawnSync(programPath, [], { input: text(lines), maxBuffer: 1 << 28 });
  const out = run.stdout.toString('latin1');
  const numbers = lines.slice(2, -1);
  return [`a=${numbers.at(-2)}`, `a=${numbers.at(-1)}`, out.slice(out.lastIndexOf('Ma='))];
}

// Pastes `text` into the window as the browser does, and gives the time of the paste.
function paste(page, pasted) {
  return page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    const at = performance.now();
    document
      .querySelector('.console-screen')
      .dispatchEvent(
        new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
      );
    return at;
  }, pasted);
}

// Notes, from now on, the first progress of a paste that the page shows. An observer sees it
// even when it is shown only between two slices, too briefly for a poll from here to catch.
async function watchProgress(page) {
  await page.evaluate(() => {
    const p = document.querySelector('.console-progress');
    window.seenProgress = null;
    new MutationObserver(() => {
      if (!p.hidden && window.seenProgress === null) window.seenProgress = p.textContent;
    }).observe(p, { attributes: true, childList: true, characterData: true, subtree: true });
  });
}

// Waits until the paste has been typed whole, and gives the first progress shown meanwhile
// (watchProgress must have been called before the paste).
async function typedWhole(page) {
  while (!(await page.evaluate(() => ExercitiiPage.settled()))) {
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
  return page.evaluate(() => window.seenProgress);
}

// Notes, from now on, the times at which the figure is drawn.
async function watchFigure(page) {
  await page.evaluate(() => {
    window.figureDrawn = [];
    new MutationObserver((records) => {
      const at = performance.now();
      records.forEach(() => window.figureDrawn.push(at));
    }).observe(document.querySelector('#side-panel .figure-holder'), { childList: true });
  });
}

describe('a long paste', () => {
  for (const n of [50000, 500000]) {
    test(`${n} lines of answers are typed, with progress, and answered as at a terminal`, async () => {
      const lines = meanAnswers(n);
      await withPage(async (page) => {
        await watchProgress(page);
        await watchFigure(page);
        const pastedAt = await paste(page, text(lines));
        const progress = await typedWhole(page);
        assert.match(progress, /^ Se scrie textul lipit: \d+ din \d+ (de )?rânduri\.$/);
        const rows = lastRows(lines);
        assert.deepEqual((await screenRows(page)).slice(-3), rows);
        // The figure shows the first numbers, says so, and keeps the answer.
        await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
        const figure = await page.evaluate(() =>
          ['.partial-note', '.final-mean'].map(
            (c) => document.querySelector(`#side-panel ${c}`)?.textContent,
          ),
        );
        assert.deepEqual(figure, [`figura arată primele 2000 din ${n} de numere citite`, rows[2]]);
        assert.equal(await page.locator('.console-progress').isHidden(), true);
        // While the paste is typed the figure is drawn at most once a second from its start, and
        // once more when it has been typed whole.
        const [drawn, answeredAt] = await page.evaluate(() => [
          window.figureDrawn,
          ExercitiiPage.current.drawnAt,
        ]);
        const whileTyped = drawn.filter((t) => t < answeredAt);
        assert.ok(drawn.length >= 1, 'the figure is drawn');
        assert.ok(
          whileTyped.length <= Math.floor((answeredAt - pastedAt) / 1000),
          `${whileTyped.length} drawings in the ${(answeredAt - pastedAt).toFixed(0)} ms of the paste`,
        );
      });
    });
  }

  test('a paste too large to keep is refused whole, with a message, and the run goes on', async () => {
    await withPage(async (page) => {
      const rows = await screenRows(page);
      await paste(page, '7\n'.repeat(5000001));
      await settle(page);
      assert.deepEqual(await screenRows(page), rows);
      const message = await page.locator('.console-refusal').textContent();
      assert.equal(
        message,
        'Textul nu a fost scris: are 10000002 caractere, iar fereastra primește cel mult ' +
          '10000000 de caractere deodată (cu tot ce așteaptă să fie scris).',
      );
      assert.equal(await page.locator('.console-refusal').getAttribute('role'), 'alert');
      // A paste that fits is typed, and the message goes.
      await paste(page, '7\n2\n-3\n');
      await settle(page);
      assert.deepEqual((await screenRows(page)).slice(-3), ['a=2', 'b=-3', 'x=1.5']);
      assert.equal(await page.locator('.console-refusal').textContent(), '');
    });
  });
});

describe('speed of a paste', () => {
  test('100000 pasted numbers answer within a second of the paste, with the figure drawn', async () => {
    const lines = meanAnswers(100000);
    await withPage(async (page) => {
      const pastedAt = await paste(page, text(lines));
      await typedWhole(page);
      await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
      const [answered, figure] = await page.evaluate(() => [
        ExercitiiPage.current.drawnAt,
        document.querySelector('#side-panel .final-mean')?.textContent,
      ]);
      const ms = answered - pastedAt;
      const rows = await screenRows(page);
      assert.equal(figure, rows.at(-1).slice(rows.at(-1).lastIndexOf('Ma=')));
      const line = `paste of 100000 numbers (choice 20): answered ${ms.toFixed(0)} ms after the paste`;
      console.log(line);
      fs.appendFileSync(path.join(outputDir, 'speed.txt'), `${line}\n`);
      // The time is in speed.txt; twice the second it should take on a busy machine is wrong.
      assert.ok(ms < 2000, line);
    });
  });
});

// 100000 pasted numbers in this page and in the previous one where EXERCITII_PREVIOUS_PAGE names it
// (a page built from an earlier commit), in turns, at full speed and with Chromium's processor
// throttled 6 times: the medians go to speed.txt, and this page's may be at most MARGIN times the
// previous one's (the medians of one machine vary by some percent from run to run). Without a
// previous page, the test above.
describe('speed of a paste beside the previous page', () => {
  const previous = process.env.EXERCITII_PREVIOUS_PAGE;
  const previousName = process.env.EXERCITII_PREVIOUS_NAME || 'the previous page';
  const TURNS = Number(process.env.EXERCITII_TURNS || 5);
  const MARGIN = 1.1;
  const median = (values) => values.slice().sort((p, q) => p - q)[Math.floor(values.length / 2)];

  // The time from the paste to the answer in the page `file`, at `rate` times less processor.
  async function pasteTime(file, rate) {
    const context = await shared.browser.newContext({ viewport: { width: 1100, height: 800 } });
    try {
      const page = await context.newPage();
      if (rate > 1) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      }
      await page.goto(new URL(`file://${path.resolve(file)}`).href);
      await page.waitForFunction(
        () => typeof ExercitiiPage !== 'undefined' && ExercitiiPage.current?.shownAt !== undefined,
      );
      const pastedAt = await paste(page, text(meanAnswers(100000)));
      await typedWhole(page);
      await page.waitForFunction(() => !ExercitiiFigurePanel.pending, null, { timeout: 120000 });
      return (await page.evaluate(() => ExercitiiPage.current.drawnAt)) - pastedAt;
    } finally {
      await context.close();
    }
  }

  test(
    'this page and the previous one, in turns, at full speed and throttled 6 times',
    { skip: previous ? false : 'no EXERCITII_PREVIOUS_PAGE to compare with' },
    async () => {
      const pages = [pagePath, previous];
      const said = [];
      const medians = [];
      for (const rate of [1, 6]) {
        const times = pages.map(() => []);
        for (let turn = 0; turn < TURNS; turn += 1)
          for (const [i, file] of pages.entries()) times[i].push(await pasteTime(file, rate));
        medians.push(times.map(median));
        said.push(
          `${rate === 1 ? 'at full speed' : `throttled ${rate}x`}: this page ` +
            `${median(times[0]).toFixed(0)} ms, ${previousName} ${median(times[1]).toFixed(0)} ms`,
        );
      }
      const line = `paste of 100000 numbers (choice 20), median of ${TURNS}: ${said.join('; ')}`;
      console.log(line);
      fs.appendFileSync(path.join(outputDir, 'speed.txt'), `${line}\n`);
      for (const [mine, theirs] of medians) assert.ok(mine <= MARGIN * theirs, line);
    },
  );
});

describe('a file of answers', () => {
  const lines = ['20', '3', '4', '6', '8'];

  test('dropped on the window, it is typed as if pasted', async () => {
    const native = await terminalRun(lines);
    await withPage(async (page) => {
      await page.evaluate((t) => {
        const data = new DataTransfer();
        data.items.add(new File([t], 'raspunsuri.txt', { type: 'text/plain' }));
        const frame = document.querySelector('.console-window');
        for (const type of ['dragenter', 'dragover', 'drop']) {
          frame.dispatchEvent(
            new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }),
          );
        }
      }, text(lines));
      await page.waitForFunction(() => document.title.startsWith('(Inactive'));
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
    });
  });

  test('chosen with the button, it is typed as if pasted', async () => {
    const native = await terminalRun(lines);
    await withPage(async (page) => {
      const [chooser] = await Promise.all([
        page.waitForEvent('filechooser'),
        page.getByRole('button', { name: 'Alege un fișier cu răspunsuri' }).click(),
      ]);
      await chooser.setFiles({
        name: 'raspunsuri.txt',
        mimeType: 'text/plain',
        buffer: Buffer.from(text(lines)),
      });
      await page.waitForFunction(() => document.title.startsWith('(Inactive'));
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
    });
  });
});

// Drags `files` ({ name, type, text }) or `text` over the element `target` of the page and drops
// them there, as the browser does; gives whether the window was marked while they were over the
// page, whether the page took the drop (so that the browser did not open it), and whether the
// mark went after it. Several drops given as a list follow one another at once.
function drop(page, target, drops) {
  return page
    .evaluate(
      ({ target, drops }) =>
        drops.map(({ files = [], text = null }) => {
          const data = new DataTransfer();
          for (const f of files) data.items.add(new File([f.text], f.name, { type: f.type }));
          if (text !== null) data.setData('text/plain', text);
          const element = document.querySelector(target);
          const send = (type) =>
            element.dispatchEvent(
              new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }),
            );
          send('dragenter');
          send('dragover');
          const frame = document.querySelector('.console-window');
          const marked = frame ? frame.classList.contains('drop-target') : null;
          const taken = !send('drop');
          return { marked, taken, after: frame ? frame.classList.contains('drop-target') : null };
        }),
      { target, drops: Array.isArray(drops) ? drops : [drops] },
    )
    .then((seen) => (Array.isArray(drops) ? seen : seen[0]));
}

const textFile = (name, text) => ({ name, type: 'text/plain', text });

describe('a drop anywhere on the page', () => {
  test('a file dropped beside the window is typed into it; the window is marked meanwhile', async () => {
    const lines = ['20', '3', '4', '6', '8'];
    const native = await terminalRun(lines);
    await withPage(async (page) => {
      for (const target of ['.page-header', '#history']) {
        if (target === '#history') {
          await page.getByRole('button', { name: 'Închide fereastra' }).click();
          await page.getByRole('button', { name: 'Rulare nouă' }).click();
          await page.waitForFunction(() => ExercitiiPage.current?.shownAt !== undefined);
        }
        const seen = await drop(page, target, { files: [textFile('raspunsuri.txt', text(lines))] });
        assert.deepEqual(seen, { marked: true, taken: true, after: false }, target);
        await page.waitForFunction(() => document.title.startsWith('(Inactive'));
        assert.deepEqual(await screenRows(page), screenOf(native.transcript), target);
      }
    });
  });

  test('a last line without a line break is sent all the same', async () => {
    const lines = ['20', '3', '4', '6', '8'];
    const native = await terminalRun(lines);
    await withPage(async (page) => {
      await drop(page, '.console-window', {
        files: [textFile('raspunsuri.txt', lines.join('\n'))],
      });
      await page.waitForFunction(() => document.title.startsWith('(Inactive'));
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
    });
  });

  test('text dropped beside the window is typed as it stands', async () => {
    const native = await terminalRun(['7', '2', '-3']);
    await withPage(async (page) => {
      const seen = await drop(page, '.help', { text: '7\n2\n-3\n' });
      assert.equal(seen.taken, true);
      await settle(page);
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
    });
  });

  test('of two files dropped at once the first is typed, and the second refused with a message', async () => {
    const native = await terminalRun(['7', '2', '-3']);
    await withPage(async (page) => {
      await drop(page, '.page-header', {
        files: [textFile('a.txt', '7\n2\n-3\n'), textFile('b.txt', '9\n3\n4\n')],
      });
      await page.waitForFunction(() => document.title.startsWith('(Inactive'));
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
      assert.equal(
        await page.locator('.console-refusal').textContent(),
        'S-a scris doar primul fișier, a.txt; celălalt nu a fost scris. Trageți fișierele pe rând.',
      );
    });
  });

  test('a file dropped while another is being typed waits for it, and the page says so', async () => {
    const native = await terminalRun(['7', '2', '-3']);
    await withPage(async (page) => {
      await drop(page, '.page-header', [
        { files: [textFile('a.txt', '7\n2\n')] },
        { files: [textFile('b.txt', '-3\n')] },
      ]);
      assert.equal(
        await page.locator('.console-notice').textContent(),
        'Fișierul b.txt se scrie după cel dinaintea lui.',
      );
      await page.waitForFunction(() => document.title.startsWith('(Inactive'));
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
    });
  });

  test('a file that is not text is refused with a message, and nothing is typed', async () => {
    await withPage(async (page) => {
      const rows = await screenRows(page);
      await drop(page, '.console-window', {
        files: [{ name: 'poza.png', type: 'image/png', text: '\u0089PNG\r\n\u001a\n\u0000' }],
      });
      await page.locator('.console-refusal').filter({ hasText: 'poza.png' }).waitFor();
      assert.equal(
        await page.locator('.console-refusal').textContent(),
        'Fișierul poza.png nu a fost scris: nu este un fișier de text.',
      );
      await settle(page);
      assert.deepEqual(await screenRows(page), rows);
    });
  });

  test('with no run waiting, a drop is refused with a message, and the page stays', async () => {
    await withPage(async (page) => {
      await page.getByRole('button', { name: 'Închide fereastra' }).click();
      const seen = await drop(page, '.page-header', { files: [textFile('a.txt', '7\n')] });
      assert.deepEqual(seen, { marked: null, taken: true, after: null });
      assert.equal(
        await page.locator('#page-message').textContent(),
        'Fișierul nu a fost scris: nicio rulare nu așteaptă răspunsuri. Apăsați „Rulare nouă”.',
      );
      assert.equal(page.url(), await page.evaluate(() => window.location.href));
    });
  });
});

describe('copying', () => {
  test('text copied from the window keeps each row without the blanks after it', async () => {
    const native = await terminalRun(['7', '2', '-3']);
    await withPage(async (page) => {
      await page.keyboard.type('7\n2\n-3\n');
      await settle(page);
      const copied = await selectedWindowText(page);
      const rows = copied.split('\n').slice(0, 25);
      assert.deepEqual(rows, screenOf(native.transcript));
      assert.ok(rows.every((r) => !r.endsWith(' ')));
    });
  });
});
