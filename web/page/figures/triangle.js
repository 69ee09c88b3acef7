// Choice 1: the triangle with sides a, b, c to scale when they close; otherwise the longest
// segment above the other two laid end to end, with the inequality that fails.
import { el, px } from './svg.js';
import { COLOURS, TEXT } from './palette.js';
import { PLOT } from './plot.js';
import { frame, waiting } from './frame.js';

// The colours of sides a, b and c, lines and labels alike.
const SIDES = [TEXT.blue, TEXT.vermillion, TEXT.purple];
const NAMES = ['a', 'b', 'c'];

// What the figure shows of the run: the sides read so far, their labels, and whether the three
// close into a triangle.
function triangleData(run) {
  const sides = run.reads.slice(0, 3).map((r) => r.value);
  const [a, b, c] = sides;
  return {
    sides,
    labels: sides.map((v, i) => `${NAMES[i]}=${run.reads[i].text}`),
    closes: sides.length === 3 && a > 0 && b > 0 && c > 0 && a < b + c && b < a + c && c < a + b,
  };
}

// The triangle to scale, centred in the plot: A = (0,0), B = (c,0), and C with |AC| = b and
// |BC| = a, by the law of cosines; each side in its colour with its label outside it.
function triangleMarks({ sides, labels }) {
  const [a, b, c] = sides;
  const cx = (b * b + c * c - a * a) / (2 * c);
  const cy = Math.sqrt(Math.max(0, b * b - cx * cx));
  const xs = [0, c, cx];
  const ys = [0, 0, cy];
  const span = Math.max(Math.max(...xs) - Math.min(...xs), cy);
  const s = Math.min((PLOT.right - PLOT.left) / span, (PLOT.bottom - PLOT.top) / span) * 0.9;
  const ox =
    PLOT.left +
    (PLOT.right - PLOT.left - (Math.max(...xs) - Math.min(...xs)) * s) / 2 -
    Math.min(...xs) * s;
  const oy = PLOT.bottom - (PLOT.bottom - PLOT.top - cy * s) / 2;
  const P = xs.map((x, i) => [ox + x * s, oy - ys[i] * s]);
  const mid = (p, q) => [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
  // side a joins B and C, b joins A and C, c joins A and B.
  const ends = [
    [P[1], P[2]],
    [P[0], P[2]],
    [P[0], P[1]],
  ];
  const marks = [
    el('polygon', {
      class: 'triangle',
      points: P.map(([x, y]) => `${px(x)},${px(y)}`).join(' '),
      fill: '#E8F1F8',
      stroke: 'none',
    }),
  ];
  ends.forEach(([p, q], i) => {
    const [mx, my] = mid(p, q);
    marks.push(
      el('line', {
        class: 'side',
        x1: px(p[0]),
        y1: px(p[1]),
        x2: px(q[0]),
        y2: px(q[1]),
        stroke: SIDES[i],
        'stroke-width': 3,
      }),
    );
    marks.push(
      el(
        'text',
        {
          class: 'side-label',
          x: px(mx + (i === 2 ? 0 : i === 0 ? 10 : -10)),
          y: px(my + (i === 2 ? 16 : 0)),
          'text-anchor': i === 0 ? 'start' : i === 1 ? 'end' : 'middle',
          'font-size': 12,
          fill: SIDES[i],
        },
        labels[i],
      ),
    );
  });
  return marks;
}

// The sides that do not close, to scale: the longest segment on top, the other two end to end
// below it from the same start. Gives the marks and, once the three are read, the note that says
// why they do not close.
function segmentMarks({ sides, labels }) {
  const marks = [];
  const present = sides.map((v, i) => ({ v, i })).filter((s) => s.v > 0);
  const total = Math.max(...present.map((s) => s.v), 1);
  const sorted = present.slice().sort((p, q) => q.v - p.v);
  const longest = sorted[0];
  const rest = sorted.slice(1);
  const restSum = rest.reduce((sum, s) => sum + s.v, 0);
  const scale = (PLOT.right - PLOT.left) / Math.max(total, restSum);
  const row = (y, segs, caption) => {
    let x = PLOT.left;
    marks.push(
      el('text', { x: PLOT.left, y: y - 10, 'font-size': 12, fill: COLOURS.ink }, caption),
    );
    segs.forEach((s, k) => {
      const w = s.v * scale;
      marks.push(
        el('line', {
          class: 'segment',
          x1: px(x),
          y1: y,
          x2: px(x + w),
          y2: y,
          stroke: SIDES[s.i],
          'stroke-width': 6,
          'stroke-dasharray': k === 1 ? '8 3' : 'none',
        }),
      );
      marks.push(
        el('line', { x1: px(x + w), y1: y - 8, x2: px(x + w), y2: y + 8, stroke: COLOURS.ink }),
      );
      marks.push(
        el(
          'text',
          {
            class: 'side-label',
            x: px(x + w / 2),
            y: y + 20,
            'text-anchor': 'middle',
            'font-size': 12,
            fill: SIDES[s.i],
          },
          labels[s.i],
        ),
      );
      x += w;
    });
  };
  if (longest) row(PLOT.top + 40, [longest], 'cel mai lung segment');
  if (rest.length)
    row(
      PLOT.top + 120,
      rest,
      rest.length === 2 ? 'celelalte două, cap la cap' : 'celălalt segment',
    );
  const notes = [];
  if (sides.length === 3) {
    const bad = sides.map((v, i) => (v > 0 ? null : labels[i])).filter(Boolean);
    if (bad.length)
      notes.push(
        `${bad.join(', ')}: ${bad.length === 1 ? 'latura nu este pozitivă' : 'laturi care nu sunt pozitive'}, segmentele nu se închid`,
      );
    else
      notes.push(
        `${labels[rest[0].i]} + ${labels[rest[1].i]} <= ${labels[longest.i]}: nu se închid`,
      );
  }
  return { marks, notes };
}

function triangle(run) {
  if (!run.reads.length)
    return waiting('segments', 'Laturile a, b, c', 'Figura apare după citirea lui a', run);
  const data = triangleData(run);
  const { sides, labels } = data;
  if (data.closes)
    return frame(
      'triangle',
      'Triunghiul cu laturile a, b, c (la scară)',
      triangleMarks(data),
      [],
      [],
      run,
      { summary: `Laturile ${labels.join(', ')} se închid într-un triunghi` },
    );
  const { marks, notes } = segmentMarks(data);
  const summary =
    sides.length === 3
      ? `Segmentele ${labels.join(', ')}: ${notes[0]}`
      : `Laturile citite până acum: ${labels.join(', ')}`;
  return frame('segments', 'Segmentele a, b, c cap la cap', marks, [], notes, run, { summary });
}

export { triangle };
