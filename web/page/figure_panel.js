// The panel beside the console window that shows the figure of the run in progress. It keeps the
// console events of the run, the facts among them, and draws the figure again from all of them
// and the program's contract, at most once a frame and the more rarely the longer a drawing
// takes, so that a run that reads many numbers at once spends most of its time running, not
// drawing.
import TEXTS from './texts.js';
import { names } from './contract.js';
import * as Figures from './figures/index.js';
import CONTRACT from './page_contract.js';
import { EVENTS } from './names.js';

const KIND = names('event_kinds', 'prompt', 'value_read', 'read_failed', 'fact');

export default (() => {
  // A run that pastes more numbers than this still runs; past it the panel keeps only the events
  // that are not prompts, values read or facts, and counts the values read that it left out, so
  // that the figure keeps its answer and says what it shows.
  const MAX_EVENTS = 100000;
  // The time between the end of a drawing and the next, as a multiple of the drawing's time.
  const REST = 8;

  const panel = document.getElementById('side-panel');
  panel.classList.add('figure-panel');
  panel.setAttribute('aria-label', TEXTS.figure.panel);
  const figure = document.createElement('div');
  figure.className = 'figure-holder';
  panel.appendChild(figure);

  let run = null;
  let events = [];
  let omitted = 0;
  let pending = false;
  let restUntil = 0;

  function draw() {
    pending = false;
    const start = performance.now();
    // Before the choice has been read there is no figure.
    const chosen = events.some((e) => e.kind === KIND.value_read || e.kind === KIND.read_failed);
    const shown = chosen ? Figures.render(figure, CONTRACT, events, omitted) : false;
    if (!chosen) figure.textContent = '';
    panel.hidden = !shown;
    const end = performance.now();
    restUntil = end + REST * (end - start);
  }

  function later() {
    if (pending) return;
    pending = true;
    const wait = restUntil - performance.now();
    if (wait > 0) setTimeout(() => requestAnimationFrame(draw), wait);
    else requestAnimationFrame(draw);
  }

  document.addEventListener(EVENTS.runStart, (e) => {
    run = e.detail.run;
    events = [];
    omitted = 0;
    restUntil = 0;
    draw();
  });
  document.addEventListener(EVENTS.consoleEvents, (e) => {
    if (e.detail.run !== run) return;
    for (const event of e.detail.events) {
      if (
        events.length < MAX_EVENTS ||
        (event.kind !== KIND.prompt && event.kind !== KIND.value_read && event.kind !== KIND.fact)
      ) {
        events.push(event);
      } else if (event.kind === KIND.value_read) {
        omitted += 1;
      }
    }
    later();
  });

  return {
    // For the page's tests: the events of the run so far, and whether a drawing is still to come.
    get events() {
      return events.slice();
    },
    get pending() {
      return pending;
    },
  };
})();
