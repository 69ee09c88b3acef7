// The panel beside the console window that shows the figure of the run in progress. It keeps the
// console events of the run, the facts among them, and draws the figure again from all of them
// and the program's contract, at most once a frame and the more rarely the longer a drawing
// takes, so that a run that reads many numbers at once spends most of its time running, not
// drawing. While a paste is being typed (the events come with keys still waiting) the figure is
// drawn at most once a second from the start of the paste, and once more as soon as every key has
// been taken or the run is over: a paste of a hundred thousand numbers, typed in less than a
// second, draws it once, and a longer one still shows how far it has come.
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
  // While keys are still waiting: the time from the start of the paste, or from the last drawing,
  // to the next drawing, in milliseconds.
  const TYPING_REST = 1000;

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
  // When the drawing to come is due, and its timer (or frame); the start of the paste being typed,
  // or null.
  let due = 0;
  let timer = null;
  let frame = null;
  let typingSince = null;
  let drawnAt = 0;

  function draw() {
    pending = false;
    timer = null;
    frame = null;
    const start = performance.now();
    // Before the choice has been read there is no figure.
    const chosen = events.some((e) => e.kind === KIND.value_read || e.kind === KIND.read_failed);
    const shown = chosen ? Figures.render(figure, CONTRACT, events, omitted) : false;
    if (!chosen) figure.textContent = '';
    panel.hidden = !shown;
    const end = performance.now();
    restUntil = end + REST * (end - start);
    drawnAt = end;
  }

  // No drawing to come.
  function cancel() {
    if (timer !== null) clearTimeout(timer);
    if (frame !== null) cancelAnimationFrame(frame);
    timer = null;
    frame = null;
    pending = false;
  }

  // A drawing at the next frame after `at`, unless one is due as soon already.
  function drawAfter(at) {
    if (pending && due <= at) return;
    cancel();
    pending = true;
    due = at;
    const wait = at - performance.now();
    const inFrame = () => {
      timer = null;
      frame = requestAnimationFrame(draw);
    };
    if (wait > 0) timer = setTimeout(inFrame, wait);
    else inFrame();
  }

  // The events have changed: `typing` while keys wait to be taken.
  function later(typing) {
    if (!typing) {
      typingSince = null;
      drawAfter(restUntil);
      return;
    }
    if (typingSince === null) typingSince = performance.now();
    drawAfter(Math.max(restUntil, Math.max(typingSince, drawnAt) + TYPING_REST));
  }

  document.addEventListener(EVENTS.runStart, (e) => {
    run = e.detail.run;
    events = [];
    omitted = 0;
    restUntil = 0;
    typingSince = null;
    cancel();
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
    later(e.detail.typing === true);
  });
  // The figure of a run that has ended is drawn at once, even where keys were left waiting.
  document.addEventListener(EVENTS.runOver, (e) => {
    if (e.detail.run === run && pending) later(false);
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
