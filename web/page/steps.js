// The steps of the solution, beside the figure: once a run has ended, a heading and an ordered
// list of what the program read, computed and decided, with its own numbers. The kinds of steps
// and their texts are the program's (its contract); the page only puts each step's values, which
// the program wrote out, in place of its text's placeholders. The list is not a live region: a
// screen reader finds it by its heading and reads it once.
import { names } from './contract.js';
import { EVENTS } from './names.js';

const STEP = names('step_kinds', 'omitted', 'answer', 'written_before_fault');

// The parts of a kind's text with `values` in place of its placeholders, in order: strings of the
// text, and {value} for each value. Each "{name}" stands for the value of the place where the
// text first names it, and a value that ends with an ellipsis (a number cut short) takes the
// place of a period after it, as the program fills a text in (console/steps.cpp).
function parts(text, values) {
  const order = [];
  const out = [];
  let from = 0;
  for (const match of text.matchAll(/\{([^{}]*)\}/g)) {
    out.push(text.slice(from, match.index));
    if (!order.includes(match[1])) order.push(match[1]);
    const value = values[order.indexOf(match[1])];
    out.push({ value });
    from = match.index + match[0].length;
    if (value !== undefined && value.endsWith('\u2026') && text[from] === '.') from += 1;
  }
  out.push(text.slice(from));
  if (order.length !== values.length)
    throw new Error(`a step with ${values.length} values for the ${order.length} of its text`);
  return out.filter((p) => p !== '');
}

// The steps that the program handed over, [number, kind, values] each, with the names and texts
// of their kinds; a kind that the contract does not have is an error of the page, thrown.
function stepsOf(contract, list) {
  return list.map(([number, kind, values]) => {
    const row = contract.step_kinds[kind];
    if (row === undefined)
      throw new Error(`the program gave the step kind ${kind}, which the page does not know`);
    return { number, kind: row.name, parts: parts(row.text, values) };
  });
}

export default (() => {
  const section = document.createElement('section');
  section.id = 'pasi';
  section.className = 'steps';
  section.setAttribute('aria-labelledby', 'pasi-titlu');
  section.hidden = true;
  const heading = document.createElement('h2');
  heading.id = 'pasi-titlu';
  const list = document.createElement('ol');
  list.className = 'steps-list';
  section.append(heading, list);
  // Beside the figure, in the workspace.
  const figure = document.getElementById('side-panel');
  if (figure) figure.after(section);
  else (document.getElementById('workspace') || document.body).append(section);

  let run = null;

  function item(step) {
    const li = document.createElement('li');
    if (step.kind === STEP.omitted) {
      li.className = 'steps-omitted';
    } else {
      li.value = step.number;
    }
    // What the program wrote stands as it was written, its line breaks kept.
    const written = step.kind === STEP.answer || step.kind === STEP.written_before_fault;
    for (const part of step.parts) {
      if (typeof part === 'string') {
        li.append(part);
      } else if (written) {
        const samp = document.createElement('samp');
        samp.textContent = part.value;
        li.append(samp);
      } else {
        li.append(part.value);
      }
    }
    return li;
  }

  document.addEventListener(EVENTS.runStart, (e) => {
    run = e.detail.run;
    section.hidden = true;
    list.replaceChildren();
  });
  document.addEventListener(EVENTS.steps, (e) => {
    if (e.detail.run !== run) return;
    const steps = stepsOf(e.detail.contract, e.detail.steps);
    heading.textContent = e.detail.contract.steps_title;
    list.replaceChildren(...steps.map(item));
    section.hidden = steps.length === 0;
  });

  return {
    stepsOf,
    // For the page's tests: the steps shown, each its number (0 for the steps left out) and text.
    get shown() {
      return [...list.children].map((li) => ({
        number: li.classList.contains('steps-omitted') ? 0 : li.value,
        text: li.textContent,
      }));
    },
  };
})();
