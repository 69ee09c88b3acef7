// The figures drawn from the program's own events: each dialogue run by the program natively with
// the page's observer (program_events.mjs), its events named as the page names them, and the
// elements and labels that its figure must hold; every label of an answer against the answer that
// the program wrote; how a figure grows while the run goes on, and how it shows a fault or a
// failed read.
import test from 'node:test';
import assert from 'node:assert/strict';

import * as Figures from '../../web/page/figures/index.js';
import { el, toMarkup } from '../../web/page/figures/svg.js';
import { claimedAnswer } from './figure_checks.mjs';
import { extremes, lines, missing, programRun } from './program_events.mjs';
import Contrast from './contrast.cjs';

const skip = missing() || false;

// The runs of each input, run once.
const runs = new Map();
function runOf(input) {
  if (!runs.has(input)) runs.set(input, programRun(input));
  return runs.get(input);
}
// The figure of the whole run of `input`, or of its first `count` events.
function drawOf(input, count) {
  const run = runOf(input);
  const events = count === undefined ? run.events : run.events.slice(0, count);
  return Figures.draw(run.contract, events);
}

const labels = (tree, cls) => Figures.findAll(tree, cls).map(Figures.textOf);
const count = (tree, cls) => Figures.findAll(tree, cls).length;
const valuesOf = (tree, cls) => Figures.findAll(tree, cls).map((e) => e.attrs['data-value']);

// The figure as the page's tests read one in the page (figure_checks.mjs).
function stateOf(tree) {
  const state = { figure: tree.attrs['data-figure'], count: {}, text: {}, value: {} };
  for (const cls of ['root-label', 'area', 'length', 'final-e-label', 'final-mean']) {
    state.text[cls] = labels(tree, cls);
  }
  state.text['point-label'] = labels(tree, 'point-label');
  state.count['lattice-point'] = count(tree, 'lattice-point');
  state.value['bar-after'] = valuesOf(tree, 'bar-after');
  return state;
}

// ---- one dialogue per kind of figure ----

const dialogues = [
  {
    name: 'choice 6, two roots as the program told them',
    input: lines(6, 1, -3, 2),
    figure: 'parabola',
    expect: { 'root-mark': 2, 'parabola-graph': 1 },
    labels: { 'root-label': ['x1=1', 'x2=2'] },
  },
  {
    name: 'choice 6 with a negative a: x1 is the larger root',
    input: lines(6, -1, 0, 4),
    figure: 'parabola',
    labels: { 'root-label': ['x1=2', 'x2=-2'] },
  },
  {
    name: 'choice 6, a double root',
    input: lines(6, 1, 2, 1),
    figure: 'parabola',
    labels: { 'root-label': ['x1=x2=-1'] },
  },
  {
    name: 'choice 6, a double root of negative zero, written as 0',
    input: lines(6, 1, 0, 0),
    figure: 'parabola',
    labels: { 'root-label': ['x1=x2=0'] },
  },
  {
    name: 'choice 6, no real root: the parabola clear of the axis',
    input: lines(6, 1, 0, 2),
    figure: 'parabola',
    expect: { 'root-mark': 0, 'parabola-graph': 1 },
    notes: ['Parabola nu taie axa: nicio rădăcină reală'],
  },
  {
    name: 'choice 6 of the first degree: the line and its root',
    input: lines(6, 0, 2, -4),
    figure: 'line',
    expect: { 'line-graph': 1, 'root-mark': 1 },
    labels: { 'root-label': ['x=2'] },
  },
  {
    name: 'choice 7, the line and its root',
    input: lines(7, 2, -3),
    figure: 'line',
    labels: { 'root-label': ['x=1.5'] },
  },
  {
    name: 'choice 7 with a zero slope: no root',
    input: lines(7, 0, 5),
    figure: 'line',
    expect: { 'root-mark': 0 },
    notes: ['Dreapta nu taie axa: nicio rădăcină'],
  },
  {
    name: 'choice 4, roots worked out by the figure from the 16-bit coefficients',
    input: lines(4, 2, -3, -5),
    figure: 'parabola',
    labels: { 'root-label': ['x1≈-1', 'x2≈2.5'] },
    legend: 'rădăcini calculate de figură',
  },
  {
    name: 'choice 17, one double root worked out',
    input: lines(17, 1, 2, 1),
    figure: 'parabola',
    labels: { 'root-label': ['x1=x2≈-1'] },
  },
  {
    name: 'choice 1, sides that close: the triangle',
    input: lines(1, 3, 4, 5),
    figure: 'triangle',
    expect: { triangle: 1, side: 3 },
    labels: { 'side-label': ['a=3', 'b=4', 'c=5'] },
  },
  {
    name: 'choice 1, sides that do not close: the segments end to end',
    input: lines(1, 1, 2, 10),
    figure: 'segments',
    expect: { triangle: 0, segment: 3 },
    notes: ['b=2 + a=1 <= c=10: nu se închid'],
  },
  {
    // The exercise's own test answers that they can (DA): the figure draws the geometry.
    name: 'choice 1, a side of 0',
    input: lines(1, 2, 0, 2),
    figure: 'segments',
    expect: { segment: 2 },
    notes: ['b=0: latura nu este pozitivă, segmentele nu se închid'],
  },
  {
    name: 'choice 5, the circle with A and L as written',
    input: lines(5, 2),
    figure: 'circle',
    expect: { circle: 1, radius: 1 },
    labels: { 'radius-label': ['R=2'], area: ['A=12.566371'], length: ['L=12.566371'] },
  },
  {
    name: 'choice 19, the quarter circle and the pairs found',
    input: lines(19, 25),
    figure: 'lattice',
    expect: { 'quarter-circle': 1, 'lattice-point': 2 },
    labels: { 'point-label': ['(3, 4)', '(4, 3)'] },
  },
  {
    name: 'choice 22, the list before and after sorting',
    input: lines(22, 3, 5, -3, 8),
    figure: 'bars',
    expect: { 'bar-before': 3, 'bar-after': 3 },
    values: { 'bar-before': ['5', '-3', '8'], 'bar-after': ['-3', '5', '8'] },
  },
  {
    name: 'choice 23, the indexes inside the prompts are not taken for the list',
    input: lines(23, 4, 2, 1, 0, 4),
    figure: 'bars',
    values: { 'bar-before': ['2', '1', '0', '4'], 'bar-after': ['0', '1', '2', '4'] },
  },
  {
    name: 'choice 11, the partial sums as the program made them, and the final E',
    input: lines(11, 3),
    figure: 'series',
    expect: { 'partial-sum': 3, 'final-e': 1, limit: 1 },
    labels: { 'final-e-label': ['E=1.361111'] },
  },
  {
    name: 'choice 13, partial sums and the final E',
    input: lines(13, 2),
    figure: 'series',
    expect: { 'partial-sum': 2, 'final-e': 1, limit: 0 },
    labels: { 'final-e-label': ['E=0.333333'] },
  },
  {
    name: 'choice 20, the numbers read and the running mean',
    input: lines(20, 3, 4, -2, 8),
    figure: 'mean',
    expect: { 'number-read': 3, 'running-mean': 1 },
    values: { 'number-read': ['4', '-2', '8'] },
    labels: { 'final-mean': ['Ma=6'] },
  },
];

test('each kind of figure holds its elements and labels', { skip }, async (t) => {
  for (const d of dialogues) {
    await t.test(d.name, () => {
      const tree = drawOf(d.input);
      assert.ok(tree, 'a figure');
      assert.equal(tree.attrs['data-figure'], d.figure);
      for (const [cls, n] of Object.entries(d.expect || {})) assert.equal(count(tree, cls), n, cls);
      for (const [cls, texts] of Object.entries(d.labels || {}))
        assert.deepEqual(labels(tree, cls), texts, cls);
      for (const [cls, vs] of Object.entries(d.values || {}))
        assert.deepEqual(valuesOf(tree, cls), vs, cls);
      if (d.notes) assert.deepEqual(labels(tree, 'note'), d.notes);
      if (d.legend) assert.ok(labels(tree, 'legend-item').includes(d.legend), d.legend);
      assert.equal(count(tree, 'fault-mark') + count(tree, 'failed-read'), 0, 'no fault marked');
      // The markup is well formed enough for a browser: every element closed, the text escaped.
      const markup = Figures.toMarkup(tree);
      assert.match(markup, /^<svg [^>]*viewBox="0 0 400 \d+"/);
      assert.doesNotMatch(markup, /NaN|undefined|Infinity/);
    });
  }
});

// A small generator of the same inputs on every run.
function generator(seed) {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

// Inputs for every figure that labels an answer: whole and fractional coefficients, some of them
// giving double roots and zeros of either sign, radii, bounds of both series, sequences, numbers
// with pairs of squares and lists.
function answerInputs() {
  const random = generator(36);
  const pick = (values) => values[Math.floor(random() * values.length)];
  const real = () => pick([0, 1, -1, 2, -3, 0.5, -0.25, 1e-3, 7.5, 1e6, -2e-7, 3.4e38, 1e-30]);
  const inputs = [lines(6, 1, 2, 1), lines(6, -1, 0, 0), lines(6, 0, -3, 0), lines(6, 2, 0, -8)];
  for (let k = 0; k < 60; k += 1) inputs.push(lines(6, real(), real(), real()));
  for (let k = 0; k < 20; k += 1) inputs.push(lines(7, real(), real()));
  for (let k = 0; k < 15; k += 1) inputs.push(lines(5, real()));
  for (const n of [1, 2, 5, 100, 4097, 65536, 1e6, 16777216])
    inputs.push(lines(11, n), lines(13, n));
  for (let k = 0; k < 10; k += 1) {
    const numbers = Array.from({ length: 2 + Math.floor(random() * 20) }, real);
    inputs.push(lines(20, numbers.length, ...numbers));
  }
  for (const nr of [0, 1, 2, 25, 50, 65, 325, 1e4 + 1]) inputs.push(lines(19, nr));
  for (let k = 0; k < 8; k += 1) {
    const numbers = Array.from({ length: Math.floor(random() * 15) }, () =>
      Math.floor(random() * 65536 - 32768),
    );
    inputs.push(lines(22 + (k % 2), numbers.length, ...numbers));
  }
  return inputs;
}

// Each label of an answer is the program's: what the figure says the program wrote after its last
// read is what it wrote, for every figure that labels one.
test('every figure labels the answer that the program wrote', { skip }, () => {
  const labelled = new Set();
  for (const input of answerInputs()) {
    const run = programRun(input);
    const tree = Figures.draw(run.contract, run.events);
    assert.ok(tree, JSON.stringify(input));
    const claimed = claimedAnswer(stateOf(tree));
    if (claimed === null) continue;
    labelled.add(tree.attrs['data-figure']);
    assert.equal(claimed, run.answer, JSON.stringify(input));
  }
  assert.deepEqual([...labelled].sort(), [
    'bars',
    'circle',
    'lattice',
    'line',
    'mean',
    'parabola',
    'series',
  ]);
});

// Every tree the figures draw, with the elements that carry numbers, is free of NaN.
test('extreme inputs draw finite figures', { skip }, () => {
  for (const [name, input] of Object.entries(extremes)) {
    const markup = Figures.toMarkup(drawOf(input));
    assert.doesNotMatch(markup, /NaN|undefined|Infinity/, name);
  }
});

// A series that the program stops where its sum no longer changes says so, however many of its
// passes the program took at once; its partial sums end at the E written.
test('a long series says where its sum stops changing', { skip }, () => {
  const notes = (input) => labels(drawOf(input), 'note');
  assert.deepEqual(notes(lines(11, 1e8)), ['primii 4097 de termeni: de aici E nu se mai schimbă']);
  assert.deepEqual(notes(lines(13, 16777215)), [
    'primii 2097150 de termeni: de aici E nu se mai schimbă',
  ]);
  assert.deepEqual(notes(lines(11, 50)), []);
  for (const input of [lines(11, 1e8), lines(13, 16777215), lines(13, 3)]) {
    const tree = drawOf(input);
    const [sums] = Figures.findAll(tree, 'partial-sums');
    const [final] = Figures.findAll(tree, 'final-e');
    const lastY = sums.attrs.points.split(' ').pop().split(',')[1];
    assert.equal(Number(lastY), Number(final.attrs.y1), input);
  }
});

test('the figure grows with the run', { skip }, () => {
  const input = lines(6, 1, -3, 2);
  const events = runOf(input).events;
  const upTo = (kind, k) =>
    events.findIndex(
      (e, i) =>
        e.kind === kind && events.slice(0, i + 1).filter((f) => f.kind === kind).length === k,
    ) + 1;
  // Before the choice there is nothing to draw.
  assert.equal(drawOf(input, 1), null);
  // With only a and b the figure waits for c.
  assert.equal(count(drawOf(input, upTo('value_read', 3)), 'waiting'), 1);
  // With c the parabola, and its roots once the program has told them.
  assert.equal(count(drawOf(input, upTo('value_read', 4)), 'root-mark'), 0);
  assert.deepEqual(labels(drawOf(input, upTo('fact', 1)), 'root-label'), ['x1=1', 'x2=2']);

  const list = lines(22, 2, 4, 2);
  const listEvents = runOf(list).events;
  // After the first number only one bar stands before sorting and none after.
  const early = drawOf(
    list,
    listEvents.findIndex((e) => e.kind === 'value_read' && e.text === '4') + 1,
  );
  assert.equal(count(early, 'bar-before'), 1);
  assert.equal(count(early, 'bar-after'), 0);
});

test('a fault is marked on what the figure had', { skip }, async (t) => {
  const cases = [
    {
      name: 'division by zero in choice 17',
      input: lines(17, 0, 2, 1),
      figure: 'line',
      marks: ['Eroare: Floating Point: Divide by Zero'],
    },
    {
      name: 'integer divide fault in choice 4',
      input: lines(4, 0, 1, 1),
      figure: 'line',
      marks: ['Eroare: împărțire întreagă imposibilă'],
    },
    {
      name: 'square root domain error, then the invalid operation, in choice 1',
      input: lines(1, 1, -2, 4),
      figure: 'segments',
      marks: [
        'Eroare: sqrt: DOMAIN error (radical din număr negativ)',
        'Eroare: Floating Point: Invalid',
      ],
    },
    {
      name: 'overflow of the root in choice 7: the line, and no verdict on its root',
      input: lines(7, 0.1, 3.4e38),
      figure: 'line',
      marks: ['Eroare: Floating Point: Overflow'],
      notes: [],
      told: true,
    },
    {
      name: 'overflow of the discriminant in choice 6: the parabola, and no root',
      input: lines(6, 3.4e38, 1, -3.4e38),
      figure: 'parabola',
      marks: ['Eroare: Floating Point: Overflow'],
      told: true,
    },
    {
      name: 'overflow of the area in choice 5',
      input: lines(5, 1e30),
      figure: 'circle',
      marks: ['Eroare: Floating Point: Overflow'],
    },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const tree = drawOf(c.input);
      assert.equal(tree.attrs['data-figure'], c.figure);
      assert.deepEqual(labels(tree, 'fault-mark'), c.marks);
      if (c.told) assert.equal(count(tree, 'root-label'), 0);
      if (c.notes) assert.deepEqual(labels(tree, 'note'), c.notes);
    });
  }
});

test('a failed read is marked and the figure keeps what was read', { skip }, () => {
  // The passes after the failed read go on with a as it was; the figure shows what was read.
  const tree = drawOf(lines(20, 4, 3, 'x'));
  assert.equal(count(tree, 'number-read'), 1);
  assert.deepEqual(labels(tree, 'failed-read'), [
    'Citirea a eșuat: figura arată ce s-a citit până atunci',
  ]);
  assert.deepEqual(labels(tree, 'final-mean'), ['Ma=3']);

  // A failed read before the coefficients are complete: the figure waits, marked.
  const waiting = drawOf(lines(6, 1, 'x'));
  assert.equal(count(waiting, 'waiting'), 1);
  assert.equal(count(waiting, 'failed-read'), 1);

  // A failed choice: no figure at all.
  assert.equal(drawOf(lines('x')), null);
});

test('exercises without a figure draw none', { skip }, () => {
  for (const choice of [2, 3, 8, 9, 10, 12, 14, 15, 16, 18, 21, 24, 25, 0, 26]) {
    assert.equal(drawOf(lines(choice, 1, 1, 1, 0)), null, `choice ${choice}`);
  }
});

test('text in labels is escaped in the markup', () => {
  assert.equal(
    toMarkup(el('text', { class: 'a"b' }, 'A=<3&"')),
    '<text class="a&quot;b">A=&lt;3&amp;&quot;</text>',
  );
});

// ---- for every reader ----

// Contrast and colour vision deficiencies, after WCAG 2 and Machado, Oliveira and Fernandes
// (2009, severity 1, on linear RGB), with distances in CIELAB.
const { contrast, linear } = Contrast;
const channels = (hex) => Contrast.channels(hex).rgb;
const VISION = {
  common: [
    [1, 0, 0],
    [0, 1, 0],
    [0, 0, 1],
  ],
  protanopia: [
    [0.152286, 1.052583, -0.204868],
    [0.114503, 0.786281, 0.099216],
    [-0.003882, -0.048116, 1.051998],
  ],
  deuteranopia: [
    [0.367322, 0.860646, -0.227968],
    [0.280085, 0.672501, 0.047413],
    [-0.01182, 0.04294, 0.968881],
  ],
  tritanopia: [
    [1.255528, -0.076749, -0.178779],
    [-0.078411, 0.930809, 0.147602],
    [0.004733, 0.691367, 0.3039],
  ],
};
function lab(hex, vision) {
  const c = channels(hex).map(linear);
  const [r, g, b] = VISION[vision].map((row) =>
    Math.min(1, Math.max(0, row[0] * c[0] + row[1] * c[1] + row[2] * c[2])),
  );
  const f = (t) => (t > 216 / 24389 ? Math.cbrt(t) : ((24389 / 27) * t + 16) / 116);
  const x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return [116 * y - 16, 500 * (x - y), 200 * (y - z)];
}
const apart = (p, q, vision) => Math.hypot(...lab(p, vision).map((v, i) => v - lab(q, vision)[i]));

// Each text of a figure with its colour and the colour behind it.
function coloured(tree) {
  const out = [];
  (function walk(node, behind) {
    if (typeof node === 'string') return;
    let under = behind;
    node.children.forEach((child) => {
      if (typeof child !== 'string' && child.tag === 'rect' && child.attrs.fill)
        under = child.attrs.fill;
    });
    if (node.tag === 'text')
      out.push({ text: Figures.textOf(node), fill: node.attrs.fill || '#000000', behind: under });
    node.children.forEach((child) => walk(child, under));
  })(tree, '#FFFFFF');
  return out;
}

test('every text of every figure has a contrast of at least 4.5:1 with what is behind it', async (t) => {
  for (const [name, input] of Object.entries(extremes)) {
    await t.test(name, () => {
      for (const { text, fill, behind } of coloured(drawOf(input))) {
        assert.ok(
          contrast(fill, behind) >= 4.5,
          `${text}: ${fill} on ${behind}, ${contrast(fill, behind).toFixed(2)}:1`,
        );
      }
    });
  }
});

test('the colours of the texts of one figure stay apart for each colour vision deficiency', async (t) => {
  for (const [name, input] of Object.entries(extremes)) {
    await t.test(name, () => {
      const colours = [...new Set(coloured(drawOf(input)).map((c) => c.fill.toUpperCase()))].filter(
        (c) => c !== '#000000' && c !== '#222222',
      );
      for (let i = 0; i < colours.length; i += 1) {
        for (let j = i + 1; j < colours.length; j += 1) {
          for (const vision of Object.keys(VISION)) {
            const distance = apart(colours[i], colours[j], vision);
            assert.ok(
              distance >= 20,
              `${colours[i]} and ${colours[j]} for ${vision}: ${distance.toFixed(1)}`,
            );
          }
        }
      }
    });
  }
});

test('each figure says in words what it shows', { skip }, () => {
  const said = (input) => drawOf(input).attrs['aria-label'];
  assert.equal(
    said(extremes['triangle 3, 4, 5']),
    'Triunghiul cu laturile a, b, c (la scară). Laturile a=3, b=4, c=5 se închid într-un triunghi.',
  );
  assert.equal(
    said(lines(1, 1, 2, 10)),
    'Segmentele a, b, c cap la cap. Segmentele a=1, b=2, c=10: b=2 + a=1 <= c=10: nu se închid.',
  );
  assert.equal(
    said(extremes['parabola with two roots']),
    'Parabola y = a*x*x + b*x + c. Parabola cu a=1, b=-3, c=2; rădăcini: x1=1, x2=2.',
  );
  assert.equal(
    said(lines(6, 1, 0, 2)),
    'Parabola y = a*x*x + b*x + c. Parabola cu a=1, b=0, c=2; Parabola nu taie axa: nicio rădăcină reală.',
  );
  assert.equal(
    said(extremes['line of choice 7']),
    'Dreapta y = a*x + b. Dreapta y = 2*x - 3; rădăcini: x=1.5.',
  );
  assert.equal(
    said(extremes['series of 3 terms']),
    'Sumele parțiale ale lui 1/(i*i). Sumele parțiale ale primilor 3 termeni; E=1.361111; limita pi*pi/6.',
  );
  assert.equal(
    said(extremes['mean of three']),
    'Numerele citite și media după fiecare. 3 numere citite; Ma=6.',
  );
  assert.equal(
    said(extremes['circle of 2']),
    'Cercul de rază R: aria A și lungimea L. Cercul de rază R=2, aria A=12.566371, lungimea L=12.566371.',
  );
  assert.equal(
    said(extremes['a division by zero']),
    'Ecuația de gradul 1: dreapta y = b*x + c. Dreapta y = 2*x + 1; rădăcini: x≈-0.5. Eroare: Floating Point: Divide by Zero.',
  );
});

test('a line is labelled as it is read', { skip }, () => {
  const legend = (input) => labels(drawOf(input), 'legend-item')[0];
  assert.equal(legend(lines(7, 2, -3)), 'y = 2*x - 3');
  assert.equal(legend(lines(7, -1, 0)), 'y = -x');
  assert.equal(legend(lines(7, 0, 5)), 'y = 5');
  assert.equal(legend(lines(7, 1, 0.5)), 'y = x + 0.5');
});

test('a figure that shows part of a run says so, and keeps its answer', { skip }, () => {
  const input = lines(20, 100000, ...Array.from({ length: 100000 }, (_, k) => k % 7));
  const { contract, events } = runOf(input);
  const tree = Figures.draw(contract, events);
  assert.equal(count(tree, 'number-read'), 2000);
  assert.deepEqual(labels(tree, 'partial-note'), [
    'figura arată primele 2000 din 100000 de numere citite',
  ]);
  const [final] = labels(tree, 'final-mean');
  assert.equal(final, runOf(input).answer);
  // The page keeps at most 100000 events of a run; the values read that it leaves out are
  // counted.
  const kept = events.slice(0, 100000);
  const left = events.slice(100000);
  const omitted = left.filter((e) => e.kind === 'value_read').length;
  const partial = Figures.draw(
    contract,
    kept.concat(left.filter((e) => !['prompt', 'value_read', 'fact'].includes(e.kind))),
    omitted,
  );
  assert.deepEqual(labels(partial, 'partial-note'), [
    'figura arată primele 2000 din 100000 de numere citite',
  ]);
  assert.deepEqual(labels(partial, 'final-mean'), [final]);
  assert.deepEqual(labels(drawOf(extremes['mean of three']), 'partial-note'), []);
});
