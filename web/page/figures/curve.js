// Choices 4, 6, 17 and 7: the parabola or the line of the coefficients read, drawn by the figure,
// and their roots: as the program stored them where it computes them (choices 6 and 7, from its
// facts), else worked out by the figure, which says so.
import { el, px, polyline, HALO } from './svg.js';
import { short, range } from './scale.js';
import { COLOURS, TEXT } from './palette.js';
import { plot } from './plot.js';
import { frame, waiting } from './frame.js';
import { factsOf } from './run.js';
import { names } from '../contract.js';

// The facts of the roots, and the names of their values.
const FACT = names('fact_kinds', 'two_roots', 'double_root', 'root');
const TWO = names('fact_kinds.two_roots', 'x1', 'x2');
const DOUBLE = names('fact_kinds.double_root', 'x');
const ONE = names('fact_kinds.root', 'x');

// The line y = b*x + c as it is read: `y = 2*x - 3`, `y = -x`, `y = 5`.
function lineText(b, c) {
  const slope = b === 0 ? '' : b === 1 ? 'x' : b === -1 ? '-x' : `${short(b)}*x`;
  if (c === 0 || Object.is(c, -0)) return `y = ${slope || '0'}`;
  if (!slope) return `y = ${short(c)}`;
  return `y = ${slope} ${c < 0 ? '-' : '+'} ${short(Math.abs(c))}`;
}

// Roots as the figure works them out, for the exercises that never compute them.
function computedRoots(a, b, c) {
  if (a === 0) return b !== 0 ? [-c / b] : [];
  const d = b * b - 4 * a * c;
  if (d < 0) return [];
  if (d === 0) return [-b / (2 * a)];
  const s = Math.sqrt(d);
  return [(-b - s) / (2 * a), (-b + s) / (2 * a)].sort((p, q) => p - q);
}

// The roots that the program told, each {x, label}: two, a double one, or that of an equation of
// the first degree.
function toldRoots(run) {
  const mark = (v, label) => ({ x: v.value, label: `${label}=${v.text}` });
  const [two] = factsOf(run, FACT.two_roots);
  if (two) return [mark(two.values[TWO.x1], 'x1'), mark(two.values[TWO.x2], 'x2')];
  const [double] = factsOf(run, FACT.double_root);
  if (double) return [mark(double.values[DOUBLE.x], 'x1=x2')];
  return factsOf(run, FACT.root).map((f) => mark(f.values[ONE.x], 'x'));
}

// The roots that the figure marks, each {x, label}: as the program told them (`told`), else as
// the figure works them out, with "≈".
function rootsOf(run, told, a, b, c) {
  if (told) return toldRoots(run);
  return computedRoots(a, b, c).map((x, i, all) => ({
    x,
    label:
      all.length === 2 ? `x${i + 1}≈${short(x)}` : a === 0 ? `x≈${short(x)}` : `x1=x2≈${short(x)}`,
  }));
}

// The x range of the figure: the vertex and the real roots of a parabola, the root of a line.
function xRangeOf(a, b, c, roots) {
  let centre;
  let half;
  if (a !== 0) {
    const xv = -b / (2 * a);
    const yv = (a * xv + b) * xv + c;
    centre = xv;
    half = Math.sqrt(Math.abs(yv / a)) * 1.6;
    for (const r of roots)
      if (Number.isFinite(r.x)) half = Math.max(half, Math.abs(r.x - xv) * 1.25);
    if (!(half > 0) || !Number.isFinite(half)) half = Math.max(1, Math.abs(xv) * 0.5);
  } else {
    centre = b !== 0 ? -c / b : 0;
    half = Math.max(1, Math.abs(centre) * 0.75);
  }
  return [centre - half, centre + half];
}

// What the figure shows of the run: y = a*x*x + b*x + c from the coefficients read (a line has
// a = 0), its roots, and its points over the x range.
function curveData(run, degree, told) {
  let [a, b, c] = run.reads.slice(0, degree + 1).map((r) => r.value);
  if (degree === 1) [a, b, c] = [0, a, b];
  const roots = rootsOf(run, told, a, b, c);
  const xr = xRangeOf(a, b, c, roots);
  const samples = [];
  for (let i = 0; i <= 120; i++) {
    const x = xr[0] + ((xr[1] - xr[0]) * i) / 120;
    samples.push([x, (a * x + b) * x + c]);
  }
  return {
    a,
    b,
    c,
    line: a === 0,
    roots,
    xr,
    samples,
  };
}

// The graph and its roots on the axes; each root's label above the axis, clear of the tick
// labels below it, a second root's one row higher.
function curveMarks({ line, roots, xr, samples }) {
  const p = plot(xr, range(samples.map(([, y]) => y).concat([0]), 0.1), ['x', 'y']);
  const marks = [...p.parts];
  marks.push(
    polyline(
      samples.map(([x, y]) => [p.sx(x), p.clampY(p.sy(y))]),
      { class: line ? 'line-graph' : 'parabola-graph', stroke: COLOURS.blue, 'stroke-width': 2.5 },
    ),
  );
  roots.forEach((r, i) => {
    const x = p.sx(r.x);
    const y = p.sy(0);
    marks.push(
      el('circle', {
        class: 'root-mark',
        cx: px(x),
        cy: px(y),
        r: 5,
        fill: COLOURS.vermillion,
        stroke: '#FFFFFF',
        'stroke-width': 1.5,
      }),
    );
    marks.push(
      el(
        'text',
        Object.assign(
          {
            class: 'root-label',
            x: px(x),
            y: px(y - 10 - (i % 2) * 15),
            'text-anchor': 'middle',
            'font-size': 12,
            fill: TEXT.vermillion,
            'font-weight': 'bold',
          },
          HALO,
        ),
        r.label,
      ),
    );
  });
  return marks;
}

// `degree` is that of the equation, and `roots` says whether the program tells its roots ('told')
// or the figure works them out ('drawn').
function curve(run, { degree, roots: whose }) {
  const title = degree === 2 ? 'Parabola y = a*x*x + b*x + c' : 'Dreapta y = a*x + b';
  const kind = degree === 2 ? 'parabola' : 'line';
  if (run.reads.length < degree + 1) {
    return waiting(
      kind,
      title,
      degree === 2
        ? 'Figura apare după citirea lui a, b și c'
        : 'Figura apare după citirea lui a și b',
      run,
    );
  }
  const told = whose === 'told';
  const data = curveData(run, degree, told);
  const { a, b, c, line, roots } = data;
  const notes = [];
  if (!roots.length) {
    if (line && b === 0)
      notes.push(c === 0 ? 'Orice x este rădăcină' : 'Dreapta nu taie axa: nicio rădăcină');
    else if (!line) notes.push('Parabola nu taie axa: nicio rădăcină reală');
  }
  const legend = [
    [line ? lineText(b, c) : `a=${short(a)}, b=${short(b)}, c=${short(c)}`, COLOURS.blue, 'line'],
  ];
  if (roots.length)
    legend.push([
      told ? 'rădăcini, cum le-a calculat programul' : 'rădăcini calculate de figură',
      COLOURS.vermillion,
      'dot',
    ]);
  const t = line ? (degree === 2 ? 'Ecuația de gradul 1: dreapta y = b*x + c' : title) : title;
  const summary = [
    line ? `Dreapta ${lineText(b, c)}` : `Parabola cu a=${short(a)}, b=${short(b)}, c=${short(c)}`,
  ];
  if (roots.length) summary.push(`rădăcini: ${roots.map((r) => r.label).join(', ')}`);
  summary.push(...notes);
  return frame(line ? 'line' : 'parabola', t, curveMarks(data), legend, notes, run, {
    summary: summary.join('; '),
  });
}

export { curve };
