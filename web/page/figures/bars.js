'use strict';
// Choices 22 and 23: the list read, as bars, and beside it the list written after sorting.
const { el, px } = require('./svg.js');
const { short, ticks, range } = require('./scale.js');
const { COLOURS } = require('./palette.js');
const { PLOT } = require('./plot.js');
const { frame, waiting } = require('./frame.js');
const { names } = require('../contract.js');

const KIND = names('event_kinds', 'prompt', 'number_written');

// The array of the exercise holds 100 numbers.
const MAX_BARS = 100;

function bars(run) {
  const title = 'Sirul inainte si dupa sortare';
  if (!run.reads.length) return waiting('bars', title, 'Figura apare dupa citirea lui n', run);
  const n = Math.max(0, Math.min(MAX_BARS, run.reads[0].value));
  const before = run.reads.slice(1, 1 + n).map((r) => r.value);
  // The sorted list is what is written after the last prompt; before it come the indexes.
  let lastPrompt = -1;
  run.order.forEach((e, i) => {
    if (e.kind === KIND.prompt) lastPrompt = i;
  });
  const after = run.order
    .slice(lastPrompt + 1)
    .filter((e) => e.kind === KIND.number_written && n > 0)
    .map((e) => e.value)
    .slice(0, MAX_BARS);
  const all = before.concat(after, [0]);
  const yr = range(all, 0.1);
  const count = Math.max(n, 1);
  const body = [];
  const half = (PLOT.right - PLOT.left - 16) / 2;
  const panels = [
    [before, 'bar-before', 'inainte', COLOURS.sky, PLOT.left],
    [after, 'bar-after', 'dupa sortare', COLOURS.orange, PLOT.left + half + 16],
  ];
  const sy = (y) => PLOT.bottom - ((y - yr[0]) / (yr[1] - yr[0])) * (PLOT.bottom - PLOT.top);
  // One value axis at the left, shared by both halves.
  body.push(
    el('line', {
      class: 'axis axis-y',
      x1: PLOT.left,
      y1: PLOT.top,
      x2: PLOT.left,
      y2: PLOT.bottom,
      stroke: COLOURS.ink,
    }),
  );
  for (const t of ticks(yr[0], yr[1], 5)) {
    body.push(
      el('line', {
        x1: PLOT.left,
        y1: px(sy(t)),
        x2: PLOT.right,
        y2: px(sy(t)),
        stroke: COLOURS.grid,
      }),
    );
    body.push(
      el('line', {
        class: 'tick',
        x1: PLOT.left - 4,
        y1: px(sy(t)),
        x2: PLOT.left,
        y2: px(sy(t)),
        stroke: COLOURS.ink,
      }),
    );
    body.push(
      el(
        'text',
        {
          class: 'tick-label',
          x: PLOT.left - 6,
          y: px(sy(t) + 4),
          'text-anchor': 'end',
          'font-size': 10,
        },
        short(t),
      ),
    );
  }
  body.push(el('text', { class: 'axis-name', x: 8, y: PLOT.top - 10, 'font-size': 12 }, 'valoare'));
  panels.forEach(([values, cls, caption, colour, x0]) => {
    const w = half / count;
    body.push(
      el('line', {
        class: 'axis axis-x',
        x1: x0,
        y1: px(sy(0)),
        x2: px(x0 + half),
        y2: px(sy(0)),
        stroke: COLOURS.ink,
      }),
    );
    body.push(
      el(
        'text',
        {
          class: 'panel-caption',
          x: px(x0 + half / 2),
          y: PLOT.bottom + 16,
          'text-anchor': 'middle',
          'font-size': 12,
        },
        caption,
      ),
    );
    values.forEach((v, i) => {
      const top = Math.min(sy(v), sy(0));
      const height = Math.max(Math.abs(sy(v) - sy(0)), 1);
      body.push(
        el('rect', {
          class: cls,
          x: px(x0 + i * w + w * 0.12),
          y: px(top),
          width: px(Math.max(w * 0.76, 1)),
          height: px(height),
          fill: colour,
          stroke: COLOURS.ink,
          'stroke-width': 0.5,
          'data-value': String(v),
        }),
      );
      if (count <= 12)
        body.push(
          el(
            'text',
            {
              class: 'bar-label',
              x: px(x0 + i * w + w / 2),
              y: px(v >= 0 ? top - 3 : top + height + 11),
              'text-anchor': 'middle',
              'font-size': 10,
            },
            String(v),
          ),
        );
    });
  });
  const legend = [
    ['numerele citite', COLOURS.sky, 'line'],
    ['numerele scrise dupa sortare', COLOURS.orange, 'line'],
  ];
  const list = (values) =>
    values.length <= 12 ? values.join(', ') : `${values.length} numere, de la ${values[0]}`;
  const summary = [`Sirul citit: ${before.length ? list(before) : 'niciun numar'}`];
  if (after.length) summary.push(`dupa sortare: ${list(after)}`);
  return frame('bars', title, body, legend, [], run, { summary: summary.join('; ') });
}

module.exports = { bars };
