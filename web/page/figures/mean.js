// Choice 20: each number of the sequence as it was read, and the running mean after it as the
// program computed it (its facts), with the Ma= written.
import { el, px, polyline } from './svg.js';
import { range } from './scale.js';
import { COLOURS, TEXT } from './palette.js';
import { PLOT, plot } from './plot.js';
import { frame, waiting } from './frame.js';
import { factsOf } from './run.js';
import { counted } from '../texts.js';
import { names } from '../contract.js';

const FACT = names('fact_kinds', 'running_mean');
const MEAN = names('fact_kinds.running_mean', 'p');

// At most this many numbers are drawn, so that a long run keeps the page quick.
const MAX_POINTS = 2000;

// What the figure shows of the run: the numbers read after n, each with the mean that the program
// told after it (the first one included), up to the failed read; the count of the numbers read
// after n (those that the page left out of a long run included); and the Ma= written.
function meanData(run) {
  const means = factsOf(run, FACT.running_mean).map((f) => f.values[MEAN.p].value);
  const numbers = run.reads.slice(1, 1 + means.length);
  return {
    numbers,
    means: means.slice(0, numbers.length),
    read: run.reads.length - 1 + run.omittedReads,
    final: run.writes[0],
  };
}

// The first MAX_POINTS numbers as dots, the running mean as a dashed line through them, and the
// Ma written at the top right.
function meanMarks({ numbers, means, final }) {
  const shown = numbers.slice(0, MAX_POINTS);
  const meansShown = means.slice(0, MAX_POINTS);
  const p = plot(
    [0.5, Math.max(shown.length, 2) + 0.5],
    range(shown.map((r) => r.value).concat(meansShown, [0]), 0.1),
    ['al câtelea număr', 'valoare'],
    { yAxisAtLeft: true },
  );
  const marks = [...p.parts];
  marks.push(
    polyline(
      meansShown.map((m, i) => [p.sx(i + 1), p.sy(m)]),
      {
        class: 'running-mean',
        stroke: COLOURS.orange,
        'stroke-width': 2.5,
        'stroke-dasharray': '6 3',
      },
    ),
  );
  shown.forEach((r, i) =>
    marks.push(
      el('circle', {
        class: 'number-read',
        cx: px(p.sx(i + 1)),
        cy: px(p.sy(r.value)),
        r: 4,
        fill: COLOURS.blue,
        'data-value': r.text,
      }),
    ),
  );
  if (final)
    marks.push(
      el(
        'text',
        {
          class: 'final-mean',
          x: PLOT.right,
          y: PLOT.top - 4,
          'text-anchor': 'end',
          'font-size': 12,
          fill: TEXT.vermillion,
          'font-weight': 'bold',
        },
        `Ma=${final.text}`,
      ),
    );
  return marks;
}

function mean(run) {
  const title = 'Numerele citite și media după fiecare';
  const data = meanData(run);
  const { numbers, read, final } = data;
  if (!numbers.length)
    return waiting('mean', title, 'Figura apare după citirea primului număr a', run);
  const legend = [
    ['numerele citite', COLOURS.blue, 'dot'],
    ['media după fiecare, cum a calculat-o programul', COLOURS.orange, 'dash'],
  ];
  // The numbers read that the figure leaves out: past MAX_POINTS, and those that the page did not
  // keep for it.
  const shown = Math.min(numbers.length, MAX_POINTS);
  const partial =
    read > shown
      ? `figura arată primele ${shown} din ${counted(read, 'număr citit', 'numere citite')}`
      : null;
  const summary = [counted(read, 'număr citit', 'numere citite')];
  if (final) summary.push(`Ma=${final.text}`);
  return frame('mean', title, meanMarks(data), legend, [], run, {
    summary: summary.join('; '),
    partial,
  });
}

export { mean };
