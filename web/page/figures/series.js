// Choices 11 and 13: the partial sums against the number of terms, worked out by the figure in
// single reals, with the E= that the console wrote.
import { el, px, polyline } from './svg.js';
import { range } from './scale.js';
import { COLOURS, TEXT } from './palette.js';
import { PLOT, plot } from './plot.js';
import { frame, waiting } from './frame.js';
import { counted } from '../texts.js';

// The figure works out at most this many terms, so that a bound of millions keeps the page quick.
const MAX_SERIES_TERMS = 200000;

// The limit of the sums of 1/(i*i).
const LIMIT = (Math.PI * Math.PI) / 6;

// What the figure shows of the run: the partial sums as single reals, the way the run keeps E,
// at least one term as the run sums, up to the bound read or MAX_SERIES_TERMS or the term from
// which the sum no longer changes; and the E= written.
function seriesData(run) {
  const eleven = run.choice === 11;
  const n = run.reads[0].value;
  const terms = Math.max(1, Math.min(Math.floor(Number.isFinite(n) ? n : 1), MAX_SERIES_TERMS));
  const sums = [];
  let E = 0;
  let settled = false;
  for (let t = 1; t <= terms; t++) {
    const last = E;
    E = Math.fround((eleven ? 1 / (t * t) : t / ((t + 1) * (t + 2))) + E);
    sums.push(E);
    if (E === last) {
      settled = t < Math.floor(n);
      break;
    }
  }
  return { eleven, n, sums, settled, final: run.writes[0] };
}

// A horizontal line across the plot at y, with its label.
function level(p, y, cls, colour, dash, width, label) {
  return [
    el('line', {
      class: cls,
      x1: PLOT.left,
      y1: px(p.sy(y)),
      x2: PLOT.right,
      y2: px(p.sy(y)),
      stroke: colour,
      'stroke-width': width,
      'stroke-dasharray': dash,
    }),
    label,
  ];
}

// The partial sums against the number of terms (at most about 300 points of them, each marked
// where there are few), the limit for choice 11, and the E written.
function seriesMarks({ eleven, sums, final }) {
  const step = Math.max(1, Math.floor(sums.length / 300));
  const pts = [];
  for (let i = 0; i < sums.length; i += step) pts.push([i + 1, sums[i]]);
  if (pts[pts.length - 1][0] !== sums.length) pts.push([sums.length, sums[sums.length - 1]]);
  const ys = sums.slice();
  if (final) ys.push(final.value);
  if (eleven) ys.push(LIMIT);
  ys.push(0);
  const p = plot(
    [0, Math.max(sums.length, 2)],
    range(ys, 0.05),
    ['numărul de termeni', 'suma parțială'],
    { yAxisAtLeft: true },
  );
  const marks = [...p.parts];
  marks.push(
    polyline(
      pts.map(([x, y]) => [p.sx(x), p.sy(y)]),
      { class: 'partial-sums', stroke: COLOURS.blue, 'stroke-width': 2 },
    ),
  );
  if (pts.length <= 40)
    pts.forEach(([x, y]) =>
      marks.push(
        el('circle', {
          class: 'partial-sum',
          cx: px(p.sx(x)),
          cy: px(p.sy(y)),
          r: 2.5,
          fill: COLOURS.blue,
        }),
      ),
    );
  if (eleven)
    marks.push(
      ...level(
        p,
        LIMIT,
        'limit',
        COLOURS.green,
        '2 3',
        1.5,
        el(
          'text',
          {
            class: 'limit-label',
            x: PLOT.left + 4,
            y: px(p.sy(LIMIT) - 4),
            'font-size': 11,
            fill: TEXT.green,
          },
          'limita pi*pi/6',
        ),
      ),
    );
  if (final)
    marks.push(
      ...level(
        p,
        final.value,
        'final-e',
        COLOURS.vermillion,
        '6 4',
        2,
        el(
          'text',
          {
            class: 'final-e-label',
            x: PLOT.right,
            y: px(p.sy(final.value) + 14),
            'text-anchor': 'end',
            'font-size': 12,
            fill: TEXT.vermillion,
            'font-weight': 'bold',
          },
          `E=${final.text}`,
        ),
      ),
    );
  return marks;
}

function series(run) {
  const eleven = run.choice === 11;
  const title = eleven
    ? 'Sumele parțiale ale lui 1/(i*i)'
    : 'Sumele parțiale ale lui t/((t+1)*(t+2))';
  if (!run.reads.length) return waiting('series', title, 'Figura apare după citirea lui n', run);
  const data = seriesData(run);
  const { n, sums, settled, final } = data;
  const legend = [['sume parțiale (calculate de figură)', COLOURS.blue, 'line']];
  if (final) legend.push(['E scris de program', COLOURS.vermillion, 'dash']);
  const notes = [];
  if (settled)
    notes.push(`primii ${counted(sums.length, 'termen', 'termeni')}: de aici E nu se mai schimbă`);
  else if (Math.floor(n) > sums.length)
    notes.push(`figura arată primii ${counted(sums.length, 'termen', 'termeni')}`);
  const summary = [`Sumele parțiale ale primilor ${counted(sums.length, 'termen', 'termeni')}`];
  if (final) summary.push(`E=${final.text}`);
  if (eleven) summary.push('limita pi*pi/6');
  return frame('series', title, seriesMarks(data), legend, notes, run, {
    summary: summary.concat(notes).join('; '),
  });
}

export { series };
