// The runs of the program. Each run is a fresh instance of the WebAssembly module (compiled once,
// see program_wasm.js) with a fresh console window; when it has ended the page says how, and offers a new run.
//
// Other parts of the page follow a run through the events of names.js, which this module sends.
// Those parts can also put a panel of their own in #side-panel, beside the window.
//
// The values that the page and the program share (the codes of the keys, the endings, the kinds
// of console events and their fields, the grid of the window) are the program's, in its contract
// (page_contract.js), named as its own enums name them, with the exit statuses of the endings; a
// value that the page does not know, and a name that the page uses and the program does not have
// (contract.js), is an error of the page, thrown rather than passed over.
/* global createExercitii */
import { Answers } from './answers.js';
import * as Contract from './contract.js';
import { reveal } from './view.js';
import { named, nameAt } from './console_events.js';
import CONTRACT from './page_contract.js';
import ConsoleWindow from './window.js';
import ExercitiiErrorBox from './error_box.js';
import ExercitiiBeep from './beep.js';
import KeyQueue from './key_queue.js';
import { EVENTS, PAGE_ENDINGS } from './names.js';
import * as ProgramWasm from './program_wasm.js';
import * as Speech from './speech.js';
import TEXTS from './texts.js';

export default (() => {
  const ENDING = Contract.names(
    'endings',
    'normal',
    'real_fault',
    'integer_divide_fault',
    'output_error',
    'input_error',
  );
  const EVENT = Contract.names('event_kinds', 'fault', 'value_read', 'read_failed');
  const FAULT = Contract.names('faults', 'real');
  // The names that each console event is compared with, read once: a run may have hundreds of
  // thousands of events.
  const { fault: FAULT_EVENT, value_read: VALUE_READ, read_failed: READ_FAILED } = EVENT;
  const REAL_FAULT = FAULT.real;
  const KEY = Contract.names('keys', 'enter', 'end_of_input');
  // What the page says after each ending (texts.js), with the exit status that the terminal
  // program gives, from the contract.
  const NOTICES = TEXTS.runs.endings;
  // The program takes the keys waiting in slices of about this many milliseconds, drawing the
  // window and letting the page take events between them, so that a long paste shows how far
  // it has come.
  const SLICE_MS = 100;

  const area = document.getElementById('console-area');
  const notice = document.getElementById('run-notice');
  const noticeText = document.getElementById('run-notice-text');
  const newRun = document.getElementById('new-run');
  const message = document.getElementById('page-message');

  // A message of the page above the window, in a live region; null takes it away. A message
  // belongs to the run it is about: the next run takes it away.
  function say(text) {
    message.textContent = text || '';
    message.hidden = !text;
  }

  // The window's title: the path of the page's own URL.
  const path = decodeURIComponent(window.location.pathname);
  // The window's place keeps the width of the program's grid (style.css).
  area.style.setProperty('--console-columns', String(CONTRACT.grid.columns));

  let current = null;
  let lastTrap = null;
  let runs = 0;
  // How each run so far has ended: { run, ending, status }.
  const outcomes = [];

  // Every ending of the program has its notice.
  for (const ending of CONTRACT.endings) {
    if (!(ending in NOTICES))
      throw new Error(`the program has an ending "${ending}" that the page does not know`);
  }

  // Runs `task` after the events that wait, as a task of its own.
  const channel = new MessageChannel();
  const tasks = [];
  channel.port1.onmessage = () => tasks.shift()();
  function later(task) {
    tasks.push(task);
    channel.port2.postMessage(null);
  }

  function emit(name, detail) {
    document.dispatchEvent(new CustomEvent(name, { detail }));
  }

  class Run {
    constructor() {
      runs += 1;
      this.number = runs;
      this.queue = new KeyQueue();
      this.wake = null;
      this.over = false;
      this.ending = null;
      this.faultText = null;
      // The output and the console events not yet handed on.
      this.outputs = [];
      this.events = [];
      // Whether the last console events were handed on while keys still waited.
      this.typing = false;
      // The lines typed, for a link that types them again; whether the menu has read its choice,
      // and which it read.
      this.answers = new Answers();
      this.chosen = false;
      this.choice = null;
      // Whether anything was typed; the first rows that scrolled off, and how many did.
      this.touched = false;
      this.rowsKept = [];
      this.scrolled = 0;
      // Whether the next drawing brings the row of the cursor into view: after the user typed,
      // and at the window's first drawing.
      this.follow = true;
      this.contract = CONTRACT;
      this.window = new ConsoleWindow(area, CONTRACT.grid, {
        onKeys: (keys) => this.keys(keys),
        onText: (text) => this.text(text),
        onClose: () => this.close(),
        waiting: () => !this.queue.empty,
      });
    }

    // Whether the program has taken every key and waits for more, or waits for an OK, or is over.
    settled() {
      return this.over || ExercitiiErrorBox.open || (this.wake !== null && this.queue.empty);
    }

    keys(keys) {
      if (this.over) return;
      this.touched = true;
      this.follow = true;
      if (keys.includes(KEY.enter)) this.enteredAt = performance.now();
      this.answers.keys(keys);
      this.queue.push(keys);
      this.resume();
    }

    // Text pasted, dropped or read from a file, typed as it stands; refused whole, with a
    // message, when it would make more wait than the queue keeps.
    text(text) {
      if (this.over) return;
      this.touched = true;
      this.follow = true;
      if (!this.queue.pushText(text)) {
        this.window.refuse(TEXTS.window.pasteRefused(text.length, KeyQueue.MAX_WAITING));
        return;
      }
      this.answers.text(text);
      this.window.refuse(null);
      if (/[\r\n]/.test(text)) this.enteredAt = performance.now();
      this.resume();
    }

    // Wakes the program that waits for keys.
    resume() {
      if (this.wake) {
        const wake = this.wake;
        this.wake = null;
        wake(0);
      }
    }

    // Puts the next keys for the program into `heap` from index `at` on, at most `capacity` of
    // them, and gives how many: none when none waits or the slice is over.
    takeKeys(heap, at, capacity) {
      if (performance.now() - this.sliceStart > SLICE_MS) return 0;
      let n = 0;
      while (n < capacity && !this.queue.empty) {
        heap[at + n] = this.code(this.queue.take());
        n += 1;
      }
      return n;
    }

    // The program waits for keys: at once when none waits; after a turn of the page's events
    // when a slice of a long paste is over, its progress shown meanwhile.
    waitForKeys() {
      return new Promise((resolve) => {
        const go = () => {
          this.sliceStart = performance.now();
          resolve(0);
        };
        this.wake = go;
        if (this.queue.empty) {
          this.window.showProgress(null);
          return;
        }
        this.window.showProgress(this.queue.linesTaken, this.queue.lines);
        later(() => {
          if (this.wake === go) this.resume();
        });
      });
    }

    // The program's code for a key as the window hands it: a character's number, or the name of
    // another key.
    code(key) {
      if (typeof key === 'number') return key;
      const code = this.contract.keys[key];
      if (code === undefined) throw new Error(`the program has no key "${key}"`);
      return code;
    }

    // The program's side of the page, as page.cpp calls it.
    side() {
      return {
        title: path,
        takeKeys: (heap, at, capacity) => this.takeKeys(heap, at, capacity),
        waitForKeys: () => this.waitForKeys(),
        draw: (text, row, column, title, created, spoken) => {
          this.flush();
          if (this.over && this.ending !== ENDING.normal) return;
          Speech.say(spoken);
          this.window.draw(text, row, column, title, created);
          if (this.follow && this.window.created) {
            this.follow = false;
            this.window.reveal();
          }
          if (created) document.title = title;
          this.drawnAt = performance.now();
          if (created && this.shownAt === undefined) {
            this.shownAt = this.drawnAt;
            this.window.focus();
            emit(EVENTS.windowShown, { run: this.number });
          }
        },
        output: (bytes) => this.outputs.push(bytes),
        scrolled: (kept, count) => {
          if (kept) this.rowsKept.push(...kept.slice(0, -1).split('\n'));
          this.scrolled = count;
        },
        event: (event) => this.event(this.named(event)),
        steps: (json) =>
          emit(EVENTS.steps, {
            run: this.number,
            contract: this.contract,
            steps: JSON.parse(json),
          }),
        beep: (count) => {
          for (let i = 0; i < count; i += 1) ExercitiiBeep.beep();
        },
        showBox: (title, text) => ExercitiiErrorBox.show(title, text),
        endingByTrap: (ending) => {
          this.trapEnding = nameAt(this.contract.endings, ending, 'the ending');
          this.flush();
        },
      };
    }

    // A console event or a fact with the names of the program's contract in place of its numbers.
    named(event) {
      return named(this.contract, event);
    }

    event(event) {
      const kind = event.kind;
      if (kind === FAULT_EVENT && event.fault === REAL_FAULT) this.faultText = event.text;
      if (!this.chosen && (kind === VALUE_READ || kind === READ_FAILED)) {
        this.chosen = true;
        if (kind === VALUE_READ) this.choice = Number(event.value);
      }
      this.events.push(event);
    }

    // The exercise that the menu read: its choice and its line of the menu without the choice
    // at its end (null for a choice that the menu does not list), or null before a choice was
    // read.
    exercise() {
      if (this.choice === null) return null;
      const listed = this.contract.choices.find((c) => c.number === this.choice);
      if (!listed || listed.line === '') return { choice: this.choice, line: null };
      const number = `(${this.choice})`;
      const line = listed.line.endsWith(number)
        ? listed.line.slice(0, -number.length)
        : listed.line;
      return { choice: this.choice, line };
    }

    // Hands on the output and the console events since the last batch, saying whether keys still
    // wait to be taken (a paste being typed). Where a batch said so, the next one is handed on
    // even without events, so that those who wait for the end of the paste learn of it.
    flush() {
      const typing = !this.over && !this.queue.empty;
      if (this.outputs.length > 0) {
        const size = this.outputs.reduce((sum, b) => sum + b.length, 0);
        const bytes = new Uint8Array(size);
        let at = 0;
        for (const b of this.outputs) {
          bytes.set(b, at);
          at += b.length;
        }
        this.outputs = [];
        emit(EVENTS.output, { run: this.number, bytes });
      }
      if (this.events.length > 0 || (this.typing && !typing)) {
        const events = this.events;
        this.events = [];
        this.typing = typing;
        emit(EVENTS.consoleEvents, { run: this.number, events, typing });
      }
    }

    async start() {
      emit(EVENTS.runStart, { run: this.number });
      let wasm;
      try {
        wasm = await ProgramWasm.compile();
      } catch (error) {
        this.finished(PAGE_ENDINGS.stopped);
        throw error;
      }
      this.module = await createExercitii({
        exercitiiPage: this.side(),
        instantiateWasm: ProgramWasm.instantiate(wasm),
      });
      this.sliceStart = performance.now();
      let result;
      try {
        result = await this.module.ccall('exercitii_run', 'number', [], [], { async: true });
      } catch (error) {
        // A fault of the page's own ends the run too, and is thrown on.
        if (!(error instanceof WebAssembly.RuntimeError)) {
          this.finished(PAGE_ENDINGS.stopped);
          throw error;
        }
        // The program was stopped by a trap of WebAssembly.
        lastTrap = String(error);
        this.finished(this.trapEnding || PAGE_ENDINGS.stopped);
        return;
      }
      try {
        this.finished(nameAt(this.contract.endings, result, 'the ending'));
      } catch (error) {
        this.finished(PAGE_ENDINGS.stopped);
        throw error;
      }
    }

    finished(ending) {
      if (this.over) return;
      this.flush();
      this.over = true;
      this.ending = ending;
      this.isOver(ending);
      if (ending === ENDING.normal) {
        // The window stays with its text, titled "(Inactive ...)", until it is closed; the end
        // is said too.
        this.window.deactivate();
        Speech.say(TEXTS.window.ended);
        return;
      }
      this.window.remove();
      this.ended(ending);
    }

    // The close control: after the normal end it closes the window; during the run it stops the
    // program where it stands, as closing a console window does. A run that the page stops
    // itself (`quiet`, for a link opened into it) goes to the history only where something was
    // typed into it.
    close(quiet = false) {
      const ending = this.over ? this.ending : PAGE_ENDINGS.closed;
      if (!this.over && (this.touched || !quiet)) {
        this.flush();
        this.isOver(ending);
      }
      this.over = true;
      this.ending = ending;
      this.window.remove();
      this.ended(ending);
    }

    // The page is left (reloaded or closed) during the run: the run goes to the history as it
    // stands, where something was typed into it. It goes on should the page come back.
    left() {
      if (this.over || !this.touched) return;
      this.flush();
      this.isOver(PAGE_ENDINGS.left);
    }

    // The exit status that the terminal program gives for `ending`, from the contract, or null.
    status(ending) {
      const statuses = this.contract ? this.contract.exit_statuses : {};
      return ending in statuses ? statuses[ending] : null;
    }

    // What the page says of the run's ending; after a real fault it names the report.
    notice(ending) {
      const status = this.status(ending);
      if (ending !== ENDING.real_fault || !this.faultText) return NOTICES[ending](status);
      const report = this.faultText.trim();
      return TEXTS.runs.realFault(TEXTS.runs.realFaults[report], report, status);
    }

    // The run is over: its window, as last shown, and its ending go to whoever keeps them.
    isOver(ending) {
      emit(EVENTS.runOver, {
        run: this.number,
        ending,
        status: this.status(ending),
        rows: this.window.rowTexts.map((r) => r || ''),
        rowsKept: this.rowsKept.slice(),
        scrolled: this.scrolled,
        notice: this.notice(ending),
        exercise: this.exercise(),
        answers: this.answers.kept(),
      });
    }

    ended(ending) {
      this.module = null;
      this.wake = null;
      document.title = 'exercitii';
      const status = this.status(ending);
      outcomes.push({ run: this.number, ending, status });
      emit(EVENTS.runEnd, { run: this.number, ending, status });
      noticeText.textContent = this.notice(ending);
      notice.hidden = false;
      // The notice and "Rulare nouă" stand where the window stood, in view.
      newRun.focus({ preventScroll: true });
      reveal(notice);
      if (current === this) current = null;
    }
  }

  function start() {
    say(null);
    notice.hidden = true;
    current = new Run();
    current.start();
  }

  // Types `choice` and Enter into the menu of the run, or, when the run is over, into the menu of
  // a new one; gives false, typing nothing, while the run is past its menu.
  function choose(choice) {
    if (current && !current.over && current.chosen) return false;
    if (!current || current.over) {
      if (current) current.close();
      start();
    }
    current.text(`${choice}\n`);
    current.window.focus();
    current.window.show();
    return true;
  }

  // Types the answers of a link into a new run, each followed by Enter, and then, where `end` is
  // not null, `end` and the end of the input; a run already going on is stopped, as if its
  // window were closed.
  function typeAnswers(answers, end = null) {
    if (current) current.close(true);
    start();
    current.text(answers.map((a) => `${a}\n`).join('') + (end || ''));
    if (end !== null) current.keys([KEY.end_of_input]);
  }

  newRun.addEventListener('click', start);
  // A run cut by a reload, or by closing the page, is kept too.
  window.addEventListener('pagehide', () => current && current.left());

  // Files and text dropped anywhere on the page go to the window, as if dropped on it; the
  // browser never opens them in place of the page. While a file is dragged over the page the
  // window that will take it is marked.
  const hasFiles = (event) => [...(event.dataTransfer?.types || [])].includes('Files');
  let dragging = 0;
  const mark = (on) => current && current.window.highlight(on);
  document.addEventListener('dragenter', (event) => {
    event.preventDefault();
    dragging += 1;
    if (hasFiles(event)) mark(true);
  });
  document.addEventListener('dragleave', () => {
    dragging = Math.max(0, dragging - 1);
    if (dragging === 0) mark(false);
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    event.dataTransfer.dropEffect = current && !current.over ? 'copy' : 'none';
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    dragging = 0;
    mark(false);
    const data = event.dataTransfer;
    const files = data && data.files ? [...data.files] : [];
    if (!current || current.over) {
      if (files.length || (data && data.getData('text/plain'))) say(TEXTS.files.noRun);
      return;
    }
    if (files.length) current.window.dropFiles(files);
    else if (data) current.window.dropText(data.getData('text/plain'));
  });
  // Keys typed while the focus is elsewhere in the page still go to the window.
  document.addEventListener('keydown', (event) => {
    if (!current || ExercitiiErrorBox.open) return;
    if (event.target !== document.body && event.target !== document.documentElement) return;
    current.window.keydown(event);
  });
  // And so does text pasted there.
  document.addEventListener('paste', (event) => {
    if (!current || ExercitiiErrorBox.open) return;
    if (event.target !== document.body && event.target !== document.documentElement) return;
    event.preventDefault();
    current.window.type(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
  });
  return {
    // Starts the first run.
    start,
    choose,
    typeAnswers,
    say,
    get current() {
      return current;
    },
    // Whether nothing is left for the program to do until the user acts.
    settled: () => !current || current.settled(),
    // How each run so far has ended: { run, ending, status }.
    outcomes,
    // The trap that stopped the last program so stopped, as text.
    get lastTrap() {
      return lastTrap;
    },
    // For the page's tests: rings the bell as if the program had written byte 7.
    ringBell: () => current && current.module && current.module._exercitii_ring_bell(),
  };
})();
