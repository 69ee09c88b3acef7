// Choices 11 and 13: the partial sums against the number of terms, as the program computed them
// (its facts: the sum after each pass, and the stretches of passes that it takes at once), with
// the E= that the console wrote.
import { el, px, polyline } from './svg.js';
import { range } from './scale.js';
import { COLOURS, TEXT } from './palette.js';
import { PLOT, plot } from './plot.js';
import { frame, waiting } from './frame.js';
import { counted } from '../texts.js';
import { names } from '../contract.js';

const FACT = names('fact_kinds', 'series_pass', 'series_stretch');
const PASS = names('fact_kinds.series_pass', 'i', 'E');
const STRETCH = names('fact_kinds.series_stretch', 'first', 'passes', 'before', 'after');

// At most about this many points of the sums are drawn.
const MOST_POINTS = 300;

// The limit of the sums of 1/(i*i).
const LIMIT = (Math.PI * Math.PI) / 6;

// The passes of the run as pieces, in order: a pass, {first, last: first, E}; or a stretch of
// passes taken at once, {first, last, before, D}, after which the sum is before + k * D at its
// k-th pass. The program takes a stretch only where every pass of it adds the same amount D to
// the sum, its sums within one binade, so that before + k * D is exact in a double, as the
// single the pass one by one would store.
function piecesOf(run) {
  const pieces = [];
  for (const f of run.facts.slice(0, run.factsRead)) {
    if (f.fact === FACT.series_pass) {
      const i = f.values[PASS.i].value;
      pieces.push({ first: i, last: i, E: f.values[PASS.E].value });
    } else if (f.fact === FACT.series_stretch) {
      const first = f.values[STRETCH.first].value;
      const passes = f.values[STRETCH.passes].value;
      const before = f.values[STRETCH.before].value;
      const D = (f.values[STRETCH.after].value - before) / passes;
      pieces.push({ first, last: first + passes - 1, before, D });
    }
  }
  return pieces;
}

// The sum after pass `t` of `piece`.
const sumAt = (piece, t) =>
  piece.D === undefined ? piece.E : piece.before + (t - piece.first + 1) * piece.D;

// What the figure shows of the run: the points [pass, sum after it] that it draws (every pass
// where there are few, else about MOST_POINTS of them at even steps, the last included), how many
// passes the program made, whether its last pass left the sum as it was, and the E= written.
function seriesData(run) {
  const pieces = piecesOf(run);
  const passes = pieces.length ? pieces[pieces.length - 1].last : 0;
  const step = Math.max(1, Math.floor(passes / MOST_POINTS));
  const points = [];
  let k = 0;
  for (let t = 1; t <= passes; t += step) {
    while (pieces[k].last < t) k += 1;
    points.push([t, sumAt(pieces[k], t)]);
  }
  if (passes > 0 && points[points.length - 1][0] !== passes)
    points.push([passes, sumAt(pieces[pieces.length - 1], passes)]);
  // The sum before the last pass, to tell whether the last pass changed it.
  let unchanged = false;
  if (passes > 1) {
    const last = pieces[pieces.length - 1];
    const before = last.first < passes ? last : pieces[pieces.length - 2];
    unchanged = sumAt(before, passes - 1) === sumAt(last, passes);
  }
  return { passes, points, unchanged, few: passes <= 40, final: run.writes[0] };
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

// The partial sums against the number of terms (at most about MOST_POINTS points of them, each
// marked where there are few), the limit where asked, and the E written.
function seriesMarks({ passes, points, few, final }, limit) {
  const ys = points.map(([, y]) => y);
  if (final) ys.push(final.value);
  if (limit) ys.push(LIMIT);
  ys.push(0);
  const p = plot(
    [0, Math.max(passes, 2)],
    range(ys, 0.05),
    ['numărul de termeni', 'suma parțială'],
    { yAxisAtLeft: true },
  );
  const marks = [...p.parts];
  marks.push(
    polyline(
      points.map(([x, y]) => [p.sx(x), p.sy(y)]),
      { class: 'partial-sums', stroke: COLOURS.blue, 'stroke-width': 2 },
    ),
  );
  if (few)
    points.forEach(([x, y]) =>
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
  if (limit)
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

// `limit` asks for the limit of the sums of 1/(i*i), which the figure draws.
function series(run, { limit }) {
  const title = limit
    ? 'Sumele parțiale ale lui 1/(i*i)'
    : 'Sumele parțiale ale lui t/((t+1)*(t+2))';
  if (!run.reads.length) return waiting('series', title, 'Figura apare după citirea lui n', run);
  const data = seriesData(run);
  const { passes, unchanged, final } = data;
  const legend = [['sume parțiale, cum le-a calculat programul', COLOURS.blue, 'line']];
  if (final) legend.push(['E scris de program', COLOURS.vermillion, 'dash']);
  const terms = counted(passes, 'termen', 'termeni');
  const notes = unchanged ? [`primii ${terms}: de aici E nu se mai schimbă`] : [];
  const summary = [`Sumele parțiale ale primilor ${terms}`];
  if (final) summary.push(`E=${final.text}`);
  if (limit) summary.push('limita pi*pi/6');
  return frame('series', title, seriesMarks(data, limit), legend, notes, run, {
    summary: summary.concat(notes).join('; '),
  });
}

export { series };
