'use strict';
// The runs of the program. Each run is a fresh instance of the WebAssembly module with a fresh
// console window; when it has ended the page says how, and offers a new run.
//
// Other parts of the page can follow a run through events on `document`:
//   'exercitii:run-start'  detail: { run }                   a run has begun
//   'exercitii:output'     detail: { run, bytes }            the program wrote bytes (Uint8Array)
//   'exercitii:run-end'    detail: { run, ending, status }   the run has ended, its window closed
//   'exercitii:console-event' detail: { run, event }         a prompt, a value read, a number
//                                                            written, a failed read or a fault
// and can put a panel of their own in #side-panel, beside the window.
//
// The values that the page and the program share (the codes of the keys, the endings, the kinds
// of console events and their fields) are the program's: it hands them to the page at the start
// of each run (`setContract`), named as its own enums name them, and a value that the page does
// not know is an error of the page, thrown rather than passed over.
/* global createExercitii */
const ConsoleWindow = require('./window.js');
const ExercitiiErrorBox = require('./error_box.js');
const ExercitiiBeep = require('./beep.js');

module.exports = (() => {
  // What the page says after each ending, and the exit status that the terminal program gives.
  const NOTICES = {
    normal: 'Rularea s-a incheiat normal (starea 0).',
    real_fault: 'Rularea s-a oprit dupa eroarea de calcul cu numere reale (starea 3).',
    integer_divide_fault:
      'Programul a fost oprit de o impartire intreaga imposibila (impartitor 0 sau cat prea mare).',
    output_error: 'Rularea s-a oprit: fereastra nu a putut fi scrisa (starea 1).',
    input_error: 'Rularea s-a oprit: tastatura nu a putut fi citita (starea 1).',
    closed: 'Fereastra a fost inchisa in timpul rularii; programul a fost oprit.',
    stopped: 'Programul a fost oprit de o eroare neasteptata.',
  };
  const STATUS = { normal: 0, real_fault: 3, output_error: 1, input_error: 1 };
  const INACTIVE_HINT =
    'Programul s-a terminat. Inchideti fereastra (\u00d7) pentru o rulare noua.';

  const area = document.getElementById('console-area');
  const notice = document.getElementById('run-notice');
  const noticeText = document.getElementById('run-notice-text');
  const newRun = document.getElementById('new-run');

  // The window's title: the path of the page's own URL.
  const path = decodeURIComponent(window.location.pathname);

  let current = null;
  let lastTrap = null;
  let runs = 0;
  const history = [];

  // The name at `index` of one of the contract's lists, `what` saying which.
  function named(list, index, what) {
    const name = list[index];
    if (name === undefined)
      throw new Error(`the program gave ${what} ${index}, which the page does not know`);
    return name;
  }

  // Checks the program's contract against what the page knows of it, and keeps it.
  function contractOf(text) {
    const contract = JSON.parse(text);
    for (const ending of contract.endings) {
      if (!(ending in NOTICES))
        throw new Error(`the program has an ending "${ending}" that the page does not know`);
    }
    return contract;
  }

  function emit(name, detail) {
    document.dispatchEvent(new CustomEvent(`exercitii:${name}`, { detail }));
  }

  class Run {
    constructor() {
      runs += 1;
      this.number = runs;
      this.queue = [];
      this.next = 0;
      this.wake = null;
      this.over = false;
      this.ending = null;
      this.window = new ConsoleWindow(area, {
        onKeys: (codes) => this.keys(codes),
        onClose: () => this.close(),
      });
    }

    // Whether the program has taken every key and waits for more, or waits for an OK, or is over.
    settled() {
      return (
        this.over ||
        ExercitiiErrorBox.open ||
        (this.wake !== null && this.next >= this.queue.length)
      );
    }

    keys(codes) {
      if (this.over) return;
      if (codes.includes('enter')) this.enteredAt = performance.now();
      this.queue.push(...codes);
      if (this.wake) {
        const wake = this.wake;
        this.wake = null;
        wake(0);
      }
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
        setContract: (text) => {
          this.contract = contractOf(text);
        },
        takeKey: () => {
          if (this.next >= this.queue.length) {
            this.queue = [];
            this.next = 0;
            return this.contract.no_key;
          }
          const key = this.queue[this.next];
          this.next += 1;
          return this.code(key);
        },
        waitForKeys: () =>
          new Promise((resolve) => {
            this.wake = resolve;
          }),
        draw: (text, row, column, title, created) => {
          if (this.over && this.ending !== 'normal') return;
          this.window.draw(text, row, column, title, created);
          if (created) document.title = title;
          this.drawnAt = performance.now();
          if (created && this.shownAt === undefined) this.shownAt = this.drawnAt;
        },
        output: (bytes) => emit('output', { run: this.number, bytes }),
        event: (event) => emit('console-event', { run: this.number, event: this.named(event) }),
        beep: (count) => {
          for (let i = 0; i < count; i += 1) ExercitiiBeep.beep();
        },
        showBox: (title, text) => ExercitiiErrorBox.show(title, text),
        endingByTrap: (ending) => {
          this.trapEnding = named(this.contract.endings, ending, 'the ending');
        },
      };
    }

    // A console event with the names of its kind, type and fault in place of the program's numbers.
    named(event) {
      const c = this.contract;
      return {
        ...event,
        kind: named(c.event_kinds, event.kind, 'the event kind'),
        type: named(c.number_types, event.type, 'the number type'),
        fault: named(c.faults, event.fault, 'the fault'),
      };
    }

    async start() {
      emit('run-start', { run: this.number });
      this.module = await createExercitii({ exercitiiPage: this.side() });
      this.window.focus();
      let result;
      try {
        result = await this.module.ccall('exercitii_run', 'number', [], [], { async: true });
      } catch (error) {
        // A fault of the page's own ends the run too, and is thrown on.
        if (!(error instanceof WebAssembly.RuntimeError)) {
          this.finished('stopped');
          throw error;
        }
        // The program was stopped by a trap of WebAssembly.
        lastTrap = String(error);
        this.finished(this.trapEnding || 'stopped');
        return;
      }
      try {
        this.finished(named(this.contract.endings, result, 'the ending'));
      } catch (error) {
        this.finished('stopped');
        throw error;
      }
    }

    finished(ending) {
      if (this.over) return;
      this.over = true;
      this.ending = ending;
      if (ending === 'normal') {
        // The window stays with its text, titled "(Inactive ...)", until it is closed.
        this.window.deactivate(INACTIVE_HINT);
        return;
      }
      this.window.remove();
      this.ended(ending);
    }

    // The close control: after the normal end it closes the window; during the run it stops the
    // program where it stands, as closing a console window does.
    close() {
      const ending = this.over ? this.ending : 'closed';
      this.over = true;
      this.ending = ending;
      this.window.remove();
      this.ended(ending);
    }

    ended(ending) {
      this.module = null;
      this.wake = null;
      document.title = 'exercitii';
      const status = ending in STATUS ? STATUS[ending] : null;
      history.push({ run: this.number, ending, status });
      emit('run-end', { run: this.number, ending, status });
      noticeText.textContent = NOTICES[ending];
      notice.hidden = false;
      newRun.focus();
      if (current === this) current = null;
    }
  }

  function start() {
    notice.hidden = true;
    current = new Run();
    current.start();
  }

  newRun.addEventListener('click', start);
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
    get current() {
      return current;
    },
    // Whether nothing is left for the program to do until the user acts.
    settled: () => !current || current.settled(),
    // How each run so far has ended: { run, ending, status }.
    history,
    // The trap that stopped the last program so stopped, as text.
    get lastTrap() {
      return lastTrap;
    },
    // For the page's tests: rings the bell as if the program had written byte 7.
    ringBell: () => current && current.module && current.module._exercitii_ring_bell(),
  };
})();
