'use strict';
// The contrast of two colours after WCAG 2, for the page's tests: colours as "#RRGGBB" or as a
// browser computes them, "rgb(r, g, b)" or "rgba(r, g, b, a)".

// The channels of a colour, each from 0 to 1, and its alpha.
function channels(colour) {
  if (colour.startsWith('#')) {
    return { rgb: [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16) / 255), alpha: 1 };
  }
  const m = /^rgba?\(([\d.]+),\s*([\d.]+),\s*([\d.]+)(?:,\s*([\d.]+))?\)$/.exec(colour);
  if (!m) throw new Error(`not a colour: ${colour}`);
  return {
    rgb: [m[1], m[2], m[3]].map((v) => Number(v) / 255),
    alpha: m[4] === undefined ? 1 : Number(m[4]),
  };
}

const linear = (c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);

function luminance(colour) {
  const [r, g, b] = channels(colour).rgb.map(linear);
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(p, q) {
  const [hi, lo] = [luminance(p), luminance(q)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// `colour` laid over the opaque `under`, as "rgb(r, g, b)".
function over(colour, under) {
  const top = channels(colour);
  const bottom = channels(under).rgb;
  const mixed = top.rgb.map((c, i) =>
    Math.round((c * top.alpha + bottom[i] * (1 - top.alpha)) * 255),
  );
  return `rgb(${mixed.join(', ')})`;
}

module.exports = { channels, linear, luminance, contrast, over };
