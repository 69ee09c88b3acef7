// The frame around every figure: its title, the notes under the title, the legend below the plot
// and the marks of a fault or a failed read, with the SVG element that holds them.
import { el } from './svg.js';
import { COLOURS, TEXT, MARK } from './palette.js';
import { WIDTH, PLOT, X_NAME_Y } from './plot.js';
import { layOut } from './layout.js';
import { names } from '../contract.js';

const FAULT = names('faults', 'integer_divide', 'sqrt_domain');

// The height of a row of the legend.
const ROW = 15;

// The figure of kind `kind` (its data-figure) titled `title`, with the elements `body` of its
// plot, the `legend` rows [label, colour, shape] (shape "dot", "dash" or a line) and the `notes`.
// `summary` says in words what the figure shows, for those who do not see it; `partial` says
// which part of a long run it shows, below the legend. The figure's name for assistive
// technology is its title, the summary, the partial note and the marks.
function frame(kind, title, body, legend, notes, run, { summary, partial } = {}) {
  const marks = run.faults.map((fault) => ['fault-mark', faultMark(fault)]);
  if (run.failed)
    marks.push(['failed-read', 'Citirea a eșuat: figura arată ce s-a citit până atunci']);
  const rows = (legend || []).length;
  let y = X_NAME_Y + 6;
  const below = [];
  (legend || []).forEach(([label, colour, shape]) => {
    y += ROW;
    const x = PLOT.left;
    const mark =
      shape === 'dot'
        ? el('circle', { cx: x + 8, cy: y - 4, r: 4, fill: colour })
        : el('line', {
            x1: x,
            y1: y - 4,
            x2: x + 16,
            y2: y - 4,
            stroke: colour,
            'stroke-width': 3,
            'stroke-dasharray': shape === 'dash' ? '5 3' : 'none',
          });
    below.push(
      el(
        'g',
        { class: 'legend-item' },
        mark,
        el('text', { x: x + 22, y: y, 'font-size': 12 }, label),
      ),
    );
  });
  const legendGroup = rows ? el('g', { class: 'legend' }, below) : null;
  let partialNote = null;
  if (partial) {
    y += ROW;
    partialNote = el(
      'text',
      { class: 'partial-note', x: PLOT.left, y, 'font-size': 12, fill: TEXT.ink },
      partial,
    );
  }
  const markGroups = marks.map(([cls, text]) => {
    y += ROW + 4;
    return el(
      'g',
      { class: cls },
      el('rect', {
        x: 4,
        y: y - 13,
        width: WIDTH - 8,
        height: 18,
        fill: MARK,
        stroke: COLOURS.vermillion,
      }),
      el(
        'text',
        {
          x: WIDTH / 2,
          y: y,
          'text-anchor': 'middle',
          'font-size': 12,
          fill: TEXT.vermillion,
          'font-weight': 'bold',
        },
        text,
      ),
    );
  });
  const height = y + 10;
  const children = [
    el('title', {}, title),
    el('rect', { x: 0, y: 0, width: WIDTH, height, fill: '#FFFFFF' }),
  ];
  children.push(
    el(
      'text',
      {
        class: 'figure-title',
        x: WIDTH / 2,
        y: 18,
        'text-anchor': 'middle',
        'font-size': 14,
        'font-weight': 'bold',
      },
      title,
    ),
  );
  (notes || []).forEach((n, i) =>
    children.push(
      el(
        'text',
        {
          class: 'note',
          x: WIDTH / 2,
          y: 34 + i * 13,
          'text-anchor': 'middle',
          'font-size': 11,
          fill: COLOURS.ink,
        },
        n,
      ),
    ),
  );
  children.push(el('g', { class: 'figure-body' }, body));
  if (legendGroup) children.push(legendGroup);
  if (partialNote) children.push(partialNote);
  children.push(...markGroups);
  const said = [title, summary, partial, ...marks.map(([, text]) => text)].filter(Boolean);
  const svg = el(
    'svg',
    {
      xmlns: 'http://www.w3.org/2000/svg',
      viewBox: `0 0 ${WIDTH} ${height}`,
      role: 'img',
      'aria-label': said.map((t) => t.replace(/[.:]$/, '')).join('. ') + '.',
      class: 'figure',
      'data-figure': kind,
      'font-family': 'sans-serif',
    },
    children,
  );
  return layOut(svg, WIDTH, height);
}

function faultMark(fault) {
  if (fault.fault === FAULT.integer_divide) return 'Eroare: împărțire întreagă imposibilă';
  if (fault.fault === FAULT.sqrt_domain)
    return `Eroare: ${fault.text.trim()} (radical din număr negativ)`;
  return `Eroare: ${fault.text.trim()}`;
}

// A figure that waits for the values it needs, saying which (`what`).
function waiting(kind, title, what, run) {
  const text = el(
    'text',
    {
      class: 'waiting',
      x: WIDTH / 2,
      y: (PLOT.top + PLOT.bottom) / 2,
      'text-anchor': 'middle',
      'font-size': 13,
      fill: COLOURS.ink,
    },
    what,
  );
  return frame(kind, title, [text], [], [], run, { summary: what });
}

export { frame, waiting };
