'use strict';
// Choice 19: the quarter circle of radius the square root of nr and the pairs written as
// lattice points.
const { el, px, polyline } = require('./svg.js');
const { short, ticks } = require('./scale.js');
const { COLOURS, TEXT } = require('./palette.js');
const { PLOT } = require('./plot.js');
const { frame, waiting } = require('./frame.js');

// At most this many points are drawn, so that a long run keeps the page quick.
const MAX_POINTS = 2000;

function lattice(run) {
  if (!run.reads.length)
    return waiting(
      'lattice',
      'Sferturi de cerc x*x + y*y = n',
      'Figura apare dupa citirea lui nr',
      run,
    );
  const n = run.reads[0].value;
  const r = n > 0 ? Math.sqrt(n) : 0;
  const lim = Math.max(r * 1.1, 1);
  const side = Math.min(PLOT.right - PLOT.left, PLOT.bottom - PLOT.top);
  const ox = PLOT.left + (PLOT.right - PLOT.left - side) / 2;
  const oy = PLOT.bottom;
  const k = side / lim;
  const sx = (x) => ox + x * k;
  const sy = (y) => oy - y * k;
  const body = [];
  // The grid of whole points, where there are few enough to see.
  if (lim <= 24) {
    const dots = [];
    for (let i = 0; i <= lim; i++)
      for (let j = 0; j <= lim; j++)
        dots.push(el('circle', { cx: px(sx(i)), cy: px(sy(j)), r: 1.2, fill: '#999999' }));
    body.push(el('g', { class: 'lattice-grid' }, dots));
  }
  body.push(
    el('line', {
      class: 'axis axis-x',
      x1: px(sx(0)),
      y1: px(sy(0)),
      x2: px(sx(lim)),
      y2: px(sy(0)),
      stroke: COLOURS.ink,
    }),
  );
  body.push(
    el('line', {
      class: 'axis axis-y',
      x1: px(sx(0)),
      y1: px(sy(0)),
      x2: px(sx(0)),
      y2: px(sy(lim)),
      stroke: COLOURS.ink,
    }),
  );
  for (const t of ticks(0, lim, 5)) {
    body.push(
      el(
        'text',
        {
          class: 'tick-label',
          x: px(sx(t)),
          y: px(sy(0) + 14),
          'text-anchor': 'middle',
          'font-size': 10,
        },
        short(t),
      ),
    );
    if (t !== 0)
      body.push(
        el(
          'text',
          {
            class: 'tick-label',
            x: px(sx(0) - 5),
            y: px(sy(t) + 4),
            'text-anchor': 'end',
            'font-size': 10,
          },
          short(t),
        ),
      );
  }
  body.push(
    el(
      'text',
      {
        class: 'axis-name',
        x: px(sx(lim)),
        y: px(sy(0) - 6),
        'text-anchor': 'end',
        'font-size': 12,
      },
      'i',
    ),
  );
  body.push(
    el('text', { class: 'axis-name', x: px(sx(0) + 6), y: px(sy(lim) + 4), 'font-size': 12 }, 'j'),
  );
  if (r > 0) {
    const arc = [];
    for (let s = 0; s <= 90; s++) {
      const t = (s * Math.PI) / 180;
      arc.push([sx(r * Math.cos(t)), sy(r * Math.sin(t))]);
    }
    body.push(
      polyline(arc, { class: 'quarter-circle', stroke: COLOURS.blue, 'stroke-width': 2.5 }),
    );
  }
  const pairs = [];
  for (let i = 0; i + 1 < run.writes.length && pairs.length < MAX_POINTS; i += 2)
    pairs.push([run.writes[i], run.writes[i + 1]]);
  pairs.forEach(([i, j]) => {
    body.push(
      el('circle', {
        class: 'lattice-point',
        cx: px(sx(i.value)),
        cy: px(sy(j.value)),
        r: 5,
        fill: COLOURS.vermillion,
        stroke: '#FFFFFF',
        'stroke-width': 1.5,
        'data-i': i.text,
        'data-j': j.text,
      }),
    );
    if (pairs.length <= 8)
      body.push(
        el(
          'text',
          {
            class: 'point-label',
            x: px(sx(i.value) + 7),
            y: px(sy(j.value) - 7),
            'font-size': 11,
            fill: TEXT.vermillion,
          },
          `(${i.text}, ${j.text})`,
        ),
      );
  });
  const notes = [
    pairs.length
      ? `${pairs.length} perechi i, j cu i*i + j*j = ${run.reads[0].text}`
      : `nicio pereche pana acum pentru nr=${run.reads[0].text}`,
  ];
  const legend = [
    [`raza = radical din ${run.reads[0].text}`, COLOURS.blue, 'line'],
    ['perechi gasite (i, j)', COLOURS.vermillion, 'dot'],
  ];
  const written = Math.floor(run.writes.length / 2);
  const listed =
    pairs.length <= 8 ? `: ${pairs.map(([i, j]) => `(${i.text}, ${j.text})`).join(', ')}` : '';
  return frame('lattice', 'Sfertul de cerc i*i + j*j = nr', body, legend, notes, run, {
    summary: `Sfertul de cerc de raza radical din ${run.reads[0].text}; ${notes[0]}${listed}`,
    partial:
      written > pairs.length ? `figura arata primele ${pairs.length} din ${written} perechi` : null,
  });
}

module.exports = { lattice };
