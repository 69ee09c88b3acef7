'use strict';
// Two runs of the installed page in headless Chromium, typed key by key as a user types them:
// choice 6 to its normal end, and choice 16 to a real division by zero, its error box and OK.
// Chromium is driven through its DevTools protocol on a pipe (--remote-debugging-pipe: JSON
// messages ended by a NUL byte, commands on descriptor 3, answers and events on 4), so that the
// test needs node and chromium alone: no module, no network port.
//   node page-session.js PAGE        (CHROMIUM names the browser, chromium by default)
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');

const pagePath = process.argv[2];
const pageUrl = pathToFileURL(pagePath).href;
const work = fs.mkdtempSync(path.join(process.env.AUTOPKGTEST_TMP || os.tmpdir(), 'page-'));
const browserLog = path.join(work, 'chromium.log');

// The sandbox needs user namespaces, which a test bed run as root or in a container may lack; the
// page is a local file that this test trusts.
const chromium = spawn(
  process.env.CHROMIUM || 'chromium',
  [
    '--headless',
    '--no-sandbox',
    '--remote-debugging-pipe',
    `--user-data-dir=${path.join(work, 'profile')}`,
    '--no-first-run',
    '--no-default-browser-check',
    'about:blank',
  ],
  { stdio: ['ignore', 'ignore', fs.openSync(browserLog, 'w'), 'pipe', 'pipe'] },
);

// Calls and their answers by id; the events of the page, for the checks at the end.
let nextId = 1;
const pending = new Map();
const exceptions = [];
const requests = [];
let received = '';
chromium.stdio[4].on('data', (chunk) => {
  received += chunk.toString('utf8');
  let end;
  while ((end = received.indexOf('\0')) >= 0) {
    const message = JSON.parse(received.slice(0, end));
    received = received.slice(end + 1);
    if (message.id !== undefined) {
      const call = pending.get(message.id);
      pending.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
    } else if (message.method === 'Runtime.exceptionThrown') {
      exceptions.push(message.params.exceptionDetails);
    } else if (message.method === 'Network.requestWillBeSent') {
      requests.push(message.params.request.url);
    }
  }
});
const exited = new Promise((resolve) => chromium.on('exit', resolve));

function send(method, params = {}, sessionId = undefined) {
  const id = nextId++;
  const message = { id, method, params };
  if (sessionId) message.sessionId = sessionId;
  return new Promise((resolve, reject) => {
    pending.set(id, { method, resolve, reject });
    chromium.stdio[3].write(`${JSON.stringify(message)}\0`);
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page of its own (a fresh program), its exceptions and requests recorded.
async function openPage() {
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  const page = {
    sessionId,
    call: (method, params) => send(method, params, sessionId),
    // The value of an expression in the page.
    async value(expression) {
      const { result, exceptionDetails } = await this.call('Runtime.evaluate', {
        expression,
        returnByValue: true,
        awaitPromise: true,
      });
      if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
      return result.value;
    },
    // Waits until an expression is true, for at most 30 s.
    async until(expression, what) {
      for (let waited = 0; waited < 30000; waited += 20) {
        if (await this.value(expression)) return;
        await sleep(20);
      }
      throw new Error(`no ${what} after 30 s`);
    },
  };
  await page.call('Runtime.enable');
  await page.call('Network.enable');
  await page.call('Page.enable');
  await page.call('Page.navigate', { url: pageUrl });
  await page.until(
    `(() => { const rows = document.querySelectorAll('.console-window:not([hidden]) .console-row');
              return rows.length === 25 && rows[24].textContent.startsWith('Ce doriti?='); })()`,
    'menu in the window',
  );
  return page;
}

// Each character as a key pressed and released; '\n' is Enter.
async function typeKeys(page, text) {
  for (const c of text) {
    const key =
      c === '\n'
        ? { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' }
        : { key: c, text: c };
    await page.call('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
    await page.call('Input.dispatchKeyEvent', { type: 'keyUp', key: key.key });
  }
  await page.until('ExercitiiPage.settled()', 'settled program');
}

// Clicks the button named `name` (its label, or its text), which must be there.
async function click(page, name) {
  const clicked = await page.value(`(() => {
    const button = [...document.querySelectorAll('button')].find(
      (b) => (b.getAttribute('aria-label') || b.textContent) === ${JSON.stringify(name)});
    if (button) button.click();
    return Boolean(button);
  })()`);
  if (!clicked) throw new Error(`no button ${name}`);
}

const rows = (page) =>
  page.value(
    `[...document.querySelectorAll('.console-window:not([hidden]) .console-row')]
       .map((r) => r.textContent.replace(/ +$/, ''))`,
  );
const history = (page) => page.value('ExercitiiPage.outcomes.slice()');

let failures = 0;
function check(what, got, want) {
  const g = JSON.stringify(got);
  const w = JSON.stringify(want);
  if (g !== w) {
    console.log(`FAIL: ${what}: ${g}, expected ${w}`);
    failures += 1;
  }
}

async function main() {
  // Choice 6 with 1, -3 and 2: the answer under the typed lines, the window kept under its
  // inactive title.
  let page = await openPage();
  await typeKeys(page, '6\n1\n-3\n2\n');
  check('the window after choice 6', (await rows(page)).slice(-5), [
    'Ce doriti?=6',
    'a=1',
    'b=-3',
    'c=2',
    'x1=1x2=2',
  ]);
  check(
    'the page title at the normal end',
    await page.value('document.title'),
    `(Inactive ${pagePath})`,
  );
  check('the endings before the window is closed', await history(page), []);
  await click(page, 'Închide fereastra');
  check('the ending of choice 6', await history(page), [{ run: 1, ending: 'normal', status: 0 }]);

  // Choice 16 with x=0: a real division by zero, shown in the modal box titled with the page's
  // name until OK; then the window goes and the run has ended with status 3.
  page = await openPage();
  await typeKeys(page, '16\n0\n1\n1\n');
  check(
    'the error box',
    await page.value(`(() => { const box = document.querySelector('dialog[open]');
      return box && [box.matches(':modal'), box.querySelector('.error-box-title').textContent,
                     box.querySelector('.error-box-text').textContent]; })()`),
    [true, path.basename(pagePath), 'Floating Point: Divide by Zero'],
  );
  check('the window under the error box', (await rows(page)).slice(-5), [
    'Ce doriti?=16',
    'x=0',
    'y=1',
    'z=1',
    '',
  ]);
  await click(page, 'OK');
  await page.until('ExercitiiPage.outcomes.length > 0', 'end of the run after OK');
  check('the ending of choice 16', await history(page), [
    { run: 1, ending: 'real_fault', status: 3 },
  ]);
  check('the windows left after the fault', (await rows(page)).length, 0);

  check(
    'exceptions thrown in the page',
    exceptions.map((e) => e.exception?.description || e.text),
    [],
  );
  check(
    'requests for anything but the page',
    requests.filter((url) => url !== pageUrl && !url.startsWith('data:')),
    [],
  );
}

main()
  .catch((error) => {
    console.log(`FAIL: ${error.message}`);
    failures += 1;
  })
  .finally(async () => {
    chromium.kill();
    await exited;
    if (failures > 0)
      console.log(`chromium's log:\n${fs.readFileSync(browserLog, 'utf8').slice(-2000)}`);
    fs.rmSync(work, { recursive: true, force: true });
    console.log(`the page in headless Chromium, a normal end and a fault: ${failures} failed`);
    process.exit(failures === 0 ? 0 : 1);
  });
