// The steps of the solution, beside the figure: once a run has ended, a heading and an ordered
// list of what the program read, computed and decided, with its own numbers. The program hands
// each step over already laid out as parts, its text and its values in turn (console/steps.h,
// step_parts), with the name and the category of its kind in the contract; the page only lays
// the parts out. A stretch of steps left out of a long run is a disclosure that opens on request,
// by the keyboard as by the mouse, and holds the steps that the program kept of it. The list is
// not a live region: a screen reader finds it by its heading and reads it once.
import { names } from './contract.js';
import { EVENTS } from './names.js';

const STEP = names('step_kinds', 'omitted', 'answer', 'written_before_fault');

// A step as the program handed it over, [number, kind, parts, kept]: its number, its kind's name
// and category and its parts, and for a stretch left out the steps kept of it. A kind that the
// contract does not have, or parts that are not text and values in turn, are an error of the page.
function stepOf(contract, [number, kind, parts, kept]) {
  const row = contract.step_kinds[kind];
  if (row === undefined)
    throw new Error(`the program gave the step kind ${kind}, which the page does not know`);
  if (!Array.isArray(parts) || parts.length % 2 !== 1 || parts.some((p) => typeof p !== 'string'))
    throw new Error(`a step of the kind ${row.name} whose parts are not text and values in turn`);
  const step = { number, kind: row.name, category: row.category, parts };
  if (kept !== undefined) step.kept = kept.map((s) => stepOf(contract, s));
  return step;
}

function stepsOf(contract, list) {
  return list.map((s) => stepOf(contract, s));
}

// A step's text: its parts joined.
const textOf = (step) => step.parts.join('');

export default (() => {
  const section = document.createElement('section');
  section.id = 'pasi';
  section.className = 'steps';
  section.setAttribute('aria-labelledby', 'pasi-titlu');
  section.hidden = true;
  const heading = document.createElement('h2');
  heading.id = 'pasi-titlu';
  // The list scrolls within a bounded height; a keyboard reaches it to scroll it.
  const list = document.createElement('ol');
  list.className = 'steps-list';
  list.tabIndex = 0;
  list.setAttribute('aria-labelledby', 'pasi-titlu');
  section.append(heading, list);
  // Beside the figure, in the workspace.
  const figure = document.getElementById('side-panel');
  if (figure) figure.after(section);
  else (document.getElementById('workspace') || document.body).append(section);

  let run = null;
  let last = [];

  function content(element, step) {
    // What the program wrote stands as it was written, its line breaks kept.
    const written = step.kind === STEP.answer || step.kind === STEP.written_before_fault;
    step.parts.forEach((part, k) => {
      if (k % 2 === 1 && written) {
        const samp = document.createElement('samp');
        samp.textContent = part;
        element.append(samp);
      } else if (part !== '') {
        element.append(part);
      }
    });
  }

  function item(step) {
    const li = document.createElement('li');
    if (step.number === 0) {
      li.className = 'steps-omitted';
    } else {
      li.value = step.number;
    }
    if (step.category !== 'plain') li.dataset.category = step.category;
    if (step.kept === undefined || step.kept.length === 0) {
      content(li, step);
      return li;
    }
    const details = document.createElement('details');
    const summary = document.createElement('summary');
    content(summary, step);
    const folded = document.createElement('ol');
    folded.className = 'steps-folded';
    folded.append(...step.kept.map(item));
    details.append(summary, folded);
    li.append(details);
    return li;
  }

  document.addEventListener(EVENTS.runStart, (e) => {
    run = e.detail.run;
    last = [];
    section.hidden = true;
    list.replaceChildren();
  });
  document.addEventListener(EVENTS.steps, (e) => {
    if (e.detail.run !== run) return;
    const steps = stepsOf(e.detail.contract, e.detail.steps);
    last = steps;
    heading.textContent = e.detail.contract.steps_title;
    list.replaceChildren(...steps.map(item));
    section.hidden = steps.length === 0;
  });

  return {
    stepsOf,
    // The steps of the last run as lines of text, as the terminal writes them: "12. " in front of
    // a step, "… " in front of a stretch left out; none before a run has ended.
    lines() {
      return last.map((s) => `${s.number === 0 ? '\u2026' : `${s.number}.`} ${textOf(s)}`);
    },
    // For the page's tests: the steps shown, each its number (0 for the steps left out) and text,
    // without the steps that a closed disclosure holds.
    get shown() {
      return last.map((s) => ({ number: s.number, text: textOf(s) }));
    },
  };
})();
