// The two browser engines the page is tested in, behind the few calls that the shared scenarios
// (scenarios.mjs) make of a page: the system's Chromium driven by playwright-core, and the
// system's Firefox driven by puppeteer-core through WebDriver BiDi. A scenario's page has
// `evaluate(fn, arg)`, `waitForFunction(fn, arg)`, `keyboard.type(text)`, `keyboard.press(key)`
// (such as 'Backspace' or 'Control+z'), `keyboard.insertText(text)`, `click(selector)`,
// `tap(selector)`, `title()`, `paste(text)`, `open(url)` (goes to `url`, the page or another, and
// waits until its first window has appeared and its program waits), `another(url)` (a second
// page of the same browser context, sharing its storage, at `url`, the page by default),
// `front()` (brings the page to the front, where the keyboard types), `close()`, and `engine`,
// `errors` and `requests`. Each test has a browser context of its own, so that what one stores
// no other sees. What an engine cannot emulate is in its `lacks` (scenarios.mjs, `register`).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before } from 'node:test';

import { menuShown, pageUrl, settle, sharedBrowser } from './harness.mjs';

// Waits until the first window of a page just opened has appeared and its program waits.
async function opened(page) {
  await page.waitForFunction(() => window.ExercitiiPage?.current?.shownAt !== undefined);
  await settle(page);
}

// Text pasted as a paste event whose clipboard holds it, dispatched on the window.
function dispatchPaste(text) {
  const data = new DataTransfer();
  data.setData('text/plain', text);
  document
    .querySelector('.console-screen')
    .dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }),
    );
}

// Chromium: the page of playwright, which has the calls already, and a paste.
function chromiumPage(page) {
  page.engine = 'chromium';
  page.paste = (text) => page.evaluate(dispatchPaste, text);
  page.open = async (url) => {
    await page.goto(url);
    await opened(page);
  };
  page.front = () => page.bringToFront();
  page.another = async (url = pageUrl) => {
    const other = chromiumPage(await page.context().newPage());
    other.errors = [];
    other.on('pageerror', (e) => other.errors.push(e));
    await other.open(url);
    return other;
  };
  return page;
}

// The shared browser of a test file (harness.mjs), Chromium: `withPage(body, options)` for the
// scenarios.
export function chromiumScenarios(shared = sharedBrowser()) {
  return (body, options) => shared.withPage((page) => body(chromiumPage(page)), options);
}

// The Firefox on PATH, or null.
export function systemFirefox() {
  if (process.env.FIREFOX) return process.env.FIREFOX;
  for (const name of ['firefox-esr', 'firefox']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  return null;
}

// A page of puppeteer in Firefox, with the calls of a scenario. An on-screen keyboard's text is
// handed in as the input event it makes; a paste goes through the clipboard and Ctrl+V, since
// Firefox gives a paste event made by a script an empty clipboard.
class FirefoxPage {
  constructor(page, viewport) {
    this.page = page;
    this.viewport = viewport;
    this.engine = 'firefox';
    this.errors = [];
    this.requests = [];
    page.on('pageerror', (e) => this.errors.push(e));
    page.on('request', (r) => this.requests.push(r.url()));
    const press = async (key) => {
      const parts = key.split('+');
      const last = parts.pop();
      for (const m of parts) await page.keyboard.down(m);
      await page.keyboard.press(last);
      for (const m of parts.reverse()) await page.keyboard.up(m);
    };
    this.keyboard = {
      type: (text) => page.keyboard.type(text),
      press,
      insertText: (text) =>
        page.evaluate((t) => {
          document.activeElement.dispatchEvent(
            new InputEvent('beforeinput', {
              inputType: 'insertText',
              data: t,
              bubbles: true,
              cancelable: true,
            }),
          );
        }, text),
    };
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  waitForFunction(fn, arg) {
    return this.page.waitForFunction(fn, {}, arg);
  }

  title() {
    return this.page.title();
  }

  click(selector) {
    return this.page.click(selector);
  }

  tap(selector) {
    return this.page.tap(selector);
  }

  async paste(text) {
    await this.page.evaluate((t) => navigator.clipboard.writeText(t), text);
    await this.keyboard.press('Control+v');
  }

  async open(url) {
    await this.page.goto(url);
    await opened(this);
  }

  async another(url = pageUrl) {
    const other = new FirefoxPage(await this.page.browserContext().newPage(), this.viewport);
    await other.setViewport();
    await other.open(url);
    return other;
  }

  setViewport() {
    return this.page.setViewport(this.viewport);
  }

  front() {
    return this.page.bringToFront();
  }

  close() {
    return this.page.close();
  }
}

// The shared browser of a test file, Firefox: `withPage(body, options)` with the options of a
// playwright context that a scenario gives (viewport, deviceScaleFactor, isMobile, hasTouch).
// `available` is false, and `reason` says why, where Firefox or puppeteer-core is missing.
export async function firefoxScenarios() {
  const executablePath = systemFirefox();
  if (!executablePath) return { available: false, reason: 'no firefox-esr or firefox on PATH' };
  let puppeteer;
  try {
    puppeteer = (await import('puppeteer-core')).default;
  } catch {
    return { available: false, reason: 'puppeteer-core is not installed (make test-tools)' };
  }
  const shared = { browser: null };
  before(async () => {
    shared.browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath,
      headless: true,
      // Scripts may write the clipboard, for the paste through Ctrl+V.
      extraPrefsFirefox: { 'dom.events.testing.asyncClipboard': true },
    });
  });
  after(async () => {
    await shared.browser.close();
  });
  const withPage = async (body, options = {}) => {
    const context = await shared.browser.createBrowserContext();
    try {
      const viewport = options.viewport || { width: 1100, height: 800 };
      const page = new FirefoxPage(await context.newPage(), {
        ...viewport,
        deviceScaleFactor: options.deviceScaleFactor || 1,
        isMobile: Boolean(options.isMobile),
        hasTouch: Boolean(options.hasTouch),
      });
      await page.setViewport();
      await page.open(pageUrl);
      await menuShown(page);
      await body(page);
      assert.deepEqual(page.errors.map(String), []);
    } finally {
      await context.close();
    }
  };
  // Through WebDriver BiDi, Firefox emulates neither a touch screen's coarse pointer nor a colour
  // scheme.
  const lacks = {
    touch: 'Firefox driven through WebDriver BiDi emulates no touch screen',
    colorScheme: 'Firefox driven through WebDriver BiDi emulates no colour scheme',
  };
  return { available: true, withPage, lacks };
}
