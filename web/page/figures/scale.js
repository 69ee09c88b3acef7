// The numbers on a figure's axes: the range of the values shown, its ticks and their texts.

// A short text for a tick or a computed value: at most six significant digits, no trailing
// zeros, scientific notation for very large or very small magnitudes.
function short(v) {
  if (v === 0 || Object.is(v, -0)) return '0';
  const a = Math.abs(v);
  if (a >= 1e6 || a < 1e-4) {
    const [m, e] = v.toExponential(3).split('e');
    return `${m.replace(/\.?0+$/, '')}e${e}`;
  }
  return String(Number(v.toPrecision(6)));
}

// Tick values from lo to hi at a step of 1, 2 or 5 times a power of ten, about `count` of them.
function ticks(lo, hi, count) {
  const raw = (hi - lo) / count;
  const power = Math.pow(10, Math.floor(Math.log10(raw)));
  const mantissa = raw / power;
  const step = (mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10) * power;
  const out = [];
  for (let t = Math.ceil(lo / step) * step; t <= hi + step * 1e-9 && out.length < 50; t += step) {
    out.push(Math.abs(t) < step * 1e-9 ? 0 : t);
  }
  return out;
}

// A range that is never empty and has a little room at both ends (`pad` of its width, 0.08 by
// default).
function range(values, pad) {
  // A loop, not Math.min(...values): a long series would overflow the call stack.
  let lo = Infinity;
  let hi = -Infinity;
  for (const v of values) {
    if (!Number.isFinite(v)) continue;
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  if (lo > hi) [lo, hi] = [-1, 1];
  if (hi - lo < 1e-300 || !Number.isFinite(hi - lo)) {
    const w = Math.abs(lo) > 0 && Number.isFinite(lo) ? Math.abs(lo) * 0.5 : 1;
    lo -= w;
    hi += w;
  }
  const margin = (hi - lo) * (pad === undefined ? 0.08 : pad);
  return [lo - margin, hi + margin];
}

export { short, ticks, range };
