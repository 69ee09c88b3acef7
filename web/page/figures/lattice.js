// Choice 19: the quarter circle of radius the square root of nr and the pairs written as
// lattice points.
import { el, px, polyline } from './svg.js';
import { COLOURS, TEXT } from './palette.js';
import { plot } from './plot.js';
import { frame, waiting } from './frame.js';
import { counted } from '../texts.js';

// At most this many points are drawn, so that a long run keeps the page quick.
const MAX_POINTS = 2000;
// The grid of whole points is drawn up to this bound, while its points are few enough to see.
const MAX_GRID = 24;
// Up to this many pairs, each point has its label and the figure's text lists them.
const LABELLED = 8;

// What the figure shows of the run: nr as read, the radius, and the pairs (i, j) written, the
// first MAX_POINTS of them, with how many were written in all.
function latticeData(run) {
  const nr = run.reads[0];
  const pairs = [];
  for (let i = 0; i + 1 < run.writes.length && pairs.length < MAX_POINTS; i += 2)
    pairs.push([run.writes[i], run.writes[i + 1]]);
  return {
    nr,
    r: nr.value > 0 ? Math.sqrt(nr.value) : 0,
    pairs,
    written: Math.floor(run.writes.length / 2),
  };
}

const pairText = ([i, j]) => `(${i.text}, ${j.text})`;

// The whole points, the quarter circle and the pairs found, on a square frame a tenth wider than
// the radius.
function latticeMarks({ r, pairs }) {
  const lim = Math.max(r * 1.1, 1);
  const p = plot([0, lim], [0, lim], ['i', 'j'], { square: true });
  const marks = [];
  if (lim <= MAX_GRID) {
    const dots = [];
    for (let i = 0; i <= lim; i++)
      for (let j = 0; j <= lim; j++)
        dots.push(el('circle', { cx: px(p.sx(i)), cy: px(p.sy(j)), r: 1.2, fill: '#999999' }));
    marks.push(el('g', { class: 'lattice-grid' }, dots));
  }
  marks.push(...p.parts);
  if (r > 0) {
    const arc = [];
    for (let s = 0; s <= 90; s++) {
      const t = (s * Math.PI) / 180;
      arc.push([p.sx(r * Math.cos(t)), p.sy(r * Math.sin(t))]);
    }
    marks.push(
      polyline(arc, { class: 'quarter-circle', stroke: COLOURS.blue, 'stroke-width': 2.5 }),
    );
  }
  for (const pair of pairs) {
    const [i, j] = pair;
    const x = p.sx(i.value);
    const y = p.sy(j.value);
    marks.push(
      el('circle', {
        class: 'lattice-point',
        cx: px(x),
        cy: px(y),
        r: 5,
        fill: COLOURS.vermillion,
        stroke: '#FFFFFF',
        'stroke-width': 1.5,
        'data-i': i.text,
        'data-j': j.text,
      }),
    );
    if (pairs.length <= LABELLED)
      marks.push(
        el(
          'text',
          {
            class: 'point-label',
            x: px(x + 7),
            y: px(y - 7),
            'font-size': 11,
            fill: TEXT.vermillion,
          },
          pairText(pair),
        ),
      );
  }
  return marks;
}

function lattice(run) {
  if (!run.reads.length)
    return waiting(
      'lattice',
      'Sferturi de cerc x*x + y*y = n',
      'Figura apare după citirea lui nr',
      run,
    );
  const data = latticeData(run);
  const { nr, pairs, written } = data;
  const notes = [
    pairs.length
      ? `${counted(pairs.length, 'pereche', 'perechi')} i, j cu i*i + j*j = ${nr.text}`
      : `nicio pereche până acum pentru nr=${nr.text}`,
  ];
  const legend = [
    [`raza = radical din ${nr.text}`, COLOURS.blue, 'line'],
    ['perechi găsite (i, j)', COLOURS.vermillion, 'dot'],
  ];
  const listed = pairs.length <= LABELLED ? `: ${pairs.map(pairText).join(', ')}` : '';
  return frame(
    'lattice',
    'Sfertul de cerc i*i + j*j = nr',
    latticeMarks(data),
    legend,
    notes,
    run,
    {
      summary: `Sfertul de cerc de rază radical din ${nr.text}; ${notes[0]}${listed}`,
      partial:
        written > pairs.length
          ? `figura arată primele ${pairs.length} din ${counted(written, 'pereche', 'perechi')}`
          : null,
    },
  );
}

export { lattice };
