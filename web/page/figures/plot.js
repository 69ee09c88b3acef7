'use strict';
// The plotting area of a figure and its axes: values mapped to the drawing area, the axes with
// their ticks, tick labels and names.
const { el, px, HALO } = require('./svg.js');
const { short, ticks } = require('./scale.js');
const { COLOURS } = require('./palette.js');

// The drawing area, in the units of the viewBox; the SVG scales to its panel. The figure's height
// grows below the plot with the rows of the legend and the marks of a fault.
const WIDTH = 400;
const PLOT = { left: 56, right: 388, top: 44, bottom: 262 };
// The baseline of the x axis's name when the axis runs along the bottom edge.
const X_NAME_Y = PLOT.bottom + 32;

// Maps the ranges `xr` and `yr` to the drawing area and draws the axes, named `names` (x, y).
// The axes cross at 0 where 0 is in view, else they run along the edges; `yAxisAtLeft` keeps
// the y axis at the left edge.
function plot(xr, yr, names, opts) {
  const o = opts || {};
  const [x0, x1] = xr;
  const [y0, y1] = yr;
  const sx = (x) => PLOT.left + ((x - x0) / (x1 - x0)) * (PLOT.right - PLOT.left);
  const sy = (y) => PLOT.bottom - ((y - y0) / (y1 - y0)) * (PLOT.bottom - PLOT.top);
  const clampY = (y) => Math.max(PLOT.top - 30, Math.min(PLOT.bottom + 30, y));
  const parts = [];
  const ax = y0 <= 0 && 0 <= y1 ? sy(0) : PLOT.bottom;
  const ay = x0 <= 0 && 0 <= x1 && !o.yAxisAtLeft ? sx(0) : PLOT.left;
  const grid = [];
  const tickMarks = [];
  for (const t of ticks(x0, x1, 5)) {
    const x = sx(t);
    grid.push(
      el('line', { x1: px(x), y1: PLOT.top, x2: px(x), y2: PLOT.bottom, stroke: COLOURS.grid }),
    );
    tickMarks.push(
      el('line', {
        class: 'tick',
        x1: px(x),
        y1: px(ax),
        x2: px(x),
        y2: px(ax + 4),
        stroke: COLOURS.ink,
      }),
    );
    tickMarks.push(
      el(
        'text',
        {
          class: 'tick-label',
          x: px(x),
          y: px(Math.min(ax + 16, PLOT.bottom + 16)),
          'text-anchor': 'middle',
          'font-size': 11,
        },
        short(t),
      ),
    );
  }
  for (const t of ticks(y0, y1, 5)) {
    const y = sy(t);
    grid.push(
      el('line', { x1: PLOT.left, y1: px(y), x2: PLOT.right, y2: px(y), stroke: COLOURS.grid }),
    );
    tickMarks.push(
      el('line', {
        class: 'tick',
        x1: px(ay - 4),
        y1: px(y),
        x2: px(ay),
        y2: px(y),
        stroke: COLOURS.ink,
      }),
    );
    tickMarks.push(
      el(
        'text',
        { class: 'tick-label', x: px(ay - 6), y: px(y + 4), 'text-anchor': 'end', 'font-size': 11 },
        short(t),
      ),
    );
  }
  parts.push(el('g', { class: 'grid' }, grid));
  parts.push(
    el(
      'g',
      { class: 'axes', stroke: COLOURS.ink },
      el('line', { class: 'axis axis-x', x1: PLOT.left, y1: px(ax), x2: PLOT.right, y2: px(ax) }),
      el('line', { class: 'axis axis-y', x1: px(ay), y1: PLOT.top, x2: px(ay), y2: PLOT.bottom }),
    ),
  );
  parts.push(el('g', { class: 'ticks' }, tickMarks));
  // The name of the x axis at its right end, or below the ticks when the axis is the bottom edge.
  const nameY = ax < PLOT.bottom - 1 ? ax - 6 : X_NAME_Y;
  parts.push(
    el(
      'text',
      Object.assign(
        { class: 'axis-name', x: PLOT.right, y: px(nameY), 'text-anchor': 'end', 'font-size': 12 },
        HALO,
      ),
      names[0],
    ),
  );
  parts.push(el('text', { class: 'axis-name', x: 8, y: PLOT.top - 10, 'font-size': 12 }, names[1]));
  return { sx, sy, clampY, parts };
}

module.exports = { WIDTH, PLOT, X_NAME_Y, plot };
