// The figures drawn from the events of a run: for each kind of figure, a dialogue as the console
// reports it, and the elements and labels that the figure must hold; then how a figure grows
// while the run goes on and how it shows a fault or a failed read.
import test from 'node:test';
import assert from 'node:assert/strict';

import * as Figures from '../../web/page/figures/index.js';
import FigureEvents from './figure_events.cjs';
import Contrast from './contrast.cjs';

const {
  prompt,
  readInt16,
  readInt32,
  readSingle,
  writeSingle,
  failed,
  fault,
  run,
  listRun,
  extremes,
} = FigureEvents;

const labels = (tree, cls) => Figures.findAll(tree, cls).map(Figures.textOf);
const count = (tree, cls) => Figures.findAll(tree, cls).length;

// ---- one dialogue per kind of figure ----

const dialogues = [
  {
    name: 'choice 6, two roots written as the console wrote them',
    events: run(
      6,
      prompt('a='),
      readSingle(1),
      prompt('b='),
      readSingle(-3),
      prompt('c='),
      readSingle(2),
      writeSingle(1, 'x1='),
      writeSingle(2, 'x2='),
    ),
    figure: 'parabola',
    expect: { 'root-mark': 2, 'parabola-graph': 1 },
    labels: { 'root-label': ['x1=1', 'x2=2'] },
  },
  {
    name: 'choice 6, a double root',
    events: run(
      6,
      prompt('a='),
      readSingle(1),
      prompt('b='),
      readSingle(2),
      prompt('c='),
      readSingle(1),
      writeSingle(-1, 'x1=x2'),
    ),
    figure: 'parabola',
    labels: { 'root-label': ['x1=x2=-1'] },
  },
  {
    name: 'choice 6, no real root: the parabola clear of the axis',
    events: run(
      6,
      prompt('a='),
      readSingle(1),
      prompt('b='),
      readSingle(0),
      prompt('c='),
      readSingle(2),
    ),
    figure: 'parabola',
    expect: { 'root-mark': 0, 'parabola-graph': 1 },
    notes: ['Parabola nu taie axa: nicio rădăcină reală'],
  },
  {
    name: 'choice 6 of the first degree: the line and its root',
    events: run(
      6,
      prompt('a='),
      readSingle(0),
      prompt('b='),
      readSingle(2),
      prompt('c='),
      readSingle(-4),
      writeSingle(2, 'x='),
    ),
    figure: 'line',
    expect: { 'line-graph': 1, 'root-mark': 1 },
    labels: { 'root-label': ['x=2'] },
  },
  {
    name: 'choice 7, the line and the root written',
    events: run(
      7,
      prompt('a='),
      readSingle(2),
      prompt('b='),
      readSingle(-3),
      writeSingle(1.5, 'x='),
    ),
    figure: 'line',
    labels: { 'root-label': ['x=1.5'] },
  },
  {
    name: 'choice 7 with a zero slope: no root',
    events: run(7, prompt('a='), readSingle(0), prompt('b='), readSingle(5)),
    figure: 'line',
    expect: { 'root-mark': 0 },
    notes: ['Dreapta nu taie axa: nicio rădăcină'],
  },
  {
    name: 'choice 4, roots worked out by the figure from the 16-bit coefficients',
    events: run(
      4,
      prompt('a='),
      readInt16(2),
      prompt('b='),
      readInt16(-3),
      prompt('c='),
      readInt16(-5),
    ),
    figure: 'parabola',
    labels: { 'root-label': ['x1≈-1', 'x2≈2.5'] },
  },
  {
    name: 'choice 17, one double root worked out',
    events: run(
      17,
      prompt('a='),
      readSingle(1),
      prompt('b='),
      readSingle(2),
      prompt('c='),
      readSingle(1),
    ),
    figure: 'parabola',
    labels: { 'root-label': ['x1=x2≈-1'] },
  },
  {
    name: 'choice 1, sides that close: the triangle',
    events: run(
      1,
      prompt('a='),
      readInt32(3),
      prompt('b='),
      readInt32(4),
      prompt('c='),
      readInt32(5),
    ),
    figure: 'triangle',
    expect: { triangle: 1, side: 3 },
    labels: { 'side-label': ['a=3', 'b=4', 'c=5'] },
  },
  {
    name: 'choice 1, sides that do not close: the segments end to end',
    events: run(
      1,
      prompt('a='),
      readInt32(1),
      prompt('b='),
      readInt32(2),
      prompt('c='),
      readInt32(10),
    ),
    figure: 'segments',
    expect: { triangle: 0, segment: 3 },
    notes: ['b=2 + a=1 <= c=10: nu se închid'],
  },
  {
    name: 'choice 1, a side of 0',
    events: run(
      1,
      prompt('a='),
      readInt32(0),
      prompt('b='),
      readInt32(2),
      prompt('c='),
      readInt32(2),
    ),
    figure: 'segments',
    expect: { segment: 2 },
    notes: ['a=0: latura nu este pozitivă, segmentele nu se închid'],
  },
  {
    name: 'choice 5, the circle with A and L as written',
    events: run(
      5,
      prompt('DATI RAZA='),
      readSingle(2),
      writeSingle(12.566371, 'A=', '12.566371'),
      writeSingle(12.566371, 'L=', '12.566371'),
    ),
    figure: 'circle',
    expect: { circle: 1, radius: 1 },
    labels: { 'radius-label': ['R=2'], area: ['A=12.566371'], length: ['L=12.566371'] },
  },
  {
    name: 'choice 19, the quarter circle and the pairs found',
    events: run(
      19,
      prompt('nr='),
      readSingle(25),
      writeSingle(3, 'i='),
      writeSingle(4, ' j='),
      writeSingle(4, 'i='),
      writeSingle(3, ' j='),
    ),
    figure: 'lattice',
    expect: { 'quarter-circle': 1, 'lattice-point': 2 },
    labels: { 'point-label': ['(3, 4)', '(4, 3)'] },
  },
  {
    name: 'choice 22, the list before and after sorting',
    events: listRun(22, [5, -3, 8], [-3, 5, 8]),
    figure: 'bars',
    expect: { 'bar-before': 3, 'bar-after': 3 },
    values: { 'bar-before': ['5', '-3', '8'], 'bar-after': ['-3', '5', '8'] },
  },
  {
    name: 'choice 23, the indexes inside the prompts are not taken for the list',
    events: listRun(23, [2, 1, 0, 4], [0, 1, 2, 4]),
    figure: 'bars',
    values: { 'bar-before': ['2', '1', '0', '4'], 'bar-after': ['0', '1', '2', '4'] },
  },
  {
    name: 'choice 11, partial sums and the final E',
    events: run(11, prompt('n='), readSingle(3), writeSingle(1.361111, 'E=', '1.361111')),
    figure: 'series',
    expect: { 'partial-sum': 3, 'final-e': 1, limit: 1 },
    labels: { 'final-e-label': ['E=1.361111'] },
  },
  {
    name: 'choice 13, partial sums and the final E',
    events: run(13, prompt('n='), readSingle(2), writeSingle(0.3333333, 'E=', '0.333333')),
    figure: 'series',
    expect: { 'partial-sum': 2, 'final-e': 1, limit: 0 },
    labels: { 'final-e-label': ['E=0.333333'] },
  },
  {
    name: 'choice 20, the numbers read and the running mean',
    events: run(
      20,
      prompt('n='),
      readSingle(3),
      prompt('a='),
      readSingle(4),
      prompt('a='),
      readSingle(-2),
      prompt('a='),
      readSingle(8),
      writeSingle(6, 'Ma='),
    ),
    figure: 'mean',
    expect: { 'number-read': 3, 'running-mean': 1 },
    labels: { 'final-mean': ['Ma=6'] },
  },
];

test('each kind of figure holds its elements and labels', async (t) => {
  for (const d of dialogues) {
    await t.test(d.name, () => {
      const tree = Figures.draw(d.events);
      assert.ok(tree, 'a figure');
      assert.equal(tree.attrs['data-figure'], d.figure);
      for (const [cls, n] of Object.entries(d.expect || {})) assert.equal(count(tree, cls), n, cls);
      for (const [cls, texts] of Object.entries(d.labels || {}))
        assert.deepEqual(labels(tree, cls), texts, cls);
      for (const [cls, vs] of Object.entries(d.values || {})) {
        assert.deepEqual(
          Figures.findAll(tree, cls).map((e) => e.attrs['data-value']),
          vs,
          cls,
        );
      }
      if (d.notes) assert.deepEqual(labels(tree, 'note'), d.notes);
      assert.equal(count(tree, 'fault-mark') + count(tree, 'failed-read'), 0, 'no fault marked');
      // The markup is well formed enough for a browser: every element closed, the text escaped.
      const markup = Figures.toMarkup(tree);
      assert.match(markup, /^<svg [^>]*viewBox="0 0 400 \d+"/);
      assert.doesNotMatch(markup, /NaN|undefined|Infinity/);
    });
  }
});

// Every tree the figures draw, with the elements that carry numbers, is free of NaN; a list of
// 100 numbers and huge coefficients draw as well.
test('extreme inputs draw finite figures', () => {
  const hundred = Array.from({ length: 100 }, (_, i) => ((i * 7919) % 32768) - 16384);
  const cases = [
    listRun(
      22,
      hundred,
      hundred.slice().sort((p, q) => p - q),
    ),
    run(
      6,
      readSingle(3.4e38),
      readSingle(1),
      readSingle(-3.4e38),
      writeSingle(-1, 'x1='),
      writeSingle(1, 'x2='),
    ),
    run(6, readSingle(1e-30), readSingle(0), readSingle(0), writeSingle(0, 'x1=x2')),
    run(5, readSingle(0)),
    run(19, readSingle(-4)),
    run(11, readSingle(16777216), writeSingle(1.644725, 'E=', '1.644725')),
    // Choice 13 changes its sum for millions of terms: the figure works out the first 200000.
    run(13, readSingle(16777215), writeSingle(13.40369, 'E=', '13.40369')),
    run(1, readInt32(2147483647), readInt32(2147483647), readInt32(1)),
  ];
  for (const events of cases) {
    const markup = Figures.toMarkup(Figures.draw(events));
    assert.doesNotMatch(markup, /NaN|undefined|Infinity/, markup.slice(0, 200));
  }
});

// A long series says how much of it the figure shows: up to where the sum stops changing, or the
// first 200000 terms of one that goes on changing.
test('a long series says how much of it is drawn', () => {
  const notes = (choice, n) =>
    labels(Figures.draw(run(choice, readSingle(n), writeSingle(1, 'E='))), 'note');
  assert.deepEqual(notes(11, 1e8), ['primii 4097 de termeni: de aici E nu se mai schimbă']);
  assert.deepEqual(notes(13, 16777215), ['figura arată primii 200000 de termeni']);
  assert.deepEqual(notes(11, 50), []);
});

test('the figure grows with the run', () => {
  const all = run(
    6,
    prompt('a='),
    readSingle(1),
    prompt('b='),
    readSingle(-3),
    prompt('c='),
    readSingle(2),
    writeSingle(1, 'x1='),
    writeSingle(2, 'x2='),
  );
  // Before the choice there is nothing to draw.
  assert.equal(Figures.draw(all.slice(0, 1)), null);
  // With only a and b the figure waits for c.
  assert.equal(count(Figures.draw(all.slice(0, 6)), 'waiting'), 1);
  // With c the parabola; its roots appear one by one as the console writes them.
  assert.equal(count(Figures.draw(all.slice(0, 8)), 'root-mark'), 0);
  assert.deepEqual(labels(Figures.draw(all.slice(0, 9)), 'root-label'), ['x1=1']);
  assert.deepEqual(labels(Figures.draw(all), 'root-label'), ['x1=1', 'x2=2']);

  const list = listRun(22, [4, 2], [2, 4]);
  // After the first number only one bar stands before sorting and none after.
  const early = Figures.draw(list.slice(0, 7));
  assert.equal(count(early, 'bar-before'), 1);
  assert.equal(count(early, 'bar-after'), 0);
});

test('a fault is marked on what the figure had', async (t) => {
  const cases = [
    {
      name: 'division by zero in choice 17',
      events: run(
        17,
        prompt('a='),
        readSingle(0),
        prompt('b='),
        readSingle(2),
        prompt('c='),
        readSingle(1),
        fault('real', 'Floating Point: Divide by Zero'),
      ),
      figure: 'line',
      mark: 'Eroare: Floating Point: Divide by Zero',
    },
    {
      name: 'integer divide fault in choice 4',
      events: run(
        4,
        prompt('a='),
        readInt16(0),
        prompt('b='),
        readInt16(1),
        prompt('c='),
        readInt16(1),
        fault('integer_divide', ''),
      ),
      figure: 'line',
      mark: 'Eroare: împărțire întreagă imposibilă',
    },
    {
      name: 'square root domain error, then the invalid operation, in choice 1',
      events: run(
        1,
        prompt('a='),
        readInt32(1),
        prompt('b='),
        readInt32(-2),
        prompt('c='),
        readInt32(4),
        fault('sqrt_domain', 'sqrt: DOMAIN error\n'),
        fault('real', 'Floating Point: Invalid'),
      ),
      figure: 'segments',
      mark: 'Eroare: sqrt: DOMAIN error (radical din număr negativ)',
      second: 'Eroare: Floating Point: Invalid',
    },
    {
      name: 'overflow of the root in choice 7: the line, and no verdict on its root',
      events: run(
        7,
        prompt('a='),
        readSingle(0.1),
        prompt('b='),
        readSingle(3.4e38),
        fault('real', 'Floating Point: Overflow'),
      ),
      figure: 'line',
      mark: 'Eroare: Floating Point: Overflow',
      notes: [],
    },
    {
      name: 'overflow of the area in choice 5',
      events: run(
        5,
        prompt('DATI RAZA='),
        readSingle(1e30),
        fault('real', 'Floating Point: Overflow'),
      ),
      figure: 'circle',
      mark: 'Eroare: Floating Point: Overflow',
    },
  ];
  for (const c of cases) {
    await t.test(c.name, () => {
      const tree = Figures.draw(c.events);
      assert.equal(tree.attrs['data-figure'], c.figure);
      const marks = labels(tree, 'fault-mark');
      assert.equal(marks[0], c.mark);
      if (c.second) assert.equal(marks[1], c.second);
      if (c.notes) assert.deepEqual(labels(tree, 'note'), c.notes);
    });
  }
});

test('a failed read is marked and the figure keeps what was read', () => {
  const tree = Figures.draw(
    run(
      20,
      prompt('n='),
      readSingle(4),
      prompt('a='),
      readSingle(3),
      prompt('a='),
      failed,
      prompt('a='),
      prompt('a='),
      writeSingle(3, 'Ma='),
    ),
  );
  assert.equal(count(tree, 'number-read'), 1);
  assert.deepEqual(labels(tree, 'failed-read'), [
    'Citirea a eșuat: figura arată ce s-a citit până atunci',
  ]);
  assert.deepEqual(labels(tree, 'final-mean'), ['Ma=3']);

  // A failed read before the coefficients are complete: the figure waits, marked.
  const waiting = Figures.draw(
    run(6, prompt('a='), readSingle(1), prompt('b='), failed, prompt('c=')),
  );
  assert.equal(count(waiting, 'waiting'), 1);
  assert.equal(count(waiting, 'failed-read'), 1);

  // A failed choice: no figure at all.
  assert.equal(Figures.draw([prompt('Ce doriti?='), failed]), null);
});

test('choices without a figure draw none', () => {
  for (const choice of [2, 3, 8, 9, 10, 12, 14, 15, 16, 18, 21, 24, 25, 0, 26]) {
    assert.equal(Figures.draw(run(choice, prompt('a='), readSingle(1))), null, `choice ${choice}`);
  }
});

test('text in labels is escaped in the markup', () => {
  const tree = Figures.draw(run(5, readSingle(1, '1'), writeSingle(3, 'A=', '<3&"')));
  assert.match(Figures.toMarkup(tree), /A=&lt;3&amp;&quot;/);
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
  for (const [name, events] of Object.entries(extremes)) {
    await t.test(name, () => {
      for (const { text, fill, behind } of coloured(Figures.draw(events))) {
        assert.ok(
          contrast(fill, behind) >= 4.5,
          `${text}: ${fill} on ${behind}, ${contrast(fill, behind).toFixed(2)}:1`,
        );
      }
    });
  }
});

test('the colours of the texts of one figure stay apart for each colour vision deficiency', async (t) => {
  for (const [name, events] of Object.entries(extremes)) {
    await t.test(name, () => {
      const colours = [
        ...new Set(coloured(Figures.draw(events)).map((c) => c.fill.toUpperCase())),
      ].filter((c) => c !== '#000000' && c !== '#222222');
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

test('each figure says in words what it shows', () => {
  const said = (events) => Figures.draw(events).attrs['aria-label'];
  assert.equal(
    said(extremes['triangle 3, 4, 5']),
    'Triunghiul cu laturile a, b, c (la scară). Laturile a=3, b=4, c=5 se închid într-un triunghi.',
  );
  assert.equal(
    said(run(1, readInt32(1), readInt32(2), readInt32(10))),
    'Segmentele a, b, c cap la cap. Segmentele a=1, b=2, c=10: b=2 + a=1 <= c=10: nu se închid.',
  );
  assert.equal(
    said(extremes['parabola with two roots']),
    'Parabola y = a*x*x + b*x + c. Parabola cu a=1, b=-3, c=2; rădăcini: x1=1, x2=2.',
  );
  assert.equal(
    said(run(6, readSingle(1), readSingle(0), readSingle(2))),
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

test('a line is labelled as it is read', () => {
  const legend = (events) => labels(Figures.draw(events), 'legend-item')[0];
  assert.equal(legend(run(7, readSingle(2), readSingle(-3))), 'y = 2*x - 3');
  assert.equal(legend(run(7, readSingle(-1), readSingle(0))), 'y = -x');
  assert.equal(legend(run(7, readSingle(0), readSingle(5))), 'y = 5');
  assert.equal(legend(run(7, readSingle(1), readSingle(0.5))), 'y = x + 0.5');
});

test('a figure that shows part of a run says so, and keeps its answer', () => {
  const many = run(
    20,
    readSingle(100000),
    ...Array.from({ length: 100000 }, (_, k) => readSingle(k % 7)),
    writeSingle(3, 'Ma='),
  );
  const tree = Figures.draw(many);
  assert.equal(count(tree, 'number-read'), 2000);
  assert.deepEqual(labels(tree, 'partial-note'), [
    'figura arată primele 2000 din 100000 de numere citite',
  ]);
  assert.deepEqual(labels(tree, 'final-mean'), ['Ma=3']);
  // The page keeps at most 100000 events of a run; the reads it leaves out are counted.
  const kept = many.slice(0, 50002).concat(many.slice(-1));
  const partial = Figures.draw(kept, 50001);
  assert.deepEqual(labels(partial, 'partial-note'), [
    'figura arată primele 2000 din 100000 de numere citite',
  ]);
  assert.deepEqual(labels(partial, 'final-mean'), ['Ma=3']);
  assert.deepEqual(labels(Figures.draw(extremes['mean of three']), 'partial-note'), []);
});
