'use strict';
// Choice 5: the circle of radius R on axes of equal scale, with A= and L= as the console wrote
// them.
const { el, px } = require('./svg.js');
const { ticks, short } = require('./scale.js');
const { COLOURS, TEXT } = require('./palette.js');
const { PLOT } = require('./plot.js');
const { frame, waiting } = require('./frame.js');

function circle(run) {
  if (!run.reads.length)
    return waiting('circle', 'Cercul de raza R', 'Figura apare dupa citirea razei', run);
  const R = run.reads[0].value;
  const r = Math.abs(R) || 1;
  // Equal scales on both axes: the drawing area is made square around the centre.
  const side = Math.min(PLOT.right - PLOT.left, PLOT.bottom - PLOT.top);
  const cx = (PLOT.left + PLOT.right) / 2;
  const cy = (PLOT.top + PLOT.bottom) / 2;
  const k = side / (2.5 * r);
  const sx = (x) => cx + x * k;
  const sy = (y) => cy - y * k;
  const pr = Math.abs(R) * k;
  const body = [
    el('circle', {
      class: 'circle',
      cx: px(cx),
      cy: px(cy),
      r: px(pr),
      fill: '#E8F1F8',
      stroke: COLOURS.blue,
      'stroke-width': 3,
    }),
  ];
  body.push(plotSquare(r * 1.25, sx, sy));
  body.push(
    el('line', {
      class: 'radius',
      x1: px(cx),
      y1: px(cy),
      x2: px(cx + pr * 0.707),
      y2: px(cy - pr * 0.707),
      stroke: COLOURS.vermillion,
      'stroke-width': 2,
    }),
  );
  // The radius's value at the top left, clear of the circle whatever its length.
  body.push(
    el(
      'text',
      {
        class: 'radius-label',
        x: 8,
        y: PLOT.top - 4,
        'font-size': 12,
        fill: TEXT.vermillion,
      },
      `R=${run.reads[0].text}`,
    ),
  );
  const answers = [];
  const A = run.writes.find((w) => w.before === 'A=') || run.writes[0];
  const L = run.writes.find((w) => w.before === 'L=') || run.writes[1];
  if (A)
    answers.push(
      el(
        'text',
        {
          class: 'answer area',
          x: PLOT.right,
          y: PLOT.top - 4,
          'text-anchor': 'end',
          'font-size': 12,
          fill: TEXT.blue,
        },
        `A=${A.text}`,
      ),
    );
  if (L)
    answers.push(
      el(
        'text',
        {
          class: 'answer length',
          x: PLOT.right,
          y: PLOT.top + 12,
          'text-anchor': 'end',
          'font-size': 12,
          fill: TEXT.blue,
        },
        `L=${L.text}`,
      ),
    );
  body.push(...answers);
  const said = [`Cercul de raza R=${run.reads[0].text}`];
  if (A) said.push(`aria A=${A.text}`);
  if (L) said.push(`lungimea L=${L.text}`);
  return frame('circle', 'Cercul de raza R: aria A si lungimea L', body, [], [], run, {
    summary: said.join(', '),
  });
}

// Axes of equal scale through the centre, for the circle.
function plotSquare(lim, sx, sy) {
  const parts = [];
  parts.push(
    el('line', {
      class: 'axis axis-x',
      x1: px(sx(-lim)),
      y1: px(sy(0)),
      x2: px(sx(lim)),
      y2: px(sy(0)),
      stroke: COLOURS.ink,
    }),
  );
  parts.push(
    el('line', {
      class: 'axis axis-y',
      x1: px(sx(0)),
      y1: px(sy(-lim)),
      x2: px(sx(0)),
      y2: px(sy(lim)),
      stroke: COLOURS.ink,
    }),
  );
  for (const t of ticks(-lim, lim, 4)) {
    if (t === 0) continue;
    parts.push(
      el('line', {
        class: 'tick',
        x1: px(sx(t)),
        y1: px(sy(0)),
        x2: px(sx(t)),
        y2: px(sy(0) + 4),
        stroke: COLOURS.ink,
      }),
    );
    parts.push(
      el(
        'text',
        {
          class: 'tick-label',
          x: px(sx(t)),
          y: px(sy(0) + 15),
          'text-anchor': 'middle',
          'font-size': 10,
        },
        short(t),
      ),
    );
    parts.push(
      el('line', {
        class: 'tick',
        x1: px(sx(0) - 4),
        y1: px(sy(t)),
        x2: px(sx(0)),
        y2: px(sy(t)),
        stroke: COLOURS.ink,
      }),
    );
    parts.push(
      el(
        'text',
        {
          class: 'tick-label',
          x: px(sx(0) - 6),
          y: px(sy(t) + 4),
          'text-anchor': 'end',
          'font-size': 10,
        },
        short(t),
      ),
    );
  }
  parts.push(
    el(
      'text',
      {
        class: 'axis-name',
        x: px(sx(lim)),
        y: px(sy(0) - 6),
        'text-anchor': 'end',
        'font-size': 12,
      },
      'x',
    ),
  );
  parts.push(
    el('text', { class: 'axis-name', x: px(sx(0) + 6), y: px(sy(lim) + 10), 'font-size': 12 }, 'y'),
  );
  return el('g', { class: 'axes' }, parts);
}

module.exports = { circle };
