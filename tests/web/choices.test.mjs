// The choice picker beside the window: the 24 menu lines in full as buttons, from the program's
// own menu; one pressed types its number and Enter into the menu, or into a new run once the
// run is over, and none while a run is past its menu; on a 390-pixel phone, below the window,
// every one of them in reach without scrolling sideways.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { screenOf, screenRows, settle, terminalRun, typeText, sharedBrowser } from './harness.mjs';

const shared = sharedBrowser();
const withPage = shared.withPage;
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

const buttons = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('#choices .choice')].map((b) => ({
      text: b.textContent,
      disabled: b.disabled,
    })),
  );

async function pickerShown(page) {
  await page.locator('#choices .choice').first().waitFor();
}

const focused = (page) => page.evaluate(() => document.activeElement.className);

describe('the choice picker', () => {
  test('holds the menu lines in full, as the program writes them, and types a choice into the menu', async () => {
    const menu = screenOf((await terminalRun([])).transcript).slice(0, 24);
    await withPage(async (page) => {
      await pickerShown(page);
      assert.deepEqual(
        (await buttons(page)).map((b) => b.text),
        menu,
      );
      assert.ok((await buttons(page)).every((b) => !b.disabled));
      await page
        .getByRole('button', { name: 'Pt aflarea solutiei unei ecuatii de gradul 1(7)' })
        .click();
      await settle(page);
      assert.deepEqual((await screenRows(page)).slice(-2), ['Ce doriti?=7', 'a=']);
      assert.equal(await focused(page), 'console-keys');
      // Past the menu the buttons wait, and say why.
      assert.ok((await buttons(page)).every((b) => b.disabled));
      assert.ok(await page.locator('.choices-busy').isVisible());
      const native = await terminalRun(['7', '2', '-3']);
      await typeText(page, '2\n-3\n');
      assert.deepEqual(await screenRows(page), screenOf(native.transcript));
      // Once the run is over, a choice starts a new run and types itself there.
      assert.ok((await buttons(page)).every((b) => !b.disabled));
      await page.getByRole('button', { name: 'Pt aflarea max dintre 2 nr(9)' }).click();
      await page.waitForFunction(() => ExercitiiPage.current && !ExercitiiPage.current.over);
      await settle(page);
      assert.deepEqual((await screenRows(page)).slice(-2), ['Ce doriti?=9', 'a=']);
      assert.equal(await page.locator('.console-window').count(), 1);
      await typeText(page, '3\n4\n');
      assert.deepEqual((await screenRows(page)).slice(-3), ['a=3', 'b=4', '4']);
      assert.deepEqual(
        (await page.evaluate(() => ExercitiiHistory.runs)).map((r) => r.rows.slice(0, 1)),
        [['Ce doriti?=7'], ['Ce doriti?=9']],
      );
    });
  });

  test('is reached with Tab and pressed with Enter, as any button', async () => {
    await withPage(async (page) => {
      await pickerShown(page);
      for (let i = 0; i < 40; i += 1) {
        await page.keyboard.press('Tab');
        if ((await focused(page)) === 'choice') break;
      }
      assert.equal(await focused(page), 'choice');
      await page.keyboard.press('Enter');
      await settle(page);
      assert.deepEqual((await screenRows(page)).slice(-2), ['Ce doriti?=1', 'a=']);
    });
  });
});

describe('the choice picker on a phone held upright', () => {
  test('lies below the window, every line in full and in reach without scrolling sideways; a tap types the choice', async () => {
    await withPage(async (page) => {
      await pickerShown(page);
      const layout = await page.evaluate(() => {
        const window = document.querySelector('.console-window').getBoundingClientRect();
        return {
          pageWidth: document.documentElement.scrollWidth,
          below: document.querySelector('#choices').getBoundingClientRect().top >= window.bottom,
          boxes: [...document.querySelectorAll('#choices .choice')].map((b) => {
            const r = b.getBoundingClientRect();
            return {
              left: r.left,
              right: r.right,
              cut: b.scrollWidth > b.clientWidth || b.scrollHeight > b.clientHeight + 1,
              height: r.height,
            };
          }),
        };
      });
      assert.ok(layout.pageWidth <= 390, `the page is ${layout.pageWidth} pixels wide`);
      assert.equal(layout.below, true);
      assert.equal(layout.boxes.length, 24);
      for (const [i, box] of layout.boxes.entries()) {
        assert.ok(box.left >= 0 && box.right <= 390, `choice ${i + 1}: ${JSON.stringify(box)}`);
        assert.equal(box.cut, false, `choice ${i + 1} shows its whole line`);
        // Big enough for a finger.
        assert.ok(box.height >= 24, `choice ${i + 1} is ${box.height} pixels high`);
      }
      await page.locator('#choices .choice').nth(18).scrollIntoViewIfNeeded();
      await page.locator('#choices .choice').nth(18).tap();
      await settle(page);
      assert.deepEqual((await screenRows(page)).slice(-2), ['Ce doriti?=19', 'nr=']);
      // The window, above the picker, comes back into view to take the answers, at the next
      // frame.
      await page.evaluate(
        () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
      );
      const frame = await page.locator('.console-window').boundingBox();
      assert.ok(frame.y >= 0 && frame.y + frame.height <= 844, JSON.stringify(frame));
    }, phone);
  });
});
