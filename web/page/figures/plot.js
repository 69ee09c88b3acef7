// The plotting frame of a figure: the ranges of its values mapped to the drawing area, and the
// axes with their ticks, tick labels and names. Every figure drawn on axes takes its frame from
// here, with the options it needs:
//   square       equal scales on both axes (a circle stays round): the largest square of the
//                drawing area, centred in it, without a grid
//   yAxisAtLeft  the y axis at the left edge even where x = 0 is in view
//   bars         the captions of panels of bars side by side, in place of an x range: each panel
//                has its own stretch of the x axis and its caption below it, and no x ticks
// The axes cross at 0 where 0 is in view, else they run along the edges of the area: through
// the centre for a circle around the origin, at the corner for a quarter circle.
import { el, px, HALO } from './svg.js';
import { short, ticks } from './scale.js';
import { COLOURS } from './palette.js';

// The drawing area, in the units of the viewBox; the SVG scales to its panel. The figure's height
// grows below the plot with the rows of the legend and the marks of a fault.
const WIDTH = 400;
const PLOT = { left: 56, right: 388, top: 44, bottom: 262 };
// The baseline of the x axis's name when the axis runs along the bottom edge.
const X_NAME_Y = PLOT.bottom + 32;
// About this many ticks on each axis.
const TICKS = 5;
// The gap between two panels of bars.
const PANEL_GAP = 16;

// The part of PLOT that the values take: all of it, or its largest square, centred.
function areaOf(square) {
  if (!square) return PLOT;
  const side = Math.min(PLOT.right - PLOT.left, PLOT.bottom - PLOT.top);
  const left = (PLOT.left + PLOT.right - side) / 2;
  const top = (PLOT.top + PLOT.bottom - side) / 2;
  return { left, right: left + side, top, bottom: top + side };
}

// The panels of a plot of bars: each caption's stretch of the x axis, {left, width}.
function panelsOf(area, captions) {
  const width = (area.right - area.left - PANEL_GAP * (captions.length - 1)) / captions.length;
  return captions.map((caption, i) => ({
    caption,
    left: area.left + i * (width + PANEL_GAP),
    width,
  }));
}

// Maps the ranges `xr` and `yr` to the drawing area and draws the axes, named `names` (x, y).
// Gives the maps `sx` and `sy`, `clampY` (which keeps a curve's far values near the area), the
// area, the panels of a plot of bars, and the elements drawn (`parts`).
function plot(xr, yr, names, options) {
  const o = options || {};
  const area = areaOf(o.square);
  const panels = o.bars ? panelsOf(area, o.bars) : null;
  const [x0, x1] = panels ? [0, 1] : xr;
  const [y0, y1] = yr;
  const sx = (x) => area.left + ((x - x0) / (x1 - x0)) * (area.right - area.left);
  const sy = (y) => area.bottom - ((y - y0) / (y1 - y0)) * (area.bottom - area.top);
  const clampY = (y) => Math.max(area.top - 30, Math.min(area.bottom + 30, y));
  // Where the axes run: the x axis at y = 0, the y axis at x = 0, each where it is in view.
  const ax = y0 <= 0 && 0 <= y1 ? sy(0) : area.bottom;
  const ay = !panels && x0 <= 0 && 0 <= x1 && !o.yAxisAtLeft ? sx(0) : area.left;
  const grid = o.square ? null : [];
  const tickMarks = [];
  const tick = (x1, y1, x2, y2) =>
    el('line', {
      class: 'tick',
      x1: px(x1),
      y1: px(y1),
      x2: px(x2),
      y2: px(y2),
      stroke: COLOURS.ink,
    });
  const tickLabel = (x, y, anchor, value) =>
    el(
      'text',
      { class: 'tick-label', x: px(x), y: px(y), 'text-anchor': anchor, 'font-size': 11 },
      short(value),
    );
  const xTicks = panels ? [] : ticks(x0, x1, TICKS);
  for (const t of xTicks) {
    const x = sx(t);
    if (grid) grid.push(gridLine(px(x), area.top, px(x), area.bottom));
    tickMarks.push(tick(x, ax, x, ax + 4));
    tickMarks.push(tickLabel(x, Math.min(ax + 16, area.bottom + 16), 'middle', t));
  }
  for (const t of ticks(y0, y1, TICKS)) {
    const y = sy(t);
    if (grid) grid.push(gridLine(area.left, px(y), area.right, px(y)));
    tickMarks.push(tick(ay - 4, y, ay, y));
    // The tick where the axes cross is labelled once, on the x axis.
    if (!(t === 0 && xTicks.some((x) => sx(x) === ay)))
      tickMarks.push(tickLabel(ay - 6, y + 4, 'end', t));
  }
  const parts = [];
  if (grid) parts.push(el('g', { class: 'grid' }, grid));
  const xAxes = panels
    ? panels.map((p) => axisLine('axis axis-x', p.left, ax, p.left + p.width, ax))
    : [axisLine('axis axis-x', area.left, ax, area.right, ax)];
  parts.push(
    el(
      'g',
      { class: 'axes', stroke: COLOURS.ink },
      xAxes,
      axisLine('axis axis-y', ay, area.top, ay, area.bottom),
    ),
  );
  parts.push(el('g', { class: 'ticks' }, tickMarks));
  if (panels) {
    parts.push(
      ...panels.map((p) =>
        el(
          'text',
          {
            class: 'panel-caption',
            x: px(p.left + p.width / 2),
            y: area.bottom + 16,
            'text-anchor': 'middle',
            'font-size': 12,
          },
          p.caption,
        ),
      ),
    );
  }
  parts.push(...axisNames(names, area, ax, ay));
  return { sx, sy, clampY, area, panels, parts };
}

function gridLine(x1, y1, x2, y2) {
  return el('line', { x1, y1, x2, y2, stroke: COLOURS.grid });
}

function axisLine(cls, x1, y1, x2, y2) {
  return el('line', { class: cls, x1: px(x1), y1: px(y1), x2: px(x2), y2: px(y2) });
}

// The name of the x axis at its right end, above it, or below the ticks when the axis is the
// bottom edge; the name of the y axis beside its top end, or above the tick labels when the axis
// is the left edge of the plot.
function axisNames([xName, yName], area, ax, ay) {
  const names = [];
  if (xName) {
    const y = ax < area.bottom - 1 ? ax - 6 : X_NAME_Y;
    names.push(
      el(
        'text',
        Object.assign(
          {
            class: 'axis-name',
            x: px(area.right),
            y: px(y),
            'text-anchor': 'end',
            'font-size': 12,
          },
          HALO,
        ),
        xName,
      ),
    );
  }
  const atEdge = ay <= PLOT.left;
  names.push(
    el(
      'text',
      {
        class: 'axis-name',
        x: atEdge ? 8 : px(ay + 6),
        y: atEdge ? PLOT.top - 10 : px(area.top + 10),
        'font-size': 12,
      },
      yName,
    ),
  );
  return names;
}

export { WIDTH, PLOT, X_NAME_Y, plot };
