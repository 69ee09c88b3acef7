// The history of the runs, below the window: each run as its window showed it when the run was
// over (at its normal end, after a fault, when its window was closed, or when the page was left
// during the run), named by its exercise, with the way it ended, the steps of the solution where
// the page showed them, the answers it was given and a link that types them into a new run, and
// what its figure needs to be drawn again on paper. Newest first, under the name of the student
// where one was given. "Salvează" downloads it as a text file and "Șterge istoricul" empties it,
// after asking.
//
// It is kept in the browser's local storage, so that it survives a reload, one key for each run,
// named after the page's path: two copies of the page, in two folders or at two addresses of one
// server, keep two histories. Each run is written once, under a key of its own, and the history is
// read again from storage before each write and each drawing, so that two tabs of one page never
// lose each other's runs, and a history cleared in one of them (or by the browser) stays cleared:
// the other writes only its own next run. What the page's keys hold is checked entry by entry;
// what is not a run of this page is left as it is and not shown. At most MAX_RUNS runs are kept,
// the oldest dropped first.
//
// A run is kept from the row of the menu's prompt (the contract's `choice_prompt`, "Ce doriti?=")
// on: the menu lines above it are the same in every run. A long run keeps its first FIRST_ROWS rows and the last rows its window
// showed, with the count of the rows between them.
import TEXTS from './texts.js';
import { fileText, fragmentOf } from './answers.js';
import { singleFromBits } from './console_events.js';
import { names } from './contract.js';
import * as Figures from './figures/index.js';
import ExercitiiSteps from './steps.js';
import { EVENTS } from './names.js';
import CONTRACT from './page_contract.js';

const KIND = names('event_kinds', 'prompt', 'value_read', 'fact');
const TYPE = names('number_types', 'single');

// 50 runs, each of at most 37 rows of 80 columns, 4000 characters of answers, its steps and the
// events of its figure (bounded below), are well within the few megabytes of local storage that
// a browser gives the pages of one folder or server.
const MAX_RUNS = 50;
const FIRST_ROWS = 12;
// The events kept for the figure of a run drawn again: the first FIGURE_READS values read, as many
// prompts and as many facts, and the first FIGURE_OTHERS events of other kinds (numbers written,
// faults, a failed read). A figure of a longer run says how many values it leaves out.
const FIGURE_READS = 200;
const FIGURE_OTHERS = 200;
// The longest name that heads the history.
const MAX_NAME = 60;

// The page's keys: one for each run, and one for the name. A key's value is the page's own when it
// is a run of FORMAT (or, for the name, a JSON string); the page never writes over anything else.
const KEY = `exercitii.istoric ${window.location.pathname}`;
const RUN_KEY = `${KEY} rulare `;
const NAME_KEY = `${KEY} nume`;
const FORMAT = 1;

const SVG = 'http://www.w3.org/2000/svg';

// The browser's local storage, or null where the page may not use it.
const storage = (() => {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
})();

// Shapes of the stored values, each checked on its own.
const isText = (v) => typeof v === 'string';
const isCount = (v) => Number.isInteger(v) && v >= 0;
const texts = (v) => Array.isArray(v) && v.every(isText);
const isDate = (v) => isText(v) && Number.isFinite(Date.parse(v));

// The run stored as `text`, in the shape the page uses, or null where it is not a run of this
// page. A figure that cannot be drawn again is left out; the run is kept without it.
function runOf(text) {
  let r;
  try {
    r = JSON.parse(text);
  } catch {
    return null;
  }
  if (!r || typeof r !== 'object' || r.format !== FORMAT || !isDate(r.at)) return null;
  if (!texts(r.rows) || !isText(r.ending)) return null;
  const exercise = r.exercise;
  if (
    exercise !== null &&
    !(
      exercise &&
      Number.isInteger(exercise.choice) &&
      (exercise.line === null || isText(exercise.line))
    )
  )
    return null;
  const omitted = r.omitted;
  if (omitted !== null && !(omitted && isCount(omitted.after) && isCount(omitted.rows)))
    return null;
  const a = r.answers;
  if (!a || !texts(a.lines) || !isCount(a.more) || !(a.end === null || isText(a.end))) return null;
  if (r.steps !== undefined && !texts(r.steps)) return null;
  const run = {
    at: r.at,
    number: Number.isInteger(r.number) ? r.number : null,
    exercise,
    rows: r.rows,
    omitted,
    ending: r.ending,
    steps: r.steps,
    answers: { lines: a.lines, more: a.more, end: a.end },
  };
  if (figureValid(r.figure)) run.figure = r.figure;
  return run;
}

// An event kept for a figure: [kind, type, value, bits, fault, text, before]; a fact [kind, fact,
// values], each value [name, type, value, bits, text] (text null where the fact has none). A
// single real is kept by its bits, from which its value comes back.
const isNumber = (v) => v === null || Number.isFinite(v);
const valueValid = (v) =>
  Array.isArray(v) &&
  v.length === 5 &&
  isText(v[0]) &&
  isText(v[1]) &&
  isNumber(v[2]) &&
  Number.isFinite(v[3]) &&
  (v[4] === null || isText(v[4]));
const eventValid = (e) =>
  Array.isArray(e) &&
  ((e.length === 3 &&
    e[0] === KIND.fact &&
    isText(e[1]) &&
    Array.isArray(e[2]) &&
    e[2].every(valueValid)) ||
    (e.length === 7 &&
      isText(e[0]) &&
      isText(e[1]) &&
      Number.isFinite(e[2]) &&
      Number.isFinite(e[3]) &&
      isText(e[4]) &&
      isText(e[5]) &&
      isText(e[6])));
const figureValid = (f) =>
  f && Array.isArray(f.events) && f.events.every(eventValid) && isCount(f.omitted);

function compact(e) {
  if (e.kind !== KIND.fact) return [e.kind, e.type, e.value, e.bits, e.fault, e.text, e.before];
  const values = Object.entries(e.values).map(([name, v]) => [
    name,
    v.type,
    v.type === TYPE.single ? null : v.value,
    v.bits,
    v.text === undefined ? null : v.text,
  ]);
  return [e.kind, e.fact, values];
}

function expanded(e) {
  if (e.length === 7) {
    const [kind, type, value, bits, fault, text, before] = e;
    return { kind, type, value, bits, fault, text, before };
  }
  const [kind, fact, kept] = e;
  const values = {};
  for (const [name, type, value, bits, text] of kept) {
    values[name] = { type, value: type === TYPE.single ? singleFromBits(bits) : value, bits };
    if (text !== null) values[name].text = text;
  }
  return { kind, fact, values };
}

// The rows of a run worth keeping, from the window's rows at its end (`rows`), the rows that its
// screen kept as they scrolled off (`kept`, the first ones of the run) and how many rows scrolled
// off in all (`scrolled`): from the menu's prompt on, without the empty rows at the end; of a long
// run, the first FIRST_ROWS of them and the last rows of the window, with the count of those
// between (`omitted`: { after, rows }). A run whose prompt is nowhere to be found is kept whole.
function keptRows(rows, kept, scrolled) {
  const trim = (r) => r.replace(/\s+$/, '');
  const screen = rows.map(trim);
  const first = kept.map(trim);
  let last = screen.length;
  while (last > 0 && screen[last - 1] === '') last -= 1;
  const shown = screen.slice(0, last);
  // Each row by its place in the run: `first` are rows 0 on, `shown` rows `scrolled` on.
  let prompt = first.findIndex((r) => r.startsWith(CONTRACT.choice_prompt));
  if (prompt < 0) {
    const onScreen = shown.findIndex((r) => r.startsWith(CONTRACT.choice_prompt));
    prompt = onScreen < 0 ? -1 : scrolled + onScreen;
  }
  if (prompt < 0) return { rows: shown, omitted: null };
  if (prompt + FIRST_ROWS >= scrolled) {
    // Every row from the prompt on is known.
    const all = [...first, ...shown.slice(Math.max(0, first.length - scrolled))];
    return { rows: all.slice(prompt), omitted: null };
  }
  const head = first.slice(prompt, prompt + FIRST_ROWS);
  return {
    rows: [...head, ...shown],
    omitted: { after: head.length, rows: scrolled - (prompt + FIRST_ROWS) },
  };
}

// The steps of the solution, where the page shows them beside the figure, each with its number
// as the panel shows it ("12. ", or "… " for the count of the steps left out of a long run).
function stepsShown() {
  const lines = ExercitiiSteps.lines();
  return lines.length ? lines : undefined;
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

function exerciseText(exercise) {
  if (!exercise) return TEXTS.history.noChoice;
  if (exercise.line === null) return TEXTS.history.notInMenu(exercise.choice);
  return TEXTS.history.exercise(exercise.choice, exercise.line);
}

const heading = (run) =>
  TEXTS.history.heading(run.number, when(run.at), exerciseText(run.exercise));

// A fresh id for the key of a run.
function newId() {
  const bytes = new Uint8Array(8);
  window.crypto.getRandomValues(bytes);
  return [...bytes].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// An element with its class and its text, each where given.
function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// The SVG of a figure's tree (figures/svg.js), built element by element.
function svgOf(node) {
  if (typeof node === 'string') return document.createTextNode(node);
  const e = document.createElementNS(SVG, node.tag);
  for (const [name, value] of Object.entries(node.attrs))
    if (name !== 'xmlns') e.setAttribute(name, String(value));
  for (const child of node.children) e.append(svgOf(child));
  return e;
}

export default (() => {
  const section = document.getElementById('history');
  const title = section.querySelector('#history-title');
  const list = section.querySelector('.history-runs');
  const empty = section.querySelector('.history-empty');
  const note = section.querySelector('.history-note');
  const save = section.querySelector('.history-save');
  const clear = section.querySelector('.history-clear');
  const nameField = section.querySelector('.history-name');
  section.querySelector('.history-about').textContent = TEXTS.history.about(MAX_RUNS);
  section.querySelector('.history-name-label').textContent = TEXTS.history.nameLabel;
  nameField.maxLength = MAX_NAME;

  // Runs that storage refused, kept while the page lives, by their ids; and the name, where
  // storage refused it or holds something else under its key.
  const unsaved = new Map();
  let unsavedName = null;
  // The ids of the runs of this page so far, by their numbers in program.js, so that a run
  // written twice (when the page is left during it, then at its end after all) keeps one entry.
  const ids = new Map();

  // While storage refuses some of it, the page says that the history lives as long as the page.
  function sayWhetherKept() {
    note.textContent = TEXTS.history.notKept;
    note.hidden = unsaved.size === 0 && unsavedName === null;
  }

  // The runs of this page in storage, each checked on its own, with those that storage refused;
  // oldest first, numbered again: a run keeps its number where it follows the one before, and
  // takes the next one otherwise.
  function read() {
    const runs = [];
    if (storage) {
      try {
        for (let i = 0; i < storage.length; i += 1) {
          const key = storage.key(i);
          if (!key || !key.startsWith(RUN_KEY)) continue;
          const run = runOf(storage.getItem(key));
          if (run) runs.push({ ...run, id: key.slice(RUN_KEY.length) });
        }
      } catch {
        // Storage that cannot be read keeps nothing.
      }
    }
    for (const [id, run] of unsaved) if (!runs.some((r) => r.id === id)) runs.push({ ...run, id });
    runs.sort((p, q) => Date.parse(p.at) - Date.parse(q.at) || (p.id < q.id ? -1 : 1));
    let number = 0;
    for (const run of runs) {
      number = run.number !== null && run.number > number ? run.number : number + 1;
      run.number = number;
    }
    return runs;
  }

  function readName() {
    if (unsavedName !== null) return unsavedName;
    try {
      const name = JSON.parse(storage.getItem(NAME_KEY));
      return isText(name) ? name : '';
    } catch {
      return '';
    }
  }

  // Whether the name's key holds nothing, or a name: the page's own, which it may write over.
  function nameKeyOurs() {
    try {
      const held = storage.getItem(NAME_KEY);
      return held === null || isText(JSON.parse(held));
    } catch {
      return false;
    }
  }

  function writeName(name) {
    try {
      if (!nameKeyOurs()) throw new Error("not the page's");
      if (name) storage.setItem(NAME_KEY, JSON.stringify(name));
      else storage.removeItem(NAME_KEY);
      unsavedName = null;
    } catch {
      unsavedName = name;
    }
    sayWhetherKept();
  }

  // Writes `run` under its id; where storage refuses, it is kept while the page lives.
  function write(id, run) {
    try {
      storage.setItem(RUN_KEY + id, JSON.stringify({ format: FORMAT, ...run }));
      unsaved.delete(id);
    } catch {
      unsaved.set(id, run);
    }
  }

  function remove(id) {
    unsaved.delete(id);
    try {
      storage.removeItem(RUN_KEY + id);
    } catch {
      // Nothing more can be done.
    }
  }

  let runs = [];
  let shown = false;
  // The events kept for the figure of each entry shown, by the place of its figure.
  const figures = new WeakMap();

  // The events of the run going on, as its figure needs them, bounded.
  let figure = null;
  document.addEventListener(EVENTS.runStart, (e) => {
    figure = {
      run: e.detail.run,
      events: [],
      reads: 0,
      prompts: 0,
      facts: 0,
      others: 0,
      omitted: 0,
    };
  });
  document.addEventListener(EVENTS.consoleEvents, (e) => {
    if (!figure || e.detail.run !== figure.run) return;
    const { prompt, value_read: valueRead, fact } = KIND;
    for (const event of e.detail.events) {
      const kind = event.kind;
      if (kind === prompt) {
        if (figure.prompts >= FIGURE_READS) continue;
        figure.prompts += 1;
      } else if (kind === fact) {
        if (figure.facts >= FIGURE_READS) continue;
        figure.facts += 1;
      } else if (kind === valueRead) {
        if (figure.reads >= FIGURE_READS) {
          figure.omitted += 1;
          continue;
        }
        figure.reads += 1;
      } else {
        if (figure.others >= FIGURE_OTHERS) continue;
        figure.others += 1;
      }
      figure.events.push(compact(event));
    }
  });

  // Adds the run that is over, or writes again the run of this page with the same number; then
  // drops the oldest runs past MAX_RUNS.
  function add(detail) {
    const before = read();
    let id = ids.get(detail.run);
    const again = id !== undefined && before.find((r) => r.id === id);
    if (id === undefined) {
      id = newId();
      ids.set(detail.run, id);
    }
    const { rows, omitted } = keptRows(detail.rows, detail.rowsKept || [], detail.scrolled || 0);
    const run = {
      number: again ? again.number : before.reduce((n, r) => Math.max(n, r.number), 0) + 1,
      at: again ? again.at : new Date().toISOString(),
      exercise: detail.exercise || null,
      rows,
      omitted,
      ending: detail.notice,
      answers: detail.answers,
    };
    const steps = stepsShown();
    if (steps) run.steps = steps;
    if (figure && figure.run === detail.run)
      run.figure = { events: figure.events.slice(), omitted: figure.omitted };
    write(id, run);
    const all = read();
    for (const old of all.slice(0, Math.max(0, all.length - MAX_RUNS))) remove(old.id);
    sayWhetherKept();
    refresh();
  }

  // Draws the history as storage holds it now.
  function refresh() {
    runs = read();
    if (shown) render();
  }

  function render() {
    title.textContent = TEXTS.history.title(readName());
    if (document.activeElement !== nameField) nameField.value = readName();
    list.replaceChildren(...runs.slice().reverse().map(entry));
    const none = runs.length === 0;
    empty.hidden = !none;
    save.disabled = none;
    clear.disabled = none && !readName();
  }

  function entry(run) {
    const item = element('li', 'history-run');
    const rows = element('pre', 'history-rows');
    if (run.omitted) {
      rows.append(
        `${run.rows.slice(0, run.omitted.after).join('\n')}\n`,
        element('span', 'history-rows-left-out', TEXTS.history.rowsLeftOut(run.omitted.rows)),
        `\n${run.rows.slice(run.omitted.after).join('\n')}`,
      );
    } else {
      rows.textContent = run.rows.join('\n');
    }
    item.append(element('h3', null, heading(run)), rows);
    // Filled for printing only (see `drawFigures`).
    const figureHolder = element('div', 'history-figure');
    if (run.figure) figures.set(figureHolder, run.figure);
    item.append(figureHolder);
    if (run.steps) {
      const steps = element('ul', 'history-steps');
      for (const s of run.steps) steps.append(element('li', null, s));
      item.append(element('p', 'history-steps-title', TEXTS.history.steps), steps);
    }
    item.append(element('p', 'history-ending', run.ending));
    const { lines, more, end } = run.answers;
    const fragment = more === 0 ? fragmentOf(lines, end) : null;
    if (fragment) item.append(shareControl(run, fragment));
    if (more === 0 && (lines.length > 0 || end)) item.append(answersControl(run));
    return item;
  }

  // A button that copies `value` where the browser lets the page write to the clipboard, and
  // shows it in `field` beside it to be copied by hand anyway, `status` saying which.
  function copyControl(className, label, name, field, value, done, byHand) {
    const share = element('p', className);
    const button = element('button', 'history-copy', label);
    button.type = 'button';
    button.setAttribute('aria-label', name);
    field.readOnly = true;
    field.hidden = true;
    const status = element('span', 'history-copy-status');
    status.setAttribute('role', 'status');
    button.addEventListener('click', async () => {
      field.value = value();
      field.hidden = false;
      field.select();
      try {
        await navigator.clipboard.writeText(field.value);
        status.textContent = done;
      } catch {
        status.textContent = byHand;
      }
    });
    share.append(button, ' ', field, ' ', status);
    return share;
  }

  // "Copiază linkul": the link of the page with the run's answers. From a page on disk the link
  // names a file of this computer, and says so.
  function shareControl(run, fragment) {
    const link = element('input', 'history-link');
    link.setAttribute('aria-label', TEXTS.history.linkOf(run.number));
    const url = () => {
      const u = new URL(window.location.href);
      u.hash = fragment;
      return u.href;
    };
    const share = copyControl(
      'history-share',
      TEXTS.history.copyLink,
      TEXTS.history.copyLinkOf(run.number),
      link,
      url,
      TEXTS.history.copied,
      TEXTS.history.copyByHand,
    );
    if (window.location.protocol === 'file:')
      share.append(element('span', 'history-link-note', TEXTS.history.thisComputer));
    return share;
  }

  // "Copiază răspunsurile": the answers as the lines of a file that the terminal program reads.
  function answersControl(run) {
    const field = element('textarea', 'history-answers');
    field.rows = Math.min(6, run.answers.lines.length + 1);
    field.setAttribute('aria-label', TEXTS.history.answersOf(run.number));
    return copyControl(
      'history-share-answers',
      TEXTS.history.copyAnswers,
      TEXTS.history.copyAnswersOf(run.number),
      field,
      () => fileText(run.answers.lines, run.answers.end),
      TEXTS.history.answersCopied,
      TEXTS.history.answersByHand,
    );
  }

  // The figure of each run shown, drawn again from the events kept, for the page on paper.
  function drawFigures() {
    for (const holder of list.querySelectorAll('.history-figure')) {
      const kept = figures.get(holder);
      if (!kept || holder.childElementCount > 0) continue;
      const tree = Figures.draw(CONTRACT, kept.events.map(expanded), kept.omitted);
      if (tree) holder.append(svgOf(tree));
    }
  }
  window.addEventListener('beforeprint', drawFigures);
  window.matchMedia('print').addEventListener('change', (e) => e.matches && drawFigures());

  // The history as the saved file holds it: the name that heads it, where given; each run as
  // shown, its heading, its rows, the answers it was given, its steps and its ending, with an
  // empty line between runs; no line ends in a blank.
  function text() {
    const name = readName();
    const blocks = runs
      .slice()
      .reverse()
      .map((run) => {
        const lines = [heading(run)];
        if (run.omitted) {
          const { after, rows } = run.omitted;
          lines.push(...run.rows.slice(0, after), TEXTS.history.rowsLeftOut(rows));
          lines.push(...run.rows.slice(after));
        } else {
          lines.push(...run.rows);
        }
        const a = run.answers;
        if (a.lines.length > 0 || a.end) {
          lines.push(TEXTS.history.answers(a.lines.length, a.more, a.end !== null), ...a.lines);
          if (a.end) lines.push(a.end);
        }
        if (run.steps) lines.push(TEXTS.history.steps, ...run.steps);
        lines.push(run.ending);
        return lines.map((l) => l.replace(/\s+$/, '')).join('\n');
      });
    if (blocks.length === 0) return '';
    return `${name ? `${TEXTS.history.title(name)}\n\n` : ''}${blocks.join('\n\n')}\n`;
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

  // The question before the history is emptied: a dialog of the page's own, which takes the focus
  // and gives it back; Escape, or "Renunță", keeps the history. Resolves to whether to empty it.
  function confirmClear() {
    return new Promise((resolve) => {
      const box = element('dialog', 'confirm-box');
      box.setAttribute('aria-labelledby', 'confirm-box-title');
      box.setAttribute('aria-describedby', 'confirm-box-text');
      const boxTitle = element('h2', 'confirm-box-title', TEXTS.history.clearTitle);
      boxTitle.id = 'confirm-box-title';
      const boxText = element('p', 'confirm-box-text', TEXTS.history.clearText);
      boxText.id = 'confirm-box-text';
      const yes = element('button', 'confirm-box-yes', TEXTS.history.clearYes);
      const no = element('button', 'confirm-box-no', TEXTS.history.clearNo);
      yes.type = 'button';
      no.type = 'button';
      const buttons = element('div', 'confirm-box-buttons');
      buttons.append(yes, no);
      box.append(boxTitle, boxText, buttons);
      let answer = false;
      yes.addEventListener('click', () => {
        answer = true;
        box.close();
      });
      no.addEventListener('click', () => box.close());
      box.addEventListener('close', () => {
        box.remove();
        resolve(answer);
      });
      document.body.append(box);
      box.showModal();
      no.focus();
    });
  }

  clear.addEventListener('click', async () => {
    const emptied = await confirmClear();
    if (emptied) {
      for (const run of read()) remove(run.id);
      writeName('');
      nameField.value = '';
      refresh();
    }
    // The focus goes back to the control, or, once it is disabled, to the history's heading.
    (clear.disabled ? title : clear).focus();
  });

  nameField.addEventListener('input', () => {
    const name = [...nameField.value]
      .filter((c) => c >= ' ' && c !== '\u007f')
      .join('')
      .trim()
      .slice(0, MAX_NAME);
    writeName(name);
    title.textContent = TEXTS.history.title(name);
    clear.disabled = runs.length === 0 && !name;
  });

  document.addEventListener(EVENTS.runOver, (e) => add(e.detail));
  // Another page of the same path, such as a second tab, changed the history, or the browser
  // cleared its storage.
  window.addEventListener('storage', (e) => {
    if (e.key === null || e.key.startsWith(KEY)) refresh();
  });

  // The runs kept from before are drawn once the first window has appeared, not while the page
  // starts.
  document.addEventListener(
    EVENTS.windowShown,
    () =>
      setTimeout(() => {
        shown = true;
        refresh();
      }, 0),
    { once: true },
  );

  return {
    // For the page's tests: the runs kept, oldest first, the text that "Salvează" saves, and the
    // keys of the page's history in storage.
    get runs() {
      return read().map((run) => {
        const copy = { ...run };
        delete copy.id;
        return copy;
      });
    },
    text,
    fileName,
    drawFigures,
    MAX_RUNS,
    FIRST_ROWS,
    KEY,
  };
})();
