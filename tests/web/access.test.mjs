// The page for every student: a run from the menu to "Rulare nouă" with the keyboard alone,
// what a screen reader is given (the new text once and in order, the names of the window and the
// figure, the error box as an alert dialog), axe-core in the states of a run and with the clear
// control's question open, a phone's screen, the page's own text, and the notice after a fault.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

import { screenOf, screenRows, settle, terminalRun, typeText, sharedBrowser } from './harness.mjs';

const require = createRequire(import.meta.url);
const axePath = require.resolve('axe-core/axe.min.js');

const shared = sharedBrowser();
const withPage = shared.withPage;
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
// What the page says at the normal end of a run.
const ENDED = 'Programul s-a terminat. Închideți fereastra (×) pentru o rulare nouă.';

// What has the focus: its class, id or text.
const focused = (page) =>
  page.evaluate(() => {
    const e = document.activeElement;
    return e.id || e.className || e.textContent;
  });

async function menuShown(page) {
  await page.waitForFunction(() =>
    document.querySelectorAll('.console-row')[24]?.textContent.startsWith('Ce doriti?='),
  );
}

describe('keyboard only', () => {
  test('a run from the menu to "Rulare nouă" and the next run, without a mouse', async () => {
    const native = await terminalRun(['7', '2', '-3']);
    await withPage(async (page) => {
      assert.equal(await focused(page), 'console-keys');
      await typeText(page, '7\n');
      // Escape leaves the window for its close control and types nothing; Shift+Tab goes back.
      await page.keyboard.press('Escape');
      assert.equal(await focused(page), 'console-close');
      await page.keyboard.press('Shift+Tab');
      assert.equal(await focused(page), 'console-keys');
      // Tab leaves the window as Escape does, and types nothing; the console's tab byte is
      // typed with Ctrl+I, and Backspace deletes it.
      await page.keyboard.press('Tab');
      assert.equal(await focused(page), 'console-close');
      await page.keyboard.press('Shift+Tab');
      assert.equal(await focused(page), 'console-keys');
      await page.keyboard.press('Control+i');
      await settle(page);
      assert.equal((await screenRows(page)).at(-1), 'a=');
      // The tab byte moved the cursor to column 8.
      assert.match(
        await page.evaluate(() => document.querySelector('.console-cursor').style.left),
        /(^|\D)8ch\b/,
      );
      await page.keyboard.press('Backspace');
      await typeText(page, '2\n-3\n');
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
      // After the end: out of the window, through its controls, and back to its close control.
      await page.keyboard.press('Escape');
      assert.equal(await focused(page), 'console-close');
      const stops = [];
      for (let i = 0; i < 3; i += 1) {
        await page.keyboard.press('Tab');
        stops.push(await focused(page));
      }
      assert.deepEqual(stops, ['Ctrl+Z', 'Enter', 'Alege un fișier cu răspunsuri']);
      for (let i = 0; i < 3; i += 1) await page.keyboard.press('Shift+Tab');
      assert.equal(await focused(page), 'console-close');
      await page.keyboard.press('Enter');
      assert.equal(await page.locator('.console-window').count(), 0);
      assert.equal(await focused(page), 'new-run');
      await page.keyboard.press('Enter');
      await menuShown(page);
      await page.waitForFunction(() => document.activeElement.className === 'console-keys');
      await typeText(page, '9\n3\n4\n');
      assert.deepEqual((await screenRows(page)).slice(-3), ['a=3', 'b=4', '4']);
    });
  });

  test('the way out is shown beside the window', async () => {
    await withPage(async (page) => {
      const help = page.locator('.console-help');
      assert.ok(await help.isVisible());
      assert.match(await help.textContent(), /^Tab și Shift\+Tab trec de la fereastră .* Esc duce/);
      const described = await page.evaluate(() => {
        const keys = document.querySelector('.console-keys');
        return document.getElementById(keys.getAttribute('aria-describedby')).textContent;
      });
      assert.equal(described, await help.textContent());
    });
  });

  test('the error box: an alert dialog described by its text, closed only by OK', async () => {
    await withPage(async (page) => {
      await typeText(page, '16\n0\n1\n1\n');
      const box = page.locator('dialog.error-box[open]');
      await box.waitFor();
      assert.equal(await box.getAttribute('role'), 'alertdialog');
      const names = await box.evaluate((d) => ({
        label: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
        description: document.getElementById(d.getAttribute('aria-describedby')).textContent,
      }));
      assert.deepEqual(names, {
        label: 'exercitii.html',
        description: 'Floating Point: Divide by Zero',
      });
      assert.equal(await focused(page), 'error-box-ok');
      await page.keyboard.press('Escape');
      await page.keyboard.press('Tab');
      assert.equal(await box.count(), 1); // still open, the focus still inside it
      assert.equal(await focused(page), 'error-box-ok');
      await page.keyboard.press('Enter');
      await page.locator('#run-notice:not([hidden])').waitFor();
      assert.equal(await focused(page), 'new-run');
    });
  });
});

describe('screen readers', () => {
  test('the new text of the window is said once, in order, then the end; the rows are not live', async () => {
    const native = await terminalRun([]);
    const menu = screenOf(native.transcript).join('\n');
    await withPage(async (page) => {
      await typeText(page, '7\n2\n-3\n');
      const said = await page.evaluate(() =>
        [...document.querySelectorAll('#console-speech p')].map((p) => p.textContent),
      );
      assert.deepEqual(said, [menu, '7\na=', '2\nb=', '-3\nx=1.5', ENDED]);
      // The hint below the window says it too, in a live region of its own.
      assert.deepEqual(
        await page.evaluate(() => {
          const hint = document.querySelector('.console-hint');
          return [hint.getAttribute('role'), hint.hidden, hint.textContent];
        }),
        ['status', false, ENDED],
      );
      const live = await page.evaluate(() => {
        const region = document.getElementById('console-speech');
        const screen = document.querySelector('.console-screen');
        return {
          role: region.getAttribute('role'),
          label: region.getAttribute('aria-label'),
          screenLive: screen.closest('[aria-live], [role="log"]') !== null,
        };
      });
      assert.deepEqual(live, {
        role: 'log',
        label: 'Textul scris în fereastră',
        screenLive: false,
      });
    });
  });

  test('a long paste is said by how many lines it had and its last lines', async () => {
    await withPage(async (page) => {
      const lines = ['22', '100', ...Array.from({ length: 100 }, (_, i) => String(i))];
      await page.evaluate(
        (text) => {
          const data = new DataTransfer();
          data.setData('text/plain', text);
          document
            .querySelector('.console-screen')
            .dispatchEvent(
              new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
            );
        },
        lines.map((l) => `${l}\n`).join(''),
      );
      await settle(page);
      const [last, end] = await page.evaluate(() =>
        [...document.querySelectorAll('#console-speech p')].slice(-2).map((p) => p.textContent),
      );
      assert.equal(end, ENDED);
      assert.match(last, /^\(\d+ (de )?rânduri\) \.\.\. /);
      assert.ok(last.endsWith('98 99 '), last.slice(-40));
    });
  });

  test('the page, the window and the figure are named', async () => {
    await withPage(async (page) => {
      await typeText(page, '1\n3\n4\n5\n');
      await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
      const names = await page.evaluate(() => {
        const frame = document.querySelector('.console-window');
        return {
          heading: document.querySelector('h1').textContent,
          area: document.getElementById('console-area').getAttribute('aria-label'),
          window: document.getElementById(frame.getAttribute('aria-labelledby')).textContent,
          panel: document.getElementById('side-panel').getAttribute('aria-label'),
          figure: document.querySelector('#side-panel svg').getAttribute('aria-label'),
        };
      });
      assert.deepEqual(names, {
        heading: 'Exerciții de aritmetică, algebră și geometrie',
        area: 'Fereastra programului',
        window: await page.title(),
        panel: 'Figura exercițiului',
        figure:
          'Triunghiul cu laturile a, b, c (la scară). Laturile a=3, b=4, c=5 se închid într-un triunghi.',
      });
    });
  });
});

// axe-core, pinned in package.json, on the whole page: no serious or critical violation.
async function violations(page) {
  await page.addScriptTag({ path: axePath });
  return page.evaluate(async () =>
    (await axe.run(document)).violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
  );
}

describe('axe-core', () => {
  for (const [name, options] of [
    ['a wide screen', undefined],
    ['a phone', phone],
    ['a wide screen in the dark scheme', { colorScheme: 'dark' }],
    ['a phone in the dark scheme', { ...phone, colorScheme: 'dark' }],
  ]) {
    test(`no serious or critical violation in a run, at its end, with the box open and after a fault, on ${name}`, async () => {
      await withPage(async (page) => {
        await typeText(page, '6\n1\n');
        assert.deepEqual(await violations(page), [], 'in a run');
        await typeText(page, '-3\n2\n');
        assert.deepEqual(await violations(page), [], 'at the normal end');
        // The history's own question before it is emptied.
        await page.locator('.history-clear').click();
        await page.locator('dialog.confirm-box[open]').waitFor();
        assert.deepEqual(await violations(page), [], 'with the question of the clear control open');
        await page.keyboard.press('Escape');
      }, options);
      await withPage(async (page) => {
        await typeText(page, '16\n0\n1\n1\n');
        await page.locator('dialog.error-box[open]').waitFor();
        assert.deepEqual(await violations(page), [], 'with the box open');
        await page.keyboard.press('Enter');
        await page.locator('#run-notice:not([hidden])').waitFor();
        assert.deepEqual(await violations(page), [], 'after the fault');
      }, options);
    });
  }
});

describe('phone, 390 by 844', () => {
  test('the text is at least 12 CSS pixels, the window scrolls sideways and says so', async () => {
    await withPage(async (page) => {
      const sizes = await page.evaluate(() => {
        const visible = [...document.querySelectorAll('body *')].filter(
          (e) =>
            e.getClientRects().length > 0 &&
            !e.closest('svg, .visually-hidden') &&
            [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()),
        );
        return visible.map((e) => [
          e.className || e.tagName,
          parseFloat(getComputedStyle(e).fontSize),
        ]);
      });
      const small = sizes.filter(([, size]) => size < 12);
      assert.deepEqual(small, []);
      const row = await page.evaluate(() =>
        parseFloat(getComputedStyle(document.querySelector('.console-row')).fontSize),
      );
      assert.equal(row, 12);
      const scroll = await page.evaluate(() => {
        const s = document.querySelector('.console-screen');
        return { scrolls: s.scrollWidth > s.clientWidth, right: s.getBoundingClientRect().right };
      });
      assert.equal(scroll.scrolls, true);
      assert.ok(scroll.right <= 390, JSON.stringify(scroll));
      assert.ok(await page.locator('.console-turn-hint').isVisible());
      // Still 80 columns and 25 rows.
      assert.equal((await screenRows(page)).length, 25);
    }, phone);
  });

  test('Ctrl+Z and Enter as controls beside the window; the tap hint goes with the window', async () => {
    const native = await terminalRun(['10', '3', '2', '1', '5']);
    await withPage(async (page) => {
      assert.ok(await page.locator('.console-place .touch-hint').isVisible());
      await page.locator('.console-screen').tap();
      for (const text of ['10', '3', '2', '1', '5']) {
        await page.keyboard.insertText(text);
        await page.getByRole('button', { name: 'Enter: trimite rândul' }).tap();
        await settle(page);
      }
      await page.getByRole('button', { name: 'Ctrl+Z: sfârșitul intrării' }).tap();
      await settle(page);
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
      assert.equal(await focused(page), 'console-keys'); // the keyboard stays up
      await page.getByRole('button', { name: 'Închide fereastra' }).tap();
      assert.equal(await page.locator('.touch-hint').count(), 0);
    }, phone);
  });

  test('a screenshot of the phone, for the README', async () => {
    await withPage(
      async (page) => {
        await typeText(page, '7\n2\n');
        await page.screenshot({
          path: new URL('../../build/web/phone.png', import.meta.url).pathname,
        });
      },
      { ...phone, deviceScaleFactor: 1 },
    );
  });
});

describe('the page explains itself', () => {
  test('a short text in Romanian: the page, answers, Ctrl+Z, pasting, leaving, a new run', async () => {
    await withPage(async (page) => {
      const help = page.locator('section.help');
      assert.ok(await help.isVisible());
      assert.equal(await help.locator('h2').textContent(), 'Cum se folosește');
      const text = (await help.textContent()).replace(/\s+/g, ' ');
      for (const part of [
        /Enter/,
        /Ctrl\+Z încheie intrarea/,
        /Pe telefon: butonul Ctrl\+Z/,
        /se lipesc în fereastră/,
        /se trag peste pagină dintr-un fișier/,
        /Tab și Shift\+Tab trec de la fereastră/,
        /Esc duce la butonul de închidere/,
        /Ctrl\+I/,
        /Rulare nouă/,
      ]) {
        assert.match(text, part);
      }
      assert.match(await page.locator('.page-header p').textContent(), /fereastră de consolă/);
      // Below the window, not in its way.
      const [win, helpBox] = await page.evaluate(() =>
        ['.console-window', 'section.help'].map(
          (s) => document.querySelector(s).getBoundingClientRect().top,
        ),
      );
      assert.ok(helpBox > win);
    });
  });
});

describe('the notice after a fault', () => {
  for (const [report, name, lines] of [
    ['Floating Point: Divide by Zero', 'împărțire la zero', ['16', '0', '1', '1']],
    [
      'Floating Point: Overflow',
      'un rezultat prea mare pentru numerele reale',
      ['16', '1e-39', '1', '1'],
    ],
    ['Floating Point: Invalid', 'o operație fără rezultat', ['1', '1', '-2', '4']],
  ]) {
    test(`names the fault the run ended with: ${report}`, async () => {
      await withPage(async (page) => {
        await typeText(page, lines.map((l) => `${l}\n`).join(''));
        for (;;) {
          await page.locator('dialog.error-box[open]').waitFor();
          await page.getByRole('button', { name: 'OK' }).click();
          await settle(page);
          if (await page.locator('#run-notice:not([hidden])').count()) break;
        }
        assert.equal(await page.locator('.console-window').count(), 0);
        assert.equal(
          await page.locator('#run-notice-text').textContent(),
          `Rularea s-a oprit după o eroare de calcul cu numere reale, ${name} („${report}”, starea 3).`,
        );
      });
    });
  }
});
