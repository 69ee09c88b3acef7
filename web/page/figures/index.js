// The figure beside the console: a pure function of the program's contract and the events of a
// run (see run.js) to an SVG tree (see svg.js). The figure never changes the run; it draws what
// the run read, wrote and told of its facts, and what it draws that the program does not compute
// (a parabola between its roots, a scale) it says it draws. Each figure is a module of its own;
// this table says which exercise, by its name in the contract, draws which.
import { toMarkup, findAll, textOf } from './svg.js';
import { summarize, singleFromBits } from './run.js';
import { triangle } from './triangle.js';
import { circle } from './circle.js';
import { curve } from './curve.js';
import { series } from './series.js';
import { lattice } from './lattice.js';
import { mean } from './mean.js';
import { bars } from './bars.js';
import { names } from '../contract.js';

const CHOICE = names(
  'choices',
  'triangle_sides',
  'root_signs',
  'circle',
  'quadratic_equation',
  'first_degree_equation',
  'reciprocal_squares_sum',
  'fraction_series_sum',
  'quadratic_roots_nature',
  'sums_of_two_squares',
  'halving_mean',
  'sort_by_exchange',
  'sort_by_minimum',
);

const BY_EXERCISE = {
  [CHOICE.triangle_sides]: triangle,
  // The program never computes the roots of these two: the figure does, and says so.
  [CHOICE.root_signs]: (run) => curve(run, { degree: 2, roots: 'drawn' }),
  [CHOICE.quadratic_roots_nature]: (run) => curve(run, { degree: 2, roots: 'drawn' }),
  [CHOICE.quadratic_equation]: (run) => curve(run, { degree: 2, roots: 'told' }),
  [CHOICE.first_degree_equation]: (run) => curve(run, { degree: 1, roots: 'told' }),
  [CHOICE.circle]: circle,
  [CHOICE.reciprocal_squares_sum]: (run) => series(run, { limit: true }),
  [CHOICE.fraction_series_sum]: (run) => series(run, { limit: false }),
  [CHOICE.sums_of_two_squares]: lattice,
  [CHOICE.halving_mean]: mean,
  [CHOICE.sort_by_exchange]: bars,
  [CHOICE.sort_by_minimum]: bars,
};

// The figure of a run so far, or null for an exercise that has none (or before the choice);
// `omittedReads` values read were left out of `events`.
function draw(contract, events, omittedReads) {
  const run = summarize(contract, events, omittedReads);
  const figure = BY_EXERCISE[run.exercise];
  return figure ? figure(run) : null;
}

// Draws the figure of `events` into `container` (a DOM element); empties it when there is none.
function render(container, contract, events, omittedReads) {
  const tree = draw(contract, events, omittedReads);
  container.innerHTML = tree ? toMarkup(tree) : '';
  return tree !== null;
}

// The exercises that draw a figure, by their names.
const exercises = Object.keys(BY_EXERCISE);

export { draw, render, toMarkup, findAll, textOf, summarize, singleFromBits, exercises };
