// Choice 20: each number read and the running mean after it, with the Ma= written.
import { el, px, polyline } from './svg.js';
import { range } from './scale.js';
import { COLOURS, TEXT } from './palette.js';
import { PLOT, plot } from './plot.js';
import { frame, waiting } from './frame.js';
import { counted } from '../texts.js';

// At most this many numbers are drawn, so that a long run keeps the page quick.
const MAX_POINTS = 2000;

// What the figure shows of the run: the numbers read after the first prompt, and the running
// mean as the run keeps it, each positive number after the first halving with it; the Ma=
// written.
function meanData(run) {
  const numbers = run.reads.slice(1);
  const means = [];
  let m = numbers[0].value;
  means.push(m);
  for (const r of numbers.slice(1)) {
    if (r.value > 0) m = Math.fround((m + r.value) / 2);
    means.push(m);
  }
  return { numbers, means, final: run.writes[0] };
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
  if (run.reads.length < 2)
    return waiting('mean', title, 'Figura apare după citirea primului număr a', run);
  const data = meanData(run);
  const { numbers, final } = data;
  const legend = [
    ['numerele citite', COLOURS.blue, 'dot'],
    ['media după fiecare (calculată de figură)', COLOURS.orange, 'dash'],
  ];
  // The numbers read that the figure leaves out: past MAX_POINTS, and those that the page did not
  // keep for it.
  const read = numbers.length + run.omittedReads;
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
