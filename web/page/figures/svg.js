// The SVG tree of a figure: {tag, attrs, children} with strings as text, written out as markup by
// `toMarkup`. Every element that means something has a class (root-mark, root-label, bar-before,
// ...) so that a reader, or a test, can find it with `findAll`.

// An element; children that are null or undefined are left out, arrays are flattened.
function el(tag, attrs, ...children) {
  return {
    tag,
    attrs: attrs || {},
    children: children.flat().filter((c) => c !== null && c !== undefined),
  };
}

const ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };

function escape(s) {
  return String(s).replace(/[&<>"]/g, (ch) => ENTITIES[ch]);
}

function toMarkup(node) {
  if (typeof node === 'string') return escape(node);
  const attrs = Object.entries(node.attrs)
    .map(([k, v]) => ` ${k}="${escape(v)}"`)
    .join('');
  const inner = node.children.map(toMarkup).join('');
  return `<${node.tag}${attrs}>${inner}</${node.tag}>`;
}

// Every element of the tree with the class `cls`, in document order.
function findAll(node, cls) {
  const found = [];
  (function walk(n) {
    if (typeof n === 'string') return;
    if (
      String(n.attrs.class || '')
        .split(' ')
        .includes(cls)
    )
      found.push(n);
    n.children.forEach(walk);
  })(node);
  return found;
}

function textOf(node) {
  return typeof node === 'string' ? node : node.children.map(textOf).join('');
}

// A coordinate as written in the markup: rounded to hundredths, 0 where it is not finite.
function px(v) {
  return Number.isFinite(v) ? Math.round(v * 100) / 100 : 0;
}

// A line through `points`, each [x, y] in the units of the viewBox.
function polyline(points, attrs) {
  return el(
    'polyline',
    Object.assign(
      { fill: 'none', points: points.map(([x, y]) => `${px(x)},${px(y)}`).join(' ') },
      attrs,
    ),
  );
}

// A white outline behind a label keeps it readable over lines.
const HALO = { stroke: '#FFFFFF', 'stroke-width': 3, 'paint-order': 'stroke' };

export { el, toMarkup, findAll, textOf, px, polyline, HALO };
