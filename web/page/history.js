// The history of the runs, below the window: each run as its window showed it when the run was
// over (at its normal end, after a fault, or when its window was closed), with the way it ended,
// the steps of the solution where the page showed them, and a link that types its answers into a
// new run. Newest first. It is kept in the browser's local storage, so that it survives a reload
// of the page, and holds at most MAX_RUNS runs, the oldest dropped first; "Salvează" downloads it
// as a text file and "Șterge istoricul" empties it.
//
// A run is kept from the row of the menu's prompt (the contract's `choice_prompt`) on: the menu
// lines above it are the same in every run. A run whose prompt has scrolled away is kept whole, its 25 rows without
// the empty ones at the end.
import TEXTS from './texts.js';
import { fragmentOf } from './answers.js';
import ExercitiiSteps from './steps.js';
import CONTRACT from './page_contract.js';
import { EVENTS } from './names.js';

// 50 runs of at most 25 rows of 80 columns each, and their answers, are well within the few
// megabytes of local storage that a browser gives a page.
const MAX_RUNS = 50;
const STORAGE_KEY = 'exercitii.istoric';

export default (() => {
  const section = document.getElementById('history');
  const list = section.querySelector('.history-runs');
  const empty = section.querySelector('.history-empty');
  const note = section.querySelector('.history-note');
  const save = section.querySelector('.history-save');
  const clear = section.querySelector('.history-clear');
  section.querySelector('.history-about').textContent = TEXTS.history.about(MAX_RUNS);

  let state = load();

  // The stored history, or an empty one where there is none or it cannot be read.
  function load() {
    try {
      const stored = JSON.parse(window.localStorage.getItem(STORAGE_KEY));
      if (stored && Array.isArray(stored.runs) && stored.runs.every(valid)) return stored;
    } catch {
      // Nothing stored, storage unavailable, or not ours: the history starts empty.
    }
    return { next: 1, runs: [] };
  }

  function valid(run) {
    return (
      run &&
      Number.isInteger(run.number) &&
      typeof run.at === 'string' &&
      Array.isArray(run.rows) &&
      run.rows.every((r) => typeof r === 'string') &&
      typeof run.ending === 'string' &&
      (run.answers === null ||
        (Array.isArray(run.answers) && run.answers.every((a) => typeof a === 'string'))) &&
      (run.steps === undefined ||
        (Array.isArray(run.steps) && run.steps.every((s) => typeof s === 'string')))
    );
  }

  // Keeps the history in local storage; where the browser refuses, it lives as long as the page
  // and the page says so.
  function store() {
    try {
      window.localStorage.setItem(STORAGE_KEY, JSON.stringify(state));
      note.hidden = true;
    } catch {
      note.textContent = TEXTS.history.notKept;
      note.hidden = false;
    }
  }

  // The rows of a run worth keeping: from the menu's prompt on, without the empty rows at the end.
  function keptRows(rows) {
    let first = 0;
    for (let r = rows.length - 1; r >= 0; r -= 1) {
      if (rows[r].startsWith(CONTRACT.choice_prompt)) {
        first = r;
        break;
      }
    }
    let last = rows.length;
    while (last > first && rows[last - 1] === '') last -= 1;
    return rows.slice(first, last);
  }

  // The steps of the solution, where the page shows them beside the figure, each with its number
  // as the panel shows it ("12. ", or "… " for the count of the steps left out of a long run).
  function stepsShown() {
    const lines = ExercitiiSteps.lines();
    return lines.length ? lines : undefined;
  }

  // Adds the run that is over, dropping the oldest past MAX_RUNS.
  function add({ rows, notice, answers }) {
    const run = {
      number: state.next,
      at: new Date().toISOString(),
      rows: keptRows(rows.map((r) => r.replace(/\s+$/, ''))),
      ending: notice,
      answers: answers || null,
    };
    const steps = stepsShown();
    if (steps) run.steps = steps;
    state.next += 1;
    state.runs.push(run);
    if (state.runs.length > MAX_RUNS) state.runs.splice(0, state.runs.length - MAX_RUNS);
    store();
    render();
  }

  // "25.12.2026, 14:05", in the time of the reader.
  function when(iso) {
    const d = new Date(iso);
    const two = (n) => String(n).padStart(2, '0');
    return (
      `${two(d.getDate())}.${two(d.getMonth() + 1)}.${d.getFullYear()}, ` +
      `${two(d.getHours())}:${two(d.getMinutes())}`
    );
  }

  const heading = (run) => TEXTS.history.heading(run.number, when(run.at));

  // The runs as they are shown, newest first.
  const shown = () => state.runs.slice().reverse();

  function render() {
    list.textContent = '';
    for (const run of shown()) list.append(entry(run));
    const none = state.runs.length === 0;
    empty.hidden = !none;
    save.disabled = none;
    clear.disabled = none;
  }

  function entry(run) {
    const item = document.createElement('li');
    item.className = 'history-run';
    const h = document.createElement('h3');
    h.textContent = heading(run);
    const rows = document.createElement('pre');
    rows.className = 'history-rows';
    rows.textContent = run.rows.join('\n');
    item.append(h, rows);
    if (run.steps) {
      const title = document.createElement('p');
      title.className = 'history-steps-title';
      title.textContent = TEXTS.history.steps;
      const steps = document.createElement('ul');
      steps.className = 'history-steps';
      for (const s of run.steps) {
        const li = document.createElement('li');
        li.textContent = s;
        steps.append(li);
      }
      item.append(title, steps);
    }
    const ending = document.createElement('p');
    ending.className = 'history-ending';
    ending.textContent = run.ending;
    item.append(ending);
    const fragment = run.answers ? fragmentOf(run.answers) : null;
    if (fragment) item.append(shareControl(run, fragment));
    return item;
  }

  // "Copiază linkul": the link of the page with the run's answers, copied where the browser lets
  // the page write to the clipboard, and shown beside the button to be copied by hand anyway.
  function shareControl(run, fragment) {
    const share = document.createElement('p');
    share.className = 'history-share';
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'history-copy';
    button.textContent = TEXTS.history.copyLink;
    button.setAttribute('aria-label', TEXTS.history.copyLinkOf(run.number));
    const link = document.createElement('input');
    link.className = 'history-link';
    link.readOnly = true;
    link.hidden = true;
    link.setAttribute('aria-label', TEXTS.history.linkOf(run.number));
    const status = document.createElement('span');
    status.className = 'history-link-status';
    status.setAttribute('role', 'status');
    button.addEventListener('click', async () => {
      const url = new URL(window.location.href);
      url.hash = fragment;
      link.value = url.href;
      link.hidden = false;
      link.select();
      try {
        await navigator.clipboard.writeText(url.href);
        status.textContent = TEXTS.history.copied;
      } catch {
        status.textContent = TEXTS.history.copyByHand;
      }
    });
    share.append(button, ' ', link, ' ', status);
    return share;
  }

  // The history as the saved file holds it: each run as shown, its heading, its rows, its steps
  // and its ending, with an empty line between runs; no line ends in a blank.
  function text() {
    const blocks = shown().map((run) => {
      const lines = [heading(run), ...run.rows];
      if (run.steps) lines.push(TEXTS.history.steps, ...run.steps);
      lines.push(run.ending);
      return lines.map((l) => l.replace(/\s+$/, '')).join('\n');
    });
    return blocks.length ? `${blocks.join('\n\n')}\n` : '';
  }

  // "exercitii-2026-12-25.txt", the date of the reader.
  function fileName() {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `exercitii-${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}.txt`;
  }

  save.addEventListener('click', () => {
    const url = URL.createObjectURL(new Blob([text()], { type: 'text/plain;charset=utf-8' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = fileName();
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  });

  clear.addEventListener('click', () => {
    if (!window.confirm(TEXTS.history.confirmClear)) return;
    state = { next: 1, runs: [] };
    store();
    render();
  });

  document.addEventListener(EVENTS.runOver, (e) => add(e.detail));
  // Another page of the same folder, such as a second tab, changed the history.
  window.addEventListener('storage', (e) => {
    if (e.key !== STORAGE_KEY) return;
    state = load();
    render();
  });

  // The runs kept from before are drawn once the first window has appeared, not while the page
  // starts.
  document.addEventListener(EVENTS.windowShown, () => setTimeout(render, 0), { once: true });

  return {
    // For the page's tests: the runs kept, oldest first, and the text that "Salvează" saves.
    get runs() {
      return state.runs.map((r) => ({ ...r }));
    },
    text,
    fileName,
    MAX_RUNS,
  };
})();
