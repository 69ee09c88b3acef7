// The keys of the window as a student presses them: Tab and Shift+Tab leave it like any field,
// Ctrl+I types the console's tab byte, Ctrl+A selects its rows for a copy, Cmd+Z ends the input
// on a Mac and the page names the key of each system; the letters that the console cannot show,
// and a decimal comma after digits, get their hint at once below the window.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { screenOf, screenRows, settle, terminalRun, typeText, sharedBrowser } from './harness.mjs';

const shared = sharedBrowser();
const withPage = shared.withPage;

const focused = (page) =>
  page.evaluate(() => {
    const e = document.activeElement;
    return e.id || e.className || e.textContent;
  });
const notice = (page) => page.locator('.console-notice').textContent();

const NO_DIACRITICS =
  'Fereastra programului nu poate arăta literele ă, ș, ț (nici Ă, Ș, Ț): ele nu au fost ' +
  'scrise. Răspunsurile programului sunt numere.';
const DECIMAL_COMMA =
  'Programul citește numerele cu punct zecimal: scrieți 2.5, nu 2,5 (din 2,5 citește doar 2).';

describe('Tab and Shift+Tab', () => {
  test('move the focus out of the window and back, typing nothing', async () => {
    await withPage(async (page) => {
      const rows = await screenRows(page);
      assert.equal(await focused(page), 'console-keys');
      const forward = [];
      for (let i = 0; i < 4; i += 1) {
        await page.keyboard.press('Tab');
        forward.push(await focused(page));
      }
      assert.deepEqual(forward, [
        'console-close',
        'Ctrl+Z',
        'Enter',
        'Alege un fișier cu răspunsuri',
      ]);
      for (let i = 0; i < 4; i += 1) await page.keyboard.press('Shift+Tab');
      assert.equal(await focused(page), 'console-keys');
      // Before the window comes the page above it; Tab comes back to the window.
      await page.keyboard.press('Shift+Tab');
      assert.notEqual(await focused(page), 'console-keys');
      await page.keyboard.press('Tab');
      assert.equal(await focused(page), 'console-keys');
      await settle(page);
      assert.deepEqual(await screenRows(page), rows);
    });
  });

  test('the tab byte is typed with Ctrl+I, and in pasted text, as a blank between numbers', async () => {
    const native = await terminalRun(['9', '3\t4']);
    await withPage(async (page) => {
      await typeText(page, '9\n3');
      await page.keyboard.press('Control+i');
      await typeText(page, '4\n');
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
    });
  });
});

describe('Ctrl+A', () => {
  test('selects the rows of the window, and a copy takes them', async () => {
    const native = await terminalRun(['7', '2', '-3']);
    await withPage(
      async (page) => {
        await typeText(page, '7\n2\n-3\n');
        await page.keyboard.press('Control+a');
        const selected = await page.evaluate(() => String(window.getSelection()));
        const rows = screenOf(native.transcript);
        assert.deepEqual(
          selected
            .split('\n')
            .slice(0, 25)
            .map((r) => r.replace(/ +$/, '')),
          rows,
        );
        await page.keyboard.press('Control+c');
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.deepEqual(copied.split('\n').slice(0, 25), rows);
        assert.ok(copied.trim().length > 2, 'more than the blanks of the field');
      },
      { permissions: ['clipboard-read', 'clipboard-write'] },
    );
  });
});

// A Mac as the page sees one.
const mac = {
  userAgent:
    'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/156.0.0.0 Safari/537.36',
};
async function asMac(page) {
  await page.addInitScript(() => {
    Object.defineProperty(Navigator.prototype, 'platform', { get: () => 'MacIntel' });
  });
  await page.reload();
  await page.waitForFunction(() =>
    document.querySelectorAll('.console-row')[24]?.textContent.startsWith('Ce doriti?='),
  );
}

describe('the key that ends the input', () => {
  for (const [system, key, help, label] of [
    ['Linux or Windows', 'Control+z', 'Ctrl+Z', 'Ctrl+Z: sfârșitul intrării'],
    ['a Mac', 'Meta+z', 'Cmd+Z (sau Ctrl+Z)', 'Cmd+Z: sfârșitul intrării'],
    ['a Mac, with Ctrl', 'Control+z', 'Cmd+Z (sau Ctrl+Z)', 'Cmd+Z: sfârșitul intrării'],
  ]) {
    test(`on ${system}: ${key} ends it, and the page says what to press`, async () => {
      const native = await terminalRun(['10', '3', '2', '1', '5']);
      await withPage(
        async (page) => {
          if (system.startsWith('a Mac')) await asMac(page);
          assert.equal(await page.locator('.help .end-key').textContent(), help);
          assert.equal(await page.getByRole('button', { name: label }).count(), 1);
          await typeText(page, '10\n3\n2\n1\n5\n');
          await page.keyboard.press(key);
          await settle(page);
          assert.deepEqual(await screenRows(page), screenOf(native.transcript));
          assert.match(await page.title(), /^\(Inactive /);
        },
        system.startsWith('a Mac') ? mac : undefined,
      );
    });
  }
});

describe('hints below the window', () => {
  for (const letter of ['ă', 'ș', 'ț', 'Ă', 'Ș', 'Ț', 'ş', 'ţ']) {
    test(`${letter} is not typed, and the page says so at once`, async () => {
      await withPage(async (page) => {
        await typeText(page, '7\n2');
        const rows = await screenRows(page);
        assert.equal(await notice(page), '');
        await page.keyboard.type(letter);
        assert.equal(await notice(page), NO_DIACRITICS);
        assert.equal(await page.locator('.console-notice').getAttribute('role'), 'status');
        await settle(page);
        assert.deepEqual(await screenRows(page), rows);
      });
    });
  }

  test('the same for a paste that holds them; the rest of it is typed', async () => {
    const native = await terminalRun(['7', '2', '-3']);
    await withPage(async (page) => {
      await page.evaluate(() => {
        const data = new DataTransfer();
        data.setData('text/plain', '7\n2ș\n-3\n');
        document
          .querySelector('.console-screen')
          .dispatchEvent(
            new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
          );
      });
      await settle(page);
      assert.equal(await notice(page), NO_DIACRITICS);
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
    });
  });

  test('a decimal comma after digits is typed, with the hint that the program takes a point', async () => {
    // "2,5" reads 2, as at the terminal.
    const native = await terminalRun(['7', '2,5', '-3']);
    await withPage(async (page) => {
      await typeText(page, '7\n');
      await page.keyboard.type('2');
      assert.equal(await notice(page), '');
      await page.keyboard.type(',');
      assert.equal(await notice(page), DECIMAL_COMMA);
      await typeText(page, '5\n-3\n');
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
    });
  });

  test('on an on-screen keyboard too, where the text comes in pieces', async () => {
    const native = await terminalRun(['5', '2,5']);
    await withPage(
      async (page) => {
        await page.locator('.console-screen').tap();
        await page.keyboard.insertText('5');
        await page.getByRole('button', { name: 'Enter: trimite rândul' }).tap();
        await settle(page);
        await page.keyboard.insertText('ș');
        assert.equal(await notice(page), NO_DIACRITICS);
        await page.keyboard.insertText('2,5');
        assert.equal(await notice(page), DECIMAL_COMMA);
        await page.getByRole('button', { name: 'Enter: trimite rândul' }).tap();
        await settle(page);
        assert.deepEqual(await screenRows(page), screenOf(native.transcript));
      },
      { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true },
    );
  });

  test('a comma that follows no digit gets no hint', async () => {
    await withPage(async (page) => {
      await typeText(page, '7\n');
      for (const typed of [',', 'x,', '2 ,']) {
        await page.keyboard.type(typed);
        assert.equal(await notice(page), '', typed);
        for (let i = 0; i < typed.length; i += 1) await page.keyboard.press('Backspace');
      }
      // After the digits are deleted, a comma follows none.
      await page.keyboard.type('25');
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Backspace');
      await page.keyboard.type(',');
      assert.equal(await notice(page), '');
    });
  });
});
