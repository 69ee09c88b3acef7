// The labels of a figure kept inside it and off one another. Each text's box is estimated from
// its length and size (the page has no layout engine under node, and the figure is the same
// in both): a label that would run over an edge is moved inside; a label that would lie over
// another is moved up or down by a row where there is room; and the labels that only help the
// eye (the ticks' values, the values on bars and points, which the figure's text also gives)
// are left out where they would lie over another label.

// Labels that may be left out.
const SECONDARY = new Set(['tick-label', 'bar-label', 'point-label']);
// How far a label is moved to clear another, as multiples of its height, in the order tried.
const MOVES = [-1, 1, -2, 2];
// The gap kept between labels side by side and from the figure's edges.
const GAP = 1;

// Widths of a character as a fraction of the font size: capitals are wider than the rest in the
// sans-serif faces of browsers (about 0.68 and 0.56 em).
function textWidth(text, size) {
  let em = 0;
  for (const c of text) em += c >= 'A' && c <= 'Z' ? 0.7 : c === ' ' ? 0.3 : 0.58;
  return em * size;
}

function textOf(node) {
  return typeof node === 'string' ? node : node.children.map(textOf).join('');
}

// The box of a text element: {left, right, top, bottom}.
function boxOf(node) {
  const size = Number(node.attrs['font-size'] || 12);
  const width = textWidth(textOf(node), size);
  const x = Number(node.attrs.x);
  const y = Number(node.attrs.y);
  const anchor = node.attrs['text-anchor'] || 'start';
  const left = anchor === 'end' ? x - width : anchor === 'middle' ? x - width / 2 : x;
  return { left, right: left + width, top: y - 0.92 * size, bottom: y + 0.25 * size };
}

function overlap(p, q) {
  return p.left < q.right + GAP && q.left < p.right + GAP && p.top < q.bottom && q.top < p.bottom;
}

// Moves the text `node` by dx, dy.
function shift(node, dx, dy) {
  node.attrs.x = Math.round((Number(node.attrs.x) + dx) * 100) / 100;
  node.attrs.y = Math.round((Number(node.attrs.y) + dy) * 100) / 100;
}

// Lays out the labels of the SVG tree `svg`, `width` by `height`.
function layOut(svg, width, height) {
  const texts = [];
  (function walk(node, parent) {
    if (typeof node === 'string') return;
    if (node.tag === 'text') texts.push({ node, parent });
    node.children.forEach((child) => walk(child, node));
  })(svg, null);
  const secondary = (t) => SECONDARY.has(String(t.node.attrs.class || '').split(' ')[0]);
  const placed = [];
  const inside = (node) => {
    const b = boxOf(node);
    let dx = 0;
    if (b.right > width - GAP) dx = width - GAP - b.right;
    if (b.left + dx < GAP) dx = GAP - b.left;
    let dy = 0;
    if (b.top < GAP) dy = GAP - b.top;
    if (b.bottom + dy > height - GAP) dy = height - GAP - b.bottom;
    if (dx || dy) shift(node, dx, dy);
  };
  const clear = (node) => !placed.some((b) => overlap(boxOf(node), b));
  for (const t of texts.filter((t) => !secondary(t))) {
    inside(t.node);
    if (!clear(t.node)) {
      const row = Number(t.node.attrs['font-size'] || 12) * 1.2;
      for (const move of MOVES) {
        shift(t.node, 0, move * row);
        const b = boxOf(t.node);
        if (b.top >= 0 && b.bottom <= height && clear(t.node)) break;
        shift(t.node, 0, -move * row);
      }
    }
    placed.push(boxOf(t.node));
  }
  for (const t of texts.filter(secondary)) {
    inside(t.node);
    if (clear(t.node)) placed.push(boxOf(t.node));
    else t.parent.children.splice(t.parent.children.indexOf(t.node), 1);
  }
  return svg;
}

export { layOut, textWidth };
