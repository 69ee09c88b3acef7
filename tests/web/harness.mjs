// What the browser tests of the page share: the system's Chromium, the page opened from disk,
// its screen read back as text, and the terminal program run on the same input for the expected
// screen.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { spawn, spawnSync, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const pagePath =
  process.env.EXERCITII_PAGE || path.join(root, 'build', 'web', 'exercitii.html');
export const programPath = process.env.EXERCITII_PROGRAM || path.join(root, 'build', 'exercitii');
export const outputDir = path.dirname(pagePath);
export const pageUrl = pathToFileURL(pagePath).href;

// The Chromium on PATH; Playwright is never allowed to fetch a browser of its own.
function systemChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('no chromium on PATH');
}

export async function launch() {
  return chromium.launch({
    executablePath: systemChromium(),
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
}

// Waits until the window shows the menu and its prompt (a page of either engine).
export async function menuShown(page) {
  await page.waitForFunction(() => {
    const rows = document.querySelectorAll('.console-window:not([hidden]) .console-row');
    return rows.length === 25 && rows[24].textContent.startsWith('Ce doriti?=');
  });
}

// The page opened from disk, its menu on the screen.
export async function openPage(browser, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 800 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  page.errors = errors;
  page.requests = [];
  page.on('request', (r) => page.requests.push(r.url()));
  await page.goto(pageUrl);
  await menuShown(page);
  return page;
}

// Runs `body` on a freshly opened page and closes it; the page must have thrown nothing.
export async function withPage(browser, body, options) {
  const page = await openPage(browser, options);
  try {
    await body(page);
    assert.deepEqual(page.errors.map(String), []);
  } finally {
    await page.context().close();
  }
}

// One browser for the tests of a file, launched before the first and closed after the last:
// `shared.browser`, and `shared.withPage(body, options)` on it.
export function sharedBrowser() {
  const shared = { browser: null };
  before(async () => {
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser.close();
  });
  shared.withPage = (body, options) => withPage(shared.browser, body, options);
  return shared;
}

// Waits until the program has taken every key given and waits for more, shows an error box, or
// has ended.
export async function settle(page) {
  await page.waitForFunction(() => ExercitiiPage.settled());
}

// The keys typed as a user would: '\n' is Enter.
export async function typeText(page, text) {
  await page.keyboard.type(text);
  await settle(page);
}

// The 25 rows of the window, without their trailing blanks; null when there is no window.
export async function screenRows(page) {
  return page.evaluate(() => {
    const rows = [...document.querySelectorAll('.console-window:not([hidden]) .console-row')];
    return rows.length === 0 ? null : rows.map((r) => r.textContent.replace(/ +$/, ''));
  });
}

// The text a user gets by selecting the whole window, as the selection gives it.
export async function selectedWindowText(page) {
  return page.evaluate(() => {
    const range = document.createRange();
    range.selectNodeContents(document.querySelector('.console-screen'));
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    return selection.toString();
  });
}

// The glyph of each byte the terminal program writes or is typed in these dialogues: ASCII, the
// smiling face of byte 1 on the credits screen, and é, typed as byte 130.
function glyph(byte) {
  if (byte === 1) return '\u263A';
  if (byte === 130) return '\u00E9';
  if (byte >= 32 && byte < 127) return String.fromCharCode(byte);
  throw new Error(`no glyph expected for byte ${byte}`);
}

// Every row ever shown by an 80-column console that shows `bytes`: each line break starts a row,
// a longer line continues on the next rows, a tab moves on to the next multiple of eight columns
// (the blanks it passes are trimmed like any other).
export function rowsOf(bytes) {
  const lines = [''];
  for (const b of bytes) {
    if (b === 10) {
      lines.push('');
    } else {
      if (lines[lines.length - 1].length === 80) lines.push('');
      const line = lines[lines.length - 1];
      lines[lines.length - 1] =
        b === 9
          ? line.padEnd(Math.min(80, (Math.floor(line.length / 8) + 1) * 8))
          : line + glyph(b);
    }
  }
  return lines.map((r) => r.replace(/ +$/, ''));
}

// The screen of an 80 by 25 console that shows `bytes`: its last 25 rows.
export function screenOf(bytes) {
  const rows = rowsOf(bytes).slice(-25);
  while (rows.length < 25) rows.push('');
  return rows;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// The number of read(2) in /proc/<pid>/syscall.
const READ_SYSCALL = { x64: 0, arm64: 63, ia32: 3, arm: 3 }[process.arch] ?? 0;

// Whether process `pid` waits in read(2) on its standard input.
function waitsOnInput(pid) {
  try {
    return fs.readFileSync(`/proc/${pid}/syscall`, 'utf8').startsWith(`${READ_SYSCALL} 0x0 `);
  } catch {
    return false;
  }
}

// Bytes the process has read so far, by any read(2).
function bytesRead(pid) {
  try {
    return Number(/rchar: (\d+)/.exec(fs.readFileSync(`/proc/${pid}/io`, 'utf8'))[1]);
  } catch {
    return -1;
  }
}

// The terminal program run on `lines`, each given only once the program waits for input, as a
// user types at a console: the transcript holds its output with each line echoed where it was
// typed. After the last line the input ends, after `rest` when given (the last bytes of the
// input, without a line break, as Ctrl+Z in the page leaves what was typed before it). Also the
// exit status (or signal), the standard error, and the time from the last line to the end of the
// run.
export async function terminalRun(lines, { rest = '' } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'exercitii-'));
  const outFile = path.join(dir, 'out');
  const out = fs.openSync(outFile, 'w');
  // The C locale: the program's own messages in ASCII, as the page's contract gives them.
  const child = spawn(programPath, [], {
    stdio: ['pipe', out, 'pipe'],
    env: { ...process.env, LC_ALL: 'C' },
  });
  let err = '';
  child.stderr.on('data', (d) => {
    err += d;
  });
  const exited = new Promise((resolve) =>
    child.on('exit', (code, signal) => resolve({ code, signal })),
  );
  let done = false;
  exited.then(() => {
    done = true;
  });
  const transcript = [];
  let shown = 0;
  const takeOutput = () => {
    const all = fs.readFileSync(outFile);
    // One byte at a time: a long output would not fit on the stack as arguments.
    for (const b of all.subarray(shown)) transcript.push(b);
    shown = all.length;
  };
  let lastLineAt = 0;
  const given = lines.map((l) => `${l}\n`);
  if (rest !== '') given.push(rest);
  for (const line of given) {
    while (!done && !waitsOnInput(child.pid)) await sleep(1);
    if (done) break;
    takeOutput();
    const typed = Buffer.from(line, 'latin1');
    for (const b of typed) transcript.push(b);
    const before = bytesRead(child.pid);
    lastLineAt = performance.now();
    child.stdin.write(typed);
    // The program has taken the line once its count of bytes read has grown by it.
    while (!done && bytesRead(child.pid) < before + typed.length) await sleep(0);
  }
  child.stdin.end();
  const { code, signal } = await exited;
  const elapsed = performance.now() - lastLineAt;
  fs.closeSync(out);
  takeOutput();
  const stdout = fs.readFileSync(outFile);
  fs.rmSync(dir, { recursive: true, force: true });
  return { transcript: Uint8Array.from(transcript), stdout, code, signal, err, elapsed };
}

// The terminal program's time for an answer: its whole run on `lines` piped in at once, less
// the run that writes the menu and ends (choice 0), the best of a few runs each.
export function terminalAnswerTime(lines, runs = 21) {
  const best = (input) => {
    let least = Infinity;
    for (let i = 0; i < runs; i += 1) {
      const start = performance.now();
      spawnSync(programPath, [], { input, stdio: ['pipe', 'ignore', 'ignore'] });
      least = Math.min(least, performance.now() - start);
    }
    return least;
  };
  return Math.max(0.01, best(lines.map((l) => `${l}\n`).join('')) - best('0\n'));
}
