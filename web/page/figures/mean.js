'use strict';
// Choice 20: each number read and the running mean after it, with the Ma= written.
const { el, px, polyline } = require('./svg.js');
const { range } = require('./scale.js');
const { COLOURS, TEXT } = require('./palette.js');
const { PLOT, plot } = require('./plot.js');
const { frame, waiting } = require('./frame.js');

// At most this many numbers are drawn, so that a long run keeps the page quick.
const MAX_POINTS = 2000;

function mean(run) {
  const title = 'Numerele citite si media dupa fiecare';
  const numbers = run.reads.slice(1);
  if (!numbers.length)
    return waiting('mean', title, 'Figura apare dupa citirea primului numar a', run);
  // The running mean as the run keeps it: each positive number after the first halves with it.
  const means = [];
  let p = numbers[0].value;
  means.push(p);
  for (const r of numbers.slice(1)) {
    if (r.value > 0) p = Math.fround((p + r.value) / 2);
    means.push(p);
  }
  const shown = numbers.slice(0, MAX_POINTS);
  const xr = [0.5, Math.max(shown.length, 2) + 0.5];
  const final = run.writes[0];
  const p2 = plot(
    xr,
    range(shown.map((r) => r.value).concat(means.slice(0, MAX_POINTS), [0]), 0.1),
    ['al catelea numar', 'valoare'],
    { yAxisAtLeft: true },
  );
  const body = [...p2.parts];
  body.push(
    polyline(
      means.slice(0, MAX_POINTS).map((m, i) => [p2.sx(i + 1), p2.sy(m)]),
      {
        class: 'running-mean',
        stroke: COLOURS.orange,
        'stroke-width': 2.5,
        'stroke-dasharray': '6 3',
      },
    ),
  );
  shown.forEach((r, i) =>
    body.push(
      el('circle', {
        class: 'number-read',
        cx: px(p2.sx(i + 1)),
        cy: px(p2.sy(r.value)),
        r: 4,
        fill: COLOURS.blue,
        'data-value': r.text,
      }),
    ),
  );
  if (final)
    body.push(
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
  const legend = [
    ['numerele citite', COLOURS.blue, 'dot'],
    ['media dupa fiecare (calculata de figura)', COLOURS.orange, 'dash'],
  ];
  // The numbers read that the figure leaves out: past MAX_POINTS, and those that the page did not
  // keep for it.
  const read = numbers.length + run.omittedReads;
  const partial =
    read > shown.length ? `figura arata primele ${shown.length} din ${read} numere citite` : null;
  const summary = [`${read} numere citite`];
  if (final) summary.push(`Ma=${final.text}`);
  return frame('mean', title, body, legend, [], run, { summary: summary.join('; '), partial });
}

module.exports = { mean };
