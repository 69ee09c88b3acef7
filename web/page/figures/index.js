// The figure beside the console: a pure function of the events of a run (see run.js) to an SVG
// tree (see svg.js). The figure never changes the run; it only draws what the run read and
// wrote, and what follows from that (a parabola from its coefficients, partial sums from the
// count of terms). Each figure is a module of its own; this table says which choice draws which.
import { toMarkup, findAll, textOf } from './svg.js';
import { summarize, singleFromBits } from './run.js';
import { triangle } from './triangle.js';
import { circle } from './circle.js';
import { curve } from './curve.js';
import { series } from './series.js';
import { lattice } from './lattice.js';
import { mean } from './mean.js';
import { bars } from './bars.js';

const BY_CHOICE = {
  1: triangle,
  4: (run) => curve(run, 2),
  5: circle,
  6: (run) => curve(run, 2),
  7: (run) => curve(run, 1),
  11: series,
  13: series,
  17: (run) => curve(run, 2),
  19: lattice,
  20: mean,
  22: bars,
  23: bars,
};

// The figure of a run so far, or null for a choice that has none (or before the choice);
// `omittedReads` values read were left out of `events`.
function draw(events, omittedReads) {
  const run = summarize(events, omittedReads);
  const figure = BY_CHOICE[run.choice];
  return figure ? figure(run) : null;
}

// Draws the figure of `events` into `container` (a DOM element); empties it when there is none.
function render(container, events, omittedReads) {
  const tree = draw(events, omittedReads);
  container.innerHTML = tree ? toMarkup(tree) : '';
  return tree !== null;
}

// The choices that draw a figure.
const choices = Object.keys(BY_CHOICE).map(Number);

export { draw, render, toMarkup, findAll, textOf, summarize, singleFromBits, choices };
