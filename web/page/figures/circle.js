// Choice 5: the circle of radius R on axes of equal scale, with A= and L= as the console wrote
// them.
import { el, px } from './svg.js';
import { COLOURS, TEXT } from './palette.js';
import { PLOT, plot } from './plot.js';
import { frame, waiting } from './frame.js';

// What the figure shows of the run: the radius read, and the area and the length written, in this
// order.
function circleData(run) {
  return { R: run.reads[0], A: run.writes[0], L: run.writes[1] };
}

// The circle and its radius, on a square frame a quarter wider than the circle; the values at
// the top corners, clear of the circle whatever its size.
function circleMarks({ R, A, L }) {
  const r = Math.abs(R.value) || 1;
  const p = plot([-1.25 * r, 1.25 * r], [-1.25 * r, 1.25 * r], ['x', 'y'], { square: true });
  const cx = p.sx(0);
  const cy = p.sy(0);
  const pr = p.sx(Math.abs(R.value)) - cx;
  const topLeft = (cls, y, fill, text) =>
    el('text', { class: cls, x: 8, y, 'font-size': 12, fill }, text);
  const topRight = (cls, y, fill, text) =>
    el('text', { class: cls, x: PLOT.right, y, 'text-anchor': 'end', 'font-size': 12, fill }, text);
  return [
    el('circle', {
      class: 'circle',
      cx: px(cx),
      cy: px(cy),
      r: px(pr),
      fill: '#E8F1F8',
      stroke: COLOURS.blue,
      'stroke-width': 3,
    }),
    ...p.parts,
    el('line', {
      class: 'radius',
      x1: px(cx),
      y1: px(cy),
      x2: px(cx + pr * 0.707),
      y2: px(cy - pr * 0.707),
      stroke: COLOURS.vermillion,
      'stroke-width': 2,
    }),
    topLeft('radius-label', PLOT.top - 4, TEXT.vermillion, `R=${R.text}`),
    A ? topRight('answer area', PLOT.top - 4, TEXT.blue, `A=${A.text}`) : null,
    L ? topRight('answer length', PLOT.top + 12, TEXT.blue, `L=${L.text}`) : null,
  ];
}

function circle(run) {
  if (!run.reads.length)
    return waiting('circle', 'Cercul de rază R', 'Figura apare după citirea razei', run);
  const data = circleData(run);
  const said = [`Cercul de rază R=${data.R.text}`];
  if (data.A) said.push(`aria A=${data.A.text}`);
  if (data.L) said.push(`lungimea L=${data.L.text}`);
  return frame('circle', 'Cercul de rază R: aria A și lungimea L', circleMarks(data), [], [], run, {
    summary: said.join(', '),
  });
}

export { circle };
