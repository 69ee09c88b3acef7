// Choices 4, 6, 17 and 7: the parabola or the line, and their roots.
import { el, px, polyline, HALO } from './svg.js';
import { short, range } from './scale.js';
import { COLOURS, TEXT } from './palette.js';
import { plot } from './plot.js';
import { frame, waiting } from './frame.js';

// The line y = b*x + c as it is read: `y = 2*x - 3`, `y = -x`, `y = 5`.
function lineText(b, c) {
  const slope = b === 0 ? '' : b === 1 ? 'x' : b === -1 ? '-x' : `${short(b)}*x`;
  if (c === 0 || Object.is(c, -0)) return `y = ${slope || '0'}`;
  if (!slope) return `y = ${short(c)}`;
  return `y = ${slope} ${c < 0 ? '-' : '+'} ${short(Math.abs(c))}`;
}

// Roots as the figure works them out, for the choices whose answer is a sentence.
function computedRoots(a, b, c) {
  if (a === 0) return b !== 0 ? [-c / b] : [];
  const d = b * b - 4 * a * c;
  if (d < 0) return [];
  if (d === 0) return [-b / (2 * a)];
  const s = Math.sqrt(d);
  return [(-b - s) / (2 * a), (-b + s) / (2 * a)].sort((p, q) => p - q);
}

// The roots that the figure marks, each {x, label}: as the console wrote them where it writes
// them (choices 6 and 7), else as the figure works them out, with "≈".
function rootsOf(run, a, b, c) {
  if (run.choice === 6 || run.choice === 7) {
    const ws = run.writes;
    if (a === 0 || !ws.length)
      return ws.slice(0, 1).map((w) => ({ x: w.value, label: `x=${w.text}` }));
    // The literal in front of the first root tells a double root ("x1=x2") from two.
    const double = ws[0].before ? ws[0].before.startsWith('x1=x2') : ws.length === 1;
    return double
      ? [{ x: ws[0].value, label: `x1=x2=${ws[0].text}` }]
      : ws.slice(0, 2).map((w, i) => ({ x: w.value, label: `x${i + 1}=${w.text}` }));
  }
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
function curveData(run, degree) {
  let [a, b, c] = run.reads.slice(0, degree + 1).map((r) => r.value);
  if (degree === 1) [a, b, c] = [0, a, b];
  const roots = rootsOf(run, a, b, c);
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
    written: run.choice === 6 || run.choice === 7,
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

function curve(run, degree) {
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
  const data = curveData(run, degree);
  const { a, b, c, line, roots, written } = data;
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
      written ? 'rădăcini, cum le scrie programul' : 'rădăcini calculate de figură',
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
