// What a figure in the panel beside the window holds, as the page's tests read it: the panel
// drawn, the figure's elements by class, the dialogues typed for each figure with what their
// figure must hold, and what a figure says the program answered.
import assert from 'node:assert/strict';

// The panel is drawn at a frame after the events that change it.
export async function drawn(page) {
  await page.waitForFunction(() => !ExercitiiFigurePanel.pending);
  await page.evaluate(
    () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))),
  );
}

// What the figure of the panel holds: its kind, and for each class its elements' texts and values.
export function figureState(page, classes) {
  return page.evaluate((cls) => {
    const svg = document.querySelector('#side-panel svg');
    if (!svg || document.querySelector('#side-panel').hidden) return null;
    const out = { figure: svg.getAttribute('data-figure'), count: {}, text: {}, value: {} };
    for (const c of cls) {
      const found = [...svg.querySelectorAll(`.${c}`)];
      out.count[c] = found.length;
      out.text[c] = found.map((e) => e.textContent);
      out.value[c] = found.map((e) => e.getAttribute('data-value'));
    }
    return out;
  }, classes);
}

export const dialogues = [
  {
    name: 'choice 1, sides that close',
    keys: '1\n3\n4\n5\n',
    figure: 'triangle',
    count: { triangle: 1, side: 3 },
    text: { 'side-label': ['a=3', 'b=4', 'c=5'] },
  },
  {
    name: 'choice 1, sides that do not close',
    keys: '1\n1\n2\n10\n',
    figure: 'segments',
    count: { segment: 3, triangle: 0 },
    text: { note: ['b=2 + a=1 <= c=10: nu se închid'] },
  },
  {
    name: 'choice 5, the circle',
    keys: '5\n2\n',
    figure: 'circle',
    count: { circle: 1 },
    text: { 'radius-label': ['R=2'], area: ['A=12.566371'], length: ['L=12.566371'] },
  },
  {
    name: 'choice 6, two roots',
    keys: '6\n1\n-3\n2\n',
    figure: 'parabola',
    count: { 'root-mark': 2, 'parabola-graph': 1 },
    text: { 'root-label': ['x1=1', 'x2=2'] },
  },
  {
    name: 'choice 6, a double root of negative zero',
    keys: '6\n1\n0\n0\n',
    figure: 'parabola',
    text: { 'root-label': ['x1=x2=0'] },
  },
  {
    name: 'choice 6, no real root',
    keys: '6\n1\n0\n2\n',
    figure: 'parabola',
    count: { 'root-mark': 0 },
    text: { note: ['Parabola nu taie axa: nicio rădăcină reală'] },
  },
  {
    name: 'choice 6, first degree',
    keys: '6\n0\n2\n-4\n',
    figure: 'line',
    text: { 'root-label': ['x=2'] },
  },
  {
    name: 'choice 7, the line',
    keys: '7\n2\n-3\n',
    figure: 'line',
    count: { 'line-graph': 1 },
    text: { 'root-label': ['x=1.5'] },
  },
  {
    name: 'choice 4, 16-bit coefficients',
    keys: '4\n2\n-3\n-5\n',
    figure: 'parabola',
    text: { 'root-label': ['x1≈-1', 'x2≈2.5'] },
  },
  {
    name: 'choice 4, a wrapped coefficient',
    keys: '4\n1\n65534\n1\n',
    figure: 'parabola',
    text: { 'root-label': ['x1=x2≈1'] },
  },
  {
    name: 'choice 17, a double root',
    keys: '17\n1\n2\n1\n',
    figure: 'parabola',
    text: { 'root-label': ['x1=x2≈-1'] },
  },
  {
    name: 'choice 19, lattice points',
    keys: '19\n25\n',
    figure: 'lattice',
    count: { 'quarter-circle': 1, 'lattice-point': 2 },
    text: { 'point-label': ['(3, 4)', '(4, 3)'] },
  },
  {
    name: 'choice 22, bars',
    keys: '22\n3\n5\n-3\n8\n',
    figure: 'bars',
    value: { 'bar-before': ['5', '-3', '8'], 'bar-after': ['-3', '5', '8'] },
  },
  {
    name: 'choice 23, bars of wrapped numbers',
    keys: '23\n3\n40000\n1\n-1\n',
    figure: 'bars',
    value: { 'bar-before': ['-25536', '1', '-1'], 'bar-after': ['-25536', '-1', '1'] },
  },
  {
    name: 'choice 11, partial sums',
    keys: '11\n3\n',
    figure: 'series',
    count: { 'partial-sum': 3, limit: 1 },
    text: { 'final-e-label': ['E=1.361111'] },
  },
  {
    name: 'choice 13, partial sums',
    keys: '13\n2\n',
    figure: 'series',
    count: { 'partial-sum': 2 },
    text: { 'final-e-label': ['E=0.333333'] },
  },
  {
    name: 'choice 13, a bound of millions',
    keys: '13\n16777215\n',
    figure: 'series',
    text: {
      note: ['primii 2097150 de termeni: de aici E nu se mai schimbă'],
      'final-e-label': ['E=13.40369'],
    },
  },
  {
    name: 'choice 20, running mean',
    keys: '20\n3\n4\n-2\n8\n',
    figure: 'mean',
    count: { 'number-read': 3, 'running-mean': 1 },
    text: { 'final-mean': ['Ma=6'] },
  },
  {
    name: 'choice 20, a real read as its single real',
    keys: '20\n2\n0.1\n0\n',
    figure: 'mean',
    value: { 'number-read': ['0.1', '0'] },
    text: { 'final-mean': ['Ma=0.1'] },
  },
  {
    name: 'a failed read',
    keys: '20\n4\n3\nx\n',
    figure: 'mean',
    count: { 'number-read': 1 },
    text: {
      'failed-read': ['Citirea a eșuat: figura arată ce s-a citit până atunci'],
      'final-mean': ['Ma=3'],
    },
  },
  { name: 'choice 2 has no figure', keys: '2\n5\n', figure: null },
];

// The classes of the labels and marks that say what the program answered.
const ANSWERS = [
  'root-label',
  'area',
  'length',
  'final-e-label',
  'final-mean',
  'point-label',
  'lattice-point',
  'bar-after',
];

export const CLASSES = [
  ...new Set([
    ...ANSWERS,
    ...dialogues.flatMap((d) => Object.keys({ ...d.count, ...d.text, ...d.value })),
  ]),
];

// What a figure says that the program wrote after its last read, from the texts of its labels and
// the values of its marks, as the program writes them; null for a figure that labels no answer
// (the roots that the figure works out, the sides of a triangle, a verdict in words). `state` is
// {figure, count, text, value} by class, as figureState gives it.
export function claimedAnswer(state) {
  const text = (c) => state.text[c] || [];
  switch (state.figure) {
    case 'parabola':
    case 'line': {
      const roots = text('root-label');
      if (!roots.length || roots.some((r) => r.includes('≈'))) return null;
      // A double root is written x1=x2 and the root, with no "=" between them.
      return roots.map((r) => r.replace(/^x1=x2=/, 'x1=x2')).join('');
    }
    case 'circle':
      return text('area').length ? `${text('area')[0]}\n${text('length')[0]}` : null;
    case 'series':
      return text('final-e-label')[0] ?? null;
    case 'mean':
      return text('final-mean')[0] ?? null;
    case 'lattice': {
      // Each pair on a row of its own, as i=3 j=4; only while every point has its label.
      const pairs = text('point-label');
      if (pairs.length !== state.count['lattice-point']) return null;
      return pairs.map((p) => p.replace(/^\((.*), (.*)\)$/, 'i=$1 j=$2\n')).join('');
    }
    case 'bars':
      return (state.value['bar-after'] || []).map((v) => `${v} `).join('');
    default:
      return null;
  }
}

export function expectFigure(state, d) {
  if (d.figure === null) {
    assert.equal(state, null);
    return;
  }
  assert.ok(state, 'a figure in the panel');
  assert.equal(state.figure, d.figure);
  for (const [c, n] of Object.entries(d.count || {})) assert.equal(state.count[c], n, c);
  for (const [c, t] of Object.entries(d.text || {})) assert.deepEqual(state.text[c], t, c);
  for (const [c, v] of Object.entries(d.value || {})) assert.deepEqual(state.value[c], v, c);
}
