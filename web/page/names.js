// The page's own names, each written here once and imported where it is used: the events through
// which the parts of the page follow a run, and the endings that only the page gives a run. The
// names that the page shares with the program are the program's, in its contract (contract.js).
// Reading a name that is not here throws, so that a misspelt one fails at once instead of
// listening for an event that never comes.

function strict(what, table) {
  return new Proxy(Object.freeze(table), {
    get(target, key) {
      if (typeof key === 'string' && !(key in target))
        throw new Error(`"${key}" is not among the page's ${what}`);
      return target[key];
    },
  });
}

// The events on `document` that program.js sends as a run goes, each a CustomEvent with the
// detail given here. The output and the console events come in batches, in order: all that the
// run wrote and did since the last batch, each time it is about to wait (for keys, or for the OK
// of a box) and when it ends, so that a run that reads a hundred thousand numbers costs a few
// batches, not a hundred thousand events.
const EVENTS = strict('events', {
  // { run }: a run has begun.
  runStart: 'exercitii:run-start',
  // { run, bytes }: the program wrote bytes (a Uint8Array).
  output: 'exercitii:output',
  // { run, events }: prompts, values read, numbers written, a failed read, faults and the facts
  // that the exercise announced, named by the program's contract (console_events.js).
  consoleEvents: 'exercitii:console-events',
  // { run }: the run's window has appeared.
  windowShown: 'exercitii:window-shown',
  // { run, ending, status, rows, rowsKept, scrolled, notice, exercise, answers }: the run is
  // over, at its normal end (its window still open), after a fault, a close, or when the page is
  // left; the rows of its window as they were last shown, the first rows that scrolled off and
  // how many did, the page's notice, the exercise chosen ({ choice, line }, the line null for a
  // choice that the menu does not list; null before a choice was read) and the answers typed
  // (answers.js, Answers.kept).
  runOver: 'exercitii:run-over',
  // { run, contract, steps }: the steps of the solution, once the run has ended: [number, kind,
  // values] each (steps.js).
  steps: 'exercitii:steps',
  // { run, ending, status }: the run has ended, its window closed.
  runEnd: 'exercitii:run-end',
});

// The endings of a run that the page gives beside the program's own (the contract's `endings`).
const PAGE_ENDINGS = strict('endings', {
  // The window was closed while the program ran.
  closed: 'closed',
  // The page was reloaded or closed while the program waited for an answer.
  left: 'left',
  // The program was stopped by an error of the page, or of its WebAssembly.
  stopped: 'stopped',
});

export { EVENTS, PAGE_ENDINGS };
