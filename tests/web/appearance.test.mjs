// How the page looks to every reader: each focus ring reached with Tab against what is behind it,
// in both colour schemes; every text against its background in both schemes, the figures'
// included; the window's text at 200 % zoom; the cursor still under reduced motion; and what a
// touch screen leaves out.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

import { typeText, sharedBrowser } from './harness.mjs';

const require = createRequire(import.meta.url);
const { contrast, over } = require('./contrast.cjs');

const shared = sharedBrowser();
const withPage = shared.withPage;
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
const SCHEMES = ['light', 'dark'];

// In the page: the colour behind `e`, its ancestors' backgrounds laid over one another from the
// first opaque one (the canvas's where none is).
const BEHIND = `(e) => {
  const layers = [];
  for (let p = e; p; p = p.parentElement) {
    const bg = getComputedStyle(p).backgroundColor;
    if (bg === 'rgba(0, 0, 0, 0)' || bg === 'transparent') continue;
    layers.push(bg);
    if (!bg.startsWith('rgba')) break;
  }
  return layers;
}`;

// The opaque colour of a stack of backgrounds, topmost first, over `canvas`.
function flatten(layers, canvas) {
  let colour = canvas;
  for (const layer of layers.slice().reverse()) colour = over(layer, colour);
  return colour;
}

// A run with a figure that has ended, with its entry in the history and the choices enabled.
async function endedRun(page) {
  await typeText(page, '6\n1\n-3\n2\n');
  await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
  await page.locator('.history-run').first().waitFor();
  await page.locator('.choice').first().waitFor();
}

describe('focus rings', () => {
  for (const scheme of SCHEMES) {
    test(`every stop of Tab has a ring of at least 3:1 against what is behind it, ${scheme}`, async () => {
      await withPage(
        async (page) => {
          await endedRun(page);
          const canvas = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
          const stops = [];
          for (let i = 0; i < 60; i += 1) {
            await page.keyboard.press('Tab');
            const stop = await page.evaluate((behind) => {
              const e = document.activeElement;
              if (!e || e === document.body) return null;
              const style = getComputedStyle(e);
              const keys = e.classList.contains('console-keys');
              // The window's keys are out of sight: their ring is the one around the screen.
              const ring = keys ? e.closest('.console-screen') : e;
              const shadow = getComputedStyle(ring).boxShadow;
              return {
                what: e.className || e.textContent.slice(0, 30),
                outline: [style.outlineStyle, parseFloat(style.outlineWidth), style.outlineColor],
                shadow: keys ? (/rgba?\([^)]*\)/.exec(shadow) || [null])[0] : null,
                // Its spread, the fourth length of the shadow, is the ring's width.
                shadowWidth: keys
                  ? parseFloat(
                      shadow
                        .split(')')
                        .pop()
                        .match(/[\d.]+px/g)[3],
                    )
                  : 0,
                behind: eval(behind)(keys ? ring : e.parentElement),
              };
            }, BEHIND);
            if (!stop) continue;
            if (stops.length && stop.what === stops[0].what && i > 3) break;
            stops.push(stop);
          }
          assert.ok(stops.length >= 30, `${stops.length} stops`);
          const poor = [];
          for (const stop of stops) {
            const behind = flatten(stop.behind, canvas);
            const [style, width, colour] = stop.outline;
            const ring = stop.shadow || colour;
            const thick = stop.shadow ? stop.shadowWidth >= 2 : style !== 'none' && width >= 2;
            const ratio = contrast(flatten([ring], behind), behind);
            if (!thick || ratio < 3)
              poor.push(`${stop.what}: ${ring} on ${behind}, ${ratio.toFixed(2)}:1`);
          }
          assert.deepEqual(poor, []);
          // The close control on the title bar, whose ring was 1.6:1, is among them.
          assert.ok(stops.some((s) => s.what === 'console-close'));
        },
        { colorScheme: scheme },
      );
    });
  }
});

describe('text contrast', () => {
  for (const scheme of SCHEMES) {
    for (const [device, options] of [
      ['a wide screen', {}],
      ['a phone', phone],
    ]) {
      test(`every text at least 4.5:1, the figure's included, ${scheme}, on ${device}`, async () => {
        await withPage(
          async (page) => {
            await endedRun(page);
            // The hints below the window too.
            await page.getByRole('button', { name: 'Închide fereastra' }).click();
            const texts = await page.evaluate((behind) => {
              const visible = (e) => {
                const r = e.getBoundingClientRect();
                return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
              };
              return [...document.querySelectorAll('body *')]
                .filter((e) => !e.closest('svg, .visually-hidden') && !e.disabled && visible(e))
                .filter((e) =>
                  [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()),
                )
                .map((e) => ({
                  what: `${e.tagName}.${e.className}`,
                  colour: getComputedStyle(e).color,
                  behind: eval(behind)(e),
                }));
            }, BEHIND);
            const canvas = await page.evaluate(
              () => getComputedStyle(document.body).backgroundColor,
            );
            const poor = texts
              .map((t) => {
                const behind = flatten(t.behind, canvas);
                return { ...t, ratio: contrast(flatten([t.colour], behind), behind), behind };
              })
              .filter((t) => t.ratio < 4.5)
              .map((t) => `${t.what}: ${t.colour} on ${t.behind}, ${t.ratio.toFixed(2)}:1`);
            assert.deepEqual(poor, []);
            assert.ok(texts.length > 20);
          },
          { ...options, colorScheme: scheme },
        );
      });
    }
  }

  test('the figure stays on white in the dark scheme, each of its texts at least 4.5:1 on what is behind it', async () => {
    await withPage(
      async (page) => {
        await typeText(page, '1\n3\n4\n5\n');
        await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
        const figure = await page.evaluate(() => {
          const svg = document.querySelector('#side-panel svg');
          const panel = getComputedStyle(document.querySelector('#side-panel')).backgroundColor;
          // What is behind each text: the fill of the last rectangle among the children of its
          // group or of a group above it, white at first.
          const texts = [];
          (function walk(node, behind) {
            let under = behind;
            for (const child of node.children)
              if (child.tagName === 'rect' && child.getAttribute('fill'))
                under = child.getAttribute('fill');
            if (node.tagName === 'text')
              texts.push({ text: node.textContent, fill: getComputedStyle(node).fill, behind });
            for (const child of node.children) walk(child, under);
          })(svg, '#FFFFFF');
          return { panel, texts };
        });
        assert.equal(figure.panel, 'rgb(255, 255, 255)');
        const poor = figure.texts
          .map((t) => ({ ...t, ratio: contrast(t.fill, t.behind) }))
          .filter((t) => t.ratio < 4.5);
        assert.deepEqual(poor, []);
        assert.ok(figure.texts.length > 3);
      },
      { colorScheme: 'dark' },
    );
  });
});

describe('zoom', () => {
  test("at 200 % the window's text is twice its size, and the window scrolls sideways", async () => {
    // 200 % zoom of a 1280 by 800 window: half as many CSS pixels, each two device pixels.
    const sizes = {};
    for (const [zoom, options] of [
      [1, { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 }],
      [2, { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 }],
    ]) {
      await withPage(async (page) => {
        const seen = await page.evaluate(() => {
          const row = document.querySelector('.console-row');
          const screen = document.querySelector('.console-screen');
          return {
            font: parseFloat(getComputedStyle(row).fontSize),
            scrolls: screen.scrollWidth > screen.clientWidth,
            right: screen.getBoundingClientRect().right,
            pageWidth: document.documentElement.scrollWidth,
          };
        });
        sizes[zoom] = { ...seen, device: seen.font * zoom };
        if (zoom === 2) {
          assert.equal(seen.scrolls, true);
          assert.ok(seen.right <= 640, JSON.stringify(seen));
          assert.ok(seen.pageWidth <= 640, 'the page itself does not scroll sideways');
        }
      }, options);
    }
    assert.equal(sizes[2].device / sizes[1].device, 2, JSON.stringify(sizes));
  });
});

describe('motion', () => {
  test('the cursor blinks, but not where the reader asks for reduced motion', async () => {
    for (const [reducedMotion, animation] of [
      ['no-preference', 'console-blink'],
      ['reduce', 'none'],
    ]) {
      await withPage(
        async (page) => {
          assert.equal(
            await page.evaluate(
              () => getComputedStyle(document.querySelector('.console-cursor')).animationName,
            ),
            animation,
          );
        },
        { reducedMotion },
      );
    }
  });
});

describe('touch screens', () => {
  test('say nothing of Esc, Tab or Ctrl+I, which they do not have', async () => {
    for (const [device, options, shown] of [
      ['a desktop', {}, true],
      ['a phone', phone, false],
    ]) {
      await withPage(async (page) => {
        for (const selector of ['.console-help', '.keyboard-help'])
          assert.equal(await page.locator(selector).isVisible(), shown, `${selector} on ${device}`);
      }, options);
    }
  });
});
