// Choices 22 and 23: the list read, as bars, and beside it the list written after sorting.
import { el, px } from './svg.js';
import { range } from './scale.js';
import { COLOURS } from './palette.js';
import { plot } from './plot.js';
import { frame, waiting } from './frame.js';
import { counted } from '../texts.js';
import { names } from '../contract.js';

const KIND = names('event_kinds', 'prompt', 'number_written');

// The array of the exercise holds 100 numbers.
const MAX_BARS = 100;
// Up to this many bars in a panel, each has its value above or below it.
const LABELLED = 12;

// What the figure shows of the run: the n numbers read after n, and the numbers written after
// the last prompt, which are the sorted list (the indexes come before it).
function barsData(run) {
  const n = Math.max(0, Math.min(MAX_BARS, run.reads[0].value));
  let lastPrompt = -1;
  run.order.forEach((e, i) => {
    if (e.kind === KIND.prompt) lastPrompt = i;
  });
  return {
    n,
    before: run.reads.slice(1, 1 + n).map((r) => r.value),
    after: run.order
      .slice(lastPrompt + 1)
      .filter((e) => e.kind === KIND.number_written && n > 0)
      .map((e) => e.value)
      .slice(0, MAX_BARS),
  };
}

// The two lists as bars in two panels on one value axis, n places wide each.
function barsMarks({ n, before, after }) {
  const p = plot(null, range(before.concat(after, [0]), 0.1), ['', 'valoare'], {
    bars: ['înainte', 'după sortare'],
  });
  const count = Math.max(n, 1);
  const zero = p.sy(0);
  const marks = [...p.parts];
  const lists = [
    [before, 'bar-before', COLOURS.sky],
    [after, 'bar-after', COLOURS.orange],
  ];
  lists.forEach(([values, cls, colour], k) => {
    const { left, width } = p.panels[k];
    const w = width / count;
    values.forEach((v, i) => {
      const top = Math.min(p.sy(v), zero);
      const height = Math.max(Math.abs(p.sy(v) - zero), 1);
      marks.push(
        el('rect', {
          class: cls,
          x: px(left + i * w + w * 0.12),
          y: px(top),
          width: px(Math.max(w * 0.76, 1)),
          height: px(height),
          fill: colour,
          stroke: COLOURS.ink,
          'stroke-width': 0.5,
          'data-value': String(v),
        }),
      );
      if (count <= LABELLED)
        marks.push(
          el(
            'text',
            {
              class: 'bar-label',
              x: px(left + i * w + w / 2),
              y: px(v >= 0 ? top - 3 : top + height + 11),
              'text-anchor': 'middle',
              'font-size': 10,
            },
            String(v),
          ),
        );
    });
  });
  return marks;
}

function bars(run) {
  const title = 'Șirul înainte și după sortare';
  if (!run.reads.length) return waiting('bars', title, 'Figura apare după citirea lui n', run);
  const data = barsData(run);
  const { before, after } = data;
  const legend = [
    ['numerele citite', COLOURS.sky, 'line'],
    ['numerele scrise după sortare', COLOURS.orange, 'line'],
  ];
  const list = (values) =>
    values.length <= LABELLED
      ? values.join(', ')
      : `${counted(values.length, 'număr', 'numere')}, de la ${values[0]}`;
  const summary = [`Șirul citit: ${before.length ? list(before) : 'niciun număr'}`];
  if (after.length) summary.push(`după sortare: ${list(after)}`);
  return frame('bars', title, barsMarks(data), legend, [], run, { summary: summary.join('; ') });
}

export { bars };
