// The figure beside the console: a pure function of the events of a run (the prompts, the values
// as the variables received them, the numbers as written, the failed read and the faults) to an
// SVG tree. The figure never changes the run; it only draws what the run read and wrote, and what
// follows from that (a parabola from its coefficients, partial sums from the count of terms).
//
// An event is {kind, type, value, bits, text, fault}: kind is "prompt", "read", "failed", "write"
// or "fault"; type is "int16", "int32" or "single"; a single real comes as `bits` (its binary32
// encoding) or as `value`; text is the prompt, the number as the console writes it, or the
// report; before is the literal written in front of a number on its row (such as "x1="); fault
// is "real", "sqrt_domain" or "integer_divide".
//
// The tree is {tag, attrs, children} with strings as text; `toMarkup` writes it as SVG. Every
// element that means something has a class (root-mark, root-label, bar-before, ...) so that a
// reader, or a test, can find it.
(function (root, factory) {
  const api = factory();
  if (typeof module === "object" && module.exports) module.exports = api;
  else root.Figures = api;
})(typeof self !== "undefined" ? self : this, function () {
  "use strict";

  // The drawing area, in the units of the viewBox; the SVG scales to its panel.
  // The height grows with the rows of the legend and the marks of a fault below the plot.
  const W = 400;
  const PLOT = { left: 56, right: 388, top: 44, bottom: 262 };
  const X_NAME_Y = PLOT.bottom + 32;
  const ROW = 15;

  // Colours told apart also by readers with a colour vision deficiency (the Okabe-Ito set);
  // each series also differs in its marker or dash.
  const C = {
    blue: "#0072B2",
    orange: "#E69F00",
    vermillion: "#D55E00",
    green: "#009E73",
    sky: "#56B4E9",
    purple: "#CC79A7",
    ink: "#222222",
    grid: "#DDDDDD",
  };

  // Bounds on what one figure draws, so a long run keeps the page quick.
  const MAX_POINTS = 2000;
  const MAX_SERIES_TERMS = 200000;
  const MAX_BARS = 100;

  // ---- the tree ----

  function el(tag, attrs, ...children) {
    return { tag, attrs: attrs || {}, children: children.flat().filter((c) => c !== null && c !== undefined) };
  }

  function escape(s) {
    return String(s).replace(/[&<>"]/g, (ch) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[ch]);
  }

  function toMarkup(node) {
    if (typeof node === "string") return escape(node);
    const attrs = Object.entries(node.attrs)
      .map(([k, v]) => ` ${k}="${escape(v)}"`)
      .join("");
    const inner = node.children.map(toMarkup).join("");
    return `<${node.tag}${attrs}>${inner}</${node.tag}>`;
  }

  // Every element of the tree with the class `cls`, in document order.
  function findAll(node, cls) {
    const found = [];
    (function walk(n) {
      if (typeof n === "string") return;
      if (String(n.attrs.class || "").split(" ").includes(cls)) found.push(n);
      n.children.forEach(walk);
    })(node);
    return found;
  }

  function textOf(node) {
    return typeof node === "string" ? node : node.children.map(textOf).join("");
  }

  // ---- events ----

  function singleFromBits(bits) {
    const buf = new DataView(new ArrayBuffer(4));
    buf.setUint32(0, bits >>> 0);
    return buf.getFloat32(0);
  }

  function valueOf(e) {
    if (e.type === "single" && e.bits !== undefined) return singleFromBits(e.bits);
    return Number(e.value);
  }

  // What the figure needs of a run: the choice and, after it, the values read, the numbers
  // written, the prompts, the failed read and the fault, each in order.
  function summarize(events) {
    const run = { choice: null, reads: [], writes: [], prompts: [], failed: false, faults: [], order: [] };
    let seenChoice = false;
    for (const e of events) {
      if (!seenChoice) {
        if (e.kind === "read") {
          run.choice = valueOf(e);
          seenChoice = true;
        } else if (e.kind === "failed") {
          run.failed = true;
          seenChoice = true;
        }
        continue;
      }
      const item = { kind: e.kind, value: e.kind === "read" || e.kind === "write" ? valueOf(e) : undefined, text: e.text || "", before: e.before || "", fault: e.fault };
      run.order.push(item);
      if (e.kind === "read") run.reads.push(item);
      else if (e.kind === "write") run.writes.push(item);
      else if (e.kind === "prompt") run.prompts.push(item);
      else if (e.kind === "failed") run.failed = true;
      else if (e.kind === "fault") run.faults.push(item);
    }
    return run;
  }

  // ---- numbers on the axes ----

  // A short text for a tick or a computed value: at most six significant digits, no trailing
  // zeros, scientific notation for very large or very small magnitudes.
  function short(v) {
    if (v === 0 || Object.is(v, -0)) return "0";
    const a = Math.abs(v);
    if (a >= 1e6 || a < 1e-4) {
      const [m, e] = v.toExponential(3).split("e");
      return `${m.replace(/\.?0+$/, "")}e${e}`;
    }
    return String(Number(v.toPrecision(6)));
  }

  // Tick values from lo to hi at a step of 1, 2 or 5 times a power of ten.
  function ticks(lo, hi, count) {
    const raw = (hi - lo) / count;
    const p = Math.pow(10, Math.floor(Math.log10(raw)));
    const m = raw / p;
    const step = (m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10) * p;
    const out = [];
    for (let t = Math.ceil(lo / step) * step; t <= hi + step * 1e-9 && out.length < 50; t += step) {
      out.push(Math.abs(t) < step * 1e-9 ? 0 : t);
    }
    return out;
  }

  // A range that is never empty and has a little room at both ends.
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
    const m = (hi - lo) * (pad === undefined ? 0.08 : pad);
    return [lo - m, hi + m];
  }

  // A plot: maps values to the drawing area and draws the axes, their ticks and their names.
  function plot(xr, yr, names, opts) {
    const o = opts || {};
    const [x0, x1] = xr;
    const [y0, y1] = yr;
    const sx = (x) => PLOT.left + ((x - x0) / (x1 - x0)) * (PLOT.right - PLOT.left);
    const sy = (y) => PLOT.bottom - ((y - y0) / (y1 - y0)) * (PLOT.bottom - PLOT.top);
    const clampY = (y) => Math.max(PLOT.top - 30, Math.min(PLOT.bottom + 30, y));
    const parts = [];
    // The axes cross at 0 where 0 is in view, else they run along the edges.
    const ax = y0 <= 0 && 0 <= y1 ? sy(0) : PLOT.bottom;
    const ay = x0 <= 0 && 0 <= x1 && !o.yAxisAtLeft ? sx(0) : PLOT.left;
    const grid = [];
    const tickMarks = [];
    for (const t of ticks(x0, x1, 5)) {
      const x = sx(t);
      grid.push(el("line", { x1: f(x), y1: PLOT.top, x2: f(x), y2: PLOT.bottom, stroke: C.grid }));
      tickMarks.push(el("line", { class: "tick", x1: f(x), y1: f(ax), x2: f(x), y2: f(ax + 4), stroke: C.ink }));
      tickMarks.push(el("text", { class: "tick-label", x: f(x), y: f(Math.min(ax + 16, PLOT.bottom + 16)), "text-anchor": "middle", "font-size": 11 }, short(t)));
    }
    for (const t of ticks(y0, y1, 5)) {
      const y = sy(t);
      grid.push(el("line", { x1: PLOT.left, y1: f(y), x2: PLOT.right, y2: f(y), stroke: C.grid }));
      tickMarks.push(el("line", { class: "tick", x1: f(ay - 4), y1: f(y), x2: f(ay), y2: f(y), stroke: C.ink }));
      tickMarks.push(el("text", { class: "tick-label", x: f(ay - 6), y: f(y + 4), "text-anchor": "end", "font-size": 11 }, short(t)));
    }
    parts.push(el("g", { class: "grid" }, grid));
    parts.push(
      el(
        "g",
        { class: "axes", stroke: C.ink },
        el("line", { class: "axis axis-x", x1: PLOT.left, y1: f(ax), x2: PLOT.right, y2: f(ax) }),
        el("line", { class: "axis axis-y", x1: f(ay), y1: PLOT.top, x2: f(ay), y2: PLOT.bottom }),
      ),
    );
    parts.push(el("g", { class: "ticks" }, tickMarks));
    // The name of the x axis at its right end, or below the ticks when the axis is the bottom edge.
    const nameY = ax < PLOT.bottom - 1 ? ax - 6 : X_NAME_Y;
    parts.push(el("text", Object.assign({ class: "axis-name", x: PLOT.right, y: f(nameY), "text-anchor": "end", "font-size": 12 }, HALO), names[0]));
    parts.push(el("text", { class: "axis-name", x: 8, y: PLOT.top - 10, "font-size": 12 }, names[1]));
    return { sx, sy, clampY, parts };
  }

  // A white outline behind a label keeps it readable over lines.
  const HALO = { stroke: "#FFFFFF", "stroke-width": 3, "paint-order": "stroke" };

  function f(v) {
    return Number.isFinite(v) ? Math.round(v * 100) / 100 : 0;
  }

  function polyline(points, attrs) {
    return el("polyline", Object.assign({ fill: "none", points: points.map(([x, y]) => `${f(x)},${f(y)}`).join(" ") }, attrs));
  }

  // ---- the frame: title, legend, notes, and the mark of a fault or a failed read ----

  function frame(kind, title, body, legend, notes, run) {
    const marks = run.faults.map((fault) => ["fault-mark", faultMark(fault)]);
    if (run.failed) marks.push(["failed-read", "Citirea a esuat: figura arata ce s-a citit pana atunci"]);
    const rows = (legend || []).length;
    let y = X_NAME_Y + 6;
    const below = [];
    (legend || []).forEach(([label, colour, shape]) => {
      y += ROW;
      const x = PLOT.left;
      const mark =
        shape === "dot"
          ? el("circle", { cx: x + 8, cy: y - 4, r: 4, fill: colour })
          : el("line", { x1: x, y1: y - 4, x2: x + 16, y2: y - 4, stroke: colour, "stroke-width": 3, "stroke-dasharray": shape === "dash" ? "5 3" : "none" });
      below.push(el("g", { class: "legend-item" }, mark, el("text", { x: x + 22, y: y, "font-size": 12 }, label)));
    });
    const legendGroup = rows ? el("g", { class: "legend" }, below) : null;
    const markGroups = marks.map(([cls, text]) => {
      y += ROW + 4;
      return el(
        "g",
        { class: cls },
        el("rect", { x: 4, y: y - 13, width: W - 8, height: 18, fill: "#FFF3E0", stroke: C.vermillion }),
        el("text", { x: W / 2, y: y, "text-anchor": "middle", "font-size": 12, fill: C.vermillion, "font-weight": "bold" }, text),
      );
    });
    const H = y + 10;
    const children = [el("title", {}, title), el("rect", { x: 0, y: 0, width: W, height: H, fill: "#FFFFFF" })];
    children.push(el("text", { class: "figure-title", x: W / 2, y: 18, "text-anchor": "middle", "font-size": 14, "font-weight": "bold" }, title));
    (notes || []).forEach((n, i) => children.push(el("text", { class: "note", x: W / 2, y: 34 + i * 13, "text-anchor": "middle", "font-size": 11, fill: C.ink }, n)));
    children.push(el("g", { class: "figure-body" }, body));
    if (legendGroup) children.push(legendGroup);
    children.push(...markGroups);
    return el(
      "svg",
      { xmlns: "http://www.w3.org/2000/svg", viewBox: `0 0 ${W} ${H}`, role: "img", "aria-label": title, class: "figure", "data-figure": kind, "font-family": "sans-serif" },
      children,
    );
  }

  function faultMark(fault) {
    if (fault.fault === "integer_divide") return "Eroare: impartire intreaga imposibila";
    if (fault.fault === "sqrt_domain") return `Eroare: ${fault.text.trim()} (radical din numar negativ)`;
    return `Eroare: ${fault.text.trim()}`;
  }

  // A figure that waits for the values it needs.
  function waiting(kind, title, what, run) {
    return frame(kind, title, [el("text", { class: "waiting", x: W / 2, y: (PLOT.top + PLOT.bottom) / 2, "text-anchor": "middle", "font-size": 13, fill: C.ink }, what)], [], [], run);
  }

  // ---- choice 1: the triangle, or the segments that do not close ----

  function triangle(run) {
    const names = ["a", "b", "c"];
    const sides = run.reads.slice(0, 3).map((r) => r.value);
    const title = "Laturile a, b, c";
    if (!sides.length) return waiting("segments", title, "Figura apare dupa citirea lui a", run);
    const labels = sides.map((v, i) => `${names[i]}=${run.reads[i].text}`);
    const [a, b, c] = sides;
    const closes = sides.length === 3 && a > 0 && b > 0 && c > 0 && a < b + c && b < a + c && c < a + b;
    if (closes) {
      // A = (0,0), B = (c,0), C with |AC| = b and |BC| = a, by the law of cosines.
      const cx = (b * b + c * c - a * a) / (2 * c);
      const cy = Math.sqrt(Math.max(0, b * b - cx * cx));
      const xs = [0, c, cx];
      const ys = [0, 0, cy];
      const span = Math.max(Math.max(...xs) - Math.min(...xs), cy);
      const s = Math.min((PLOT.right - PLOT.left) / span, (PLOT.bottom - PLOT.top) / span) * 0.9;
      const ox = PLOT.left + ((PLOT.right - PLOT.left) - (Math.max(...xs) - Math.min(...xs)) * s) / 2 - Math.min(...xs) * s;
      const oy = PLOT.bottom - ((PLOT.bottom - PLOT.top) - cy * s) / 2;
      const P = xs.map((x, i) => [ox + x * s, oy - ys[i] * s]);
      const mid = (p, q) => [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
      // side a joins B and C, b joins A and C, c joins A and B.
      const ends = [[P[1], P[2]], [P[0], P[2]], [P[0], P[1]]];
      const colours = [C.blue, C.orange, C.green];
      const body = [el("polygon", { class: "triangle", points: P.map(([x, y]) => `${f(x)},${f(y)}`).join(" "), fill: "#E8F1F8", stroke: "none" })];
      ends.forEach(([p, q], i) => {
        const [mx, my] = mid(p, q);
        body.push(el("line", { class: "side", x1: f(p[0]), y1: f(p[1]), x2: f(q[0]), y2: f(q[1]), stroke: colours[i], "stroke-width": 3 }));
        body.push(el("text", { class: "side-label", x: f(mx + (i === 2 ? 0 : i === 0 ? 10 : -10)), y: f(my + (i === 2 ? 16 : 0)), "text-anchor": i === 0 ? "start" : i === 1 ? "end" : "middle", "font-size": 12, fill: colours[i] }, labels[i]));
      });
      return frame("triangle", "Triunghiul cu laturile a, b, c (la scara)", body, [], [], run);
    }
    // The longest segment on top; the other two end to end below it, from the same start.
    const body = [];
    const present = sides.map((v, i) => ({ v, i })).filter((s) => s.v > 0);
    const total = Math.max(...present.map((s) => s.v), 1);
    const sorted = present.slice().sort((p, q) => q.v - p.v);
    const longest = sorted[0];
    const rest = sorted.slice(1);
    const restSum = rest.reduce((sum, s) => sum + s.v, 0);
    const span = Math.max(total, restSum);
    const scale = (PLOT.right - PLOT.left) / span;
    const colours = [C.blue, C.orange, C.green];
    const row = (y, segs, caption) => {
      let x = PLOT.left;
      body.push(el("text", { x: PLOT.left, y: y - 10, "font-size": 12, fill: C.ink }, caption));
      segs.forEach((s, k) => {
        const w = s.v * scale;
        body.push(el("line", { class: "segment", x1: f(x), y1: y, x2: f(x + w), y2: y, stroke: colours[s.i], "stroke-width": 6, "stroke-dasharray": k === 1 ? "8 3" : "none" }));
        body.push(el("line", { x1: f(x + w), y1: y - 8, x2: f(x + w), y2: y + 8, stroke: C.ink }));
        body.push(el("text", { class: "side-label", x: f(x + w / 2), y: y + 20, "text-anchor": "middle", "font-size": 12, fill: colours[s.i] }, labels[s.i]));
        x += w;
      });
    };
    if (longest) row(PLOT.top + 40, [longest], "cel mai lung segment");
    if (rest.length) row(PLOT.top + 120, rest, rest.length === 2 ? "celelalte doua, cap la cap" : "celalalt segment");
    const notes = [];
    if (sides.length === 3) {
      const bad = sides.map((v, i) => (v > 0 ? null : labels[i])).filter(Boolean);
      if (bad.length) notes.push(`${bad.join(", ")}: ${bad.length === 1 ? "latura nu este pozitiva" : "laturi care nu sunt pozitive"}, segmentele nu se inchid`);
      else notes.push(`${labels[rest[0].i]} + ${labels[rest[1].i]} <= ${labels[longest.i]}: nu se inchid`);
    }
    return frame("segments", "Segmentele a, b, c cap la cap", body, [], notes, run);
  }

  // ---- choice 5: the circle ----

  function circle(run) {
    if (!run.reads.length) return waiting("circle", "Cercul de raza R", "Figura apare dupa citirea razei", run);
    const R = run.reads[0].value;
    const r = Math.abs(R) || 1;
    // Equal scales on both axes: the drawing area is made square around the centre.
    const side = Math.min(PLOT.right - PLOT.left, PLOT.bottom - PLOT.top);
    const cx = (PLOT.left + PLOT.right) / 2;
    const cy = (PLOT.top + PLOT.bottom) / 2;
    const k = side / (2.5 * r);
    const sx = (x) => cx + x * k;
    const sy = (y) => cy - y * k;
    const pr = Math.abs(R) * k;
    const body = [el("circle", { class: "circle", cx: f(cx), cy: f(cy), r: f(pr), fill: "#E8F1F8", stroke: C.blue, "stroke-width": 3 })];
    body.push(plotSquare(r * 1.25, sx, sy));
    body.push(el("line", { class: "radius", x1: f(cx), y1: f(cy), x2: f(cx + pr * 0.707), y2: f(cy - pr * 0.707), stroke: C.orange, "stroke-width": 2 }));
    body.push(el("text", { class: "radius-label", x: f(cx + pr * 0.36 + 6), y: f(cy - pr * 0.36 - 6), "font-size": 12, fill: C.vermillion }, `R=${run.reads[0].text}`));
    const answers = [];
    const A = run.writes.find((w) => w.before === "A=") || run.writes[0];
    const L = run.writes.find((w) => w.before === "L=") || run.writes[1];
    if (A) answers.push(el("text", { class: "answer area", x: PLOT.right, y: PLOT.top - 4, "text-anchor": "end", "font-size": 12, fill: C.blue }, `A=${A.text}`));
    if (L) answers.push(el("text", { class: "answer length", x: PLOT.right, y: PLOT.top + 12, "text-anchor": "end", "font-size": 12, fill: C.blue }, `L=${L.text}`));
    body.push(...answers);
    return frame("circle", "Cercul de raza R: aria A si lungimea L", body, [], [], run);
  }

  // Axes of equal scale through the centre, for the circle.
  function plotSquare(lim, sx, sy) {
    const parts = [];
    parts.push(el("line", { class: "axis axis-x", x1: f(sx(-lim)), y1: f(sy(0)), x2: f(sx(lim)), y2: f(sy(0)), stroke: C.ink }));
    parts.push(el("line", { class: "axis axis-y", x1: f(sx(0)), y1: f(sy(-lim)), x2: f(sx(0)), y2: f(sy(lim)), stroke: C.ink }));
    for (const t of ticks(-lim, lim, 4)) {
      if (t === 0) continue;
      parts.push(el("line", { class: "tick", x1: f(sx(t)), y1: f(sy(0)), x2: f(sx(t)), y2: f(sy(0) + 4), stroke: C.ink }));
      parts.push(el("text", { class: "tick-label", x: f(sx(t)), y: f(sy(0) + 15), "text-anchor": "middle", "font-size": 10 }, short(t)));
      parts.push(el("line", { class: "tick", x1: f(sx(0) - 4), y1: f(sy(t)), x2: f(sx(0)), y2: f(sy(t)), stroke: C.ink }));
      parts.push(el("text", { class: "tick-label", x: f(sx(0) - 6), y: f(sy(t) + 4), "text-anchor": "end", "font-size": 10 }, short(t)));
    }
    parts.push(el("text", { class: "axis-name", x: f(sx(lim)), y: f(sy(0) - 6), "text-anchor": "end", "font-size": 12 }, "x"));
    parts.push(el("text", { class: "axis-name", x: f(sx(0) + 6), y: f(sy(lim) + 10), "font-size": 12 }, "y"));
    return el("g", { class: "axes" }, parts);
  }

  // ---- choices 4, 6, 17 and 7: the parabola or the line, and their roots ----

  // Roots as the figure works them out, for the choices whose answer is a sentence.
  function computedRoots(a, b, c) {
    if (a === 0) return b !== 0 ? [-c / b] : [];
    const d = b * b - 4 * a * c;
    if (d < 0) return [];
    if (d === 0) return [-b / (2 * a)];
    const s = Math.sqrt(d);
    return [(-b - s) / (2 * a), (-b + s) / (2 * a)].sort((p, q) => p - q);
  }

  function curve(run, degree) {
    const need = degree === 2 ? 3 : 2;
    const title = degree === 2 ? "Parabola y = a*x*x + b*x + c" : "Dreapta y = a*x + b";
    const kind = degree === 2 ? "parabola" : "line";
    if (run.reads.length < need) {
      return waiting(kind, title, degree === 2 ? "Figura apare dupa citirea lui a, b si c" : "Figura apare dupa citirea lui a si b", run);
    }
    let [a, b, c] = run.reads.slice(0, need).map((r) => r.value);
    if (degree === 1) [a, b, c] = [0, a, b];
    const choice = run.choice;
    // Roots: as written by the console where it writes them (choices 6 and 7), else worked out.
    let roots;
    let written = false;
    if (choice === 6 || choice === 7) {
      written = true;
      const ws = run.writes;
      if (a !== 0 && ws.length) {
        // The literal in front of the first root tells a double root ("x1=x2") from two.
        const double = ws[0].before ? ws[0].before.startsWith("x1=x2") : ws.length === 1;
        roots = double ? [{ x: ws[0].value, label: `x1=x2=${ws[0].text}` }] : ws.slice(0, 2).map((w, i) => ({ x: w.value, label: `x${i + 1}=${w.text}` }));
      } else {
        roots = ws.slice(0, 1).map((w) => ({ x: w.value, label: `x=${w.text}` }));
      }
    } else {
      roots = computedRoots(a, b, c).map((x, i, all) => ({ x, label: all.length === 2 ? `x${i + 1}≈${short(x)}` : a === 0 ? `x≈${short(x)}` : `x1=x2≈${short(x)}` }));
    }
    const line = a === 0;
    const g = (x) => (a * x + b) * x + c;
    // The x range shows the vertex and the real roots, or for a line its root.
    let centre;
    let half;
    if (!line) {
      const xv = -b / (2 * a);
      const yv = g(xv);
      centre = xv;
      half = Math.sqrt(Math.abs(yv / a)) * 1.6;
      const rs = roots.map((r) => r.x).filter(Number.isFinite);
      for (const x of rs) half = Math.max(half, Math.abs(x - xv) * 1.25);
      if (!(half > 0) || !Number.isFinite(half)) half = Math.max(1, Math.abs(xv) * 0.5);
    } else {
      centre = b !== 0 ? -c / b : 0;
      half = Math.max(1, Math.abs(centre) * 0.75);
    }
    const xr = [centre - half, centre + half];
    const samples = [];
    for (let i = 0; i <= 120; i++) {
      const x = xr[0] + ((xr[1] - xr[0]) * i) / 120;
      samples.push([x, g(x)]);
    }
    const yr = range(samples.map(([, y]) => y).concat([0]), 0.1);
    const p = plot(xr, yr, ["x", "y"]);
    const body = [...p.parts];
    body.push(polyline(samples.map(([x, y]) => [p.sx(x), p.clampY(p.sy(y))]), { class: line ? "line-graph" : "parabola-graph", stroke: C.blue, "stroke-width": 2.5 }));
    roots.forEach((r, i) => {
      const x = p.sx(r.x);
      const y = p.sy(0);
      body.push(el("circle", { class: "root-mark", cx: f(x), cy: f(y), r: 5, fill: C.vermillion, stroke: "#FFFFFF", "stroke-width": 1.5 }));
      // Above the axis, clear of the tick labels below it; a second root one row higher.
      body.push(el("text", Object.assign({ class: "root-label", x: f(x), y: f(y - 10 - (i % 2) * 15), "text-anchor": "middle", "font-size": 12, fill: C.vermillion, "font-weight": "bold" }, HALO), r.label));
    });
    const notes = [];
    if (!roots.length) {
      if (line && b === 0) notes.push(c === 0 ? "Orice x este radacina" : "Dreapta nu taie axa: nicio radacina");
      else if (!line) notes.push("Parabola nu taie axa: nicio radacina reala");
    }
    const legend = [[line ? `y = ${short(b)}*x + ${short(c)}` : `a=${short(a)}, b=${short(b)}, c=${short(c)}`, C.blue, "line"]];
    if (roots.length) legend.push([written ? "radacini, cum le scrie programul" : "radacini calculate de figura", C.vermillion, "dot"]);
    const t = line ? (degree === 2 ? "Ecuatia de gradul 1: dreapta y = b*x + c" : title) : title;
    return frame(line ? "line" : "parabola", t, body, legend, notes, run);
  }

  // ---- choice 19: the quarter circle and its lattice points ----

  function lattice(run) {
    if (!run.reads.length) return waiting("lattice", "Sferturi de cerc x*x + y*y = n", "Figura apare dupa citirea lui nr", run);
    const n = run.reads[0].value;
    const r = n > 0 ? Math.sqrt(n) : 0;
    const lim = Math.max(r * 1.1, 1);
    const side = Math.min(PLOT.right - PLOT.left, PLOT.bottom - PLOT.top);
    const ox = PLOT.left + (PLOT.right - PLOT.left - side) / 2;
    const oy = PLOT.bottom;
    const k = side / lim;
    const sx = (x) => ox + x * k;
    const sy = (y) => oy - y * k;
    const body = [];
    // The grid of whole points, where there are few enough to see.
    if (lim <= 24) {
      const dots = [];
      for (let i = 0; i <= lim; i++) for (let j = 0; j <= lim; j++) dots.push(el("circle", { cx: f(sx(i)), cy: f(sy(j)), r: 1.2, fill: "#999999" }));
      body.push(el("g", { class: "lattice-grid" }, dots));
    }
    body.push(el("line", { class: "axis axis-x", x1: f(sx(0)), y1: f(sy(0)), x2: f(sx(lim)), y2: f(sy(0)), stroke: C.ink }));
    body.push(el("line", { class: "axis axis-y", x1: f(sx(0)), y1: f(sy(0)), x2: f(sx(0)), y2: f(sy(lim)), stroke: C.ink }));
    for (const t of ticks(0, lim, 5)) {
      body.push(el("text", { class: "tick-label", x: f(sx(t)), y: f(sy(0) + 14), "text-anchor": "middle", "font-size": 10 }, short(t)));
      if (t !== 0) body.push(el("text", { class: "tick-label", x: f(sx(0) - 5), y: f(sy(t) + 4), "text-anchor": "end", "font-size": 10 }, short(t)));
    }
    body.push(el("text", { class: "axis-name", x: f(sx(lim)), y: f(sy(0) - 6), "text-anchor": "end", "font-size": 12 }, "i"));
    body.push(el("text", { class: "axis-name", x: f(sx(0) + 6), y: f(sy(lim) + 4), "font-size": 12 }, "j"));
    if (r > 0) {
      const arc = [];
      for (let s = 0; s <= 90; s++) {
        const t = (s * Math.PI) / 180;
        arc.push([sx(r * Math.cos(t)), sy(r * Math.sin(t))]);
      }
      body.push(polyline(arc, { class: "quarter-circle", stroke: C.blue, "stroke-width": 2.5 }));
    }
    const pairs = [];
    for (let i = 0; i + 1 < run.writes.length && pairs.length < MAX_POINTS; i += 2) pairs.push([run.writes[i], run.writes[i + 1]]);
    pairs.forEach(([i, j]) => {
      body.push(el("circle", { class: "lattice-point", cx: f(sx(i.value)), cy: f(sy(j.value)), r: 5, fill: C.vermillion, stroke: "#FFFFFF", "stroke-width": 1.5, "data-i": i.text, "data-j": j.text }));
      if (pairs.length <= 8) body.push(el("text", { class: "point-label", x: f(sx(i.value) + 7), y: f(sy(j.value) - 7), "font-size": 11, fill: C.vermillion }, `(${i.text}, ${j.text})`));
    });
    const notes = [pairs.length ? `${pairs.length} perechi i, j cu i*i + j*j = ${run.reads[0].text}` : `nicio pereche pana acum pentru nr=${run.reads[0].text}`];
    const legend = [[`raza = radical din ${run.reads[0].text}`, C.blue, "line"], ["perechi gasite (i, j)", C.vermillion, "dot"]];
    return frame("lattice", "Sfertul de cerc i*i + j*j = nr", body, legend, notes, run);
  }

  // ---- choices 22 and 23: the list before and after sorting ----

  function bars(run) {
    const title = "Sirul inainte si dupa sortare";
    if (!run.reads.length) return waiting("bars", title, "Figura apare dupa citirea lui n", run);
    const n = Math.max(0, Math.min(MAX_BARS, run.reads[0].value));
    const before = run.reads.slice(1, 1 + n).map((r) => r.value);
    // The sorted list is what is written after the last prompt; before it come the indexes.
    let lastPrompt = -1;
    run.order.forEach((e, i) => {
      if (e.kind === "prompt") lastPrompt = i;
    });
    const after = run.order.slice(lastPrompt + 1).filter((e) => e.kind === "write" && n > 0).map((e) => e.value).slice(0, MAX_BARS);
    const all = before.concat(after, [0]);
    const yr = range(all, 0.1);
    const count = Math.max(n, 1);
    const body = [];
    const half = (PLOT.right - PLOT.left - 16) / 2;
    const panels = [
      [before, "bar-before", "inainte", C.sky, PLOT.left],
      [after, "bar-after", "dupa sortare", C.orange, PLOT.left + half + 16],
    ];
    const sy = (y) => PLOT.bottom - ((y - yr[0]) / (yr[1] - yr[0])) * (PLOT.bottom - PLOT.top);
    // One value axis at the left, shared by both halves.
    body.push(el("line", { class: "axis axis-y", x1: PLOT.left, y1: PLOT.top, x2: PLOT.left, y2: PLOT.bottom, stroke: C.ink }));
    for (const t of ticks(yr[0], yr[1], 5)) {
      body.push(el("line", { x1: PLOT.left, y1: f(sy(t)), x2: PLOT.right, y2: f(sy(t)), stroke: C.grid }));
      body.push(el("line", { class: "tick", x1: PLOT.left - 4, y1: f(sy(t)), x2: PLOT.left, y2: f(sy(t)), stroke: C.ink }));
      body.push(el("text", { class: "tick-label", x: PLOT.left - 6, y: f(sy(t) + 4), "text-anchor": "end", "font-size": 10 }, short(t)));
    }
    body.push(el("text", { class: "axis-name", x: 8, y: PLOT.top - 10, "font-size": 12 }, "valoare"));
    panels.forEach(([values, cls, caption, colour, x0]) => {
      const w = half / count;
      body.push(el("line", { class: "axis axis-x", x1: x0, y1: f(sy(0)), x2: f(x0 + half), y2: f(sy(0)), stroke: C.ink }));
      body.push(el("text", { class: "panel-caption", x: f(x0 + half / 2), y: PLOT.bottom + 16, "text-anchor": "middle", "font-size": 12 }, caption));
      values.forEach((v, i) => {
        const top = Math.min(sy(v), sy(0));
        const height = Math.max(Math.abs(sy(v) - sy(0)), 1);
        body.push(el("rect", { class: cls, x: f(x0 + i * w + w * 0.12), y: f(top), width: f(Math.max(w * 0.76, 1)), height: f(height), fill: colour, stroke: C.ink, "stroke-width": 0.5, "data-value": String(v) }));
        if (count <= 12) body.push(el("text", { class: "bar-label", x: f(x0 + i * w + w / 2), y: f(v >= 0 ? top - 3 : top + height + 11), "text-anchor": "middle", "font-size": 10 }, String(v)));
      });
    });
    const legend = [["numerele citite", C.sky, "line"], ["numerele scrise dupa sortare", C.orange, "line"]];
    return frame("bars", title, body, legend, [], run);
  }

  // ---- choices 11 and 13: partial sums against the number of terms ----

  function series(run) {
    const eleven = run.choice === 11;
    const title = eleven ? "Sumele partiale ale lui 1/(i*i)" : "Sumele partiale ale lui t/((t+1)*(t+2))";
    if (!run.reads.length) return waiting("series", title, "Figura apare dupa citirea lui n", run);
    const n = run.reads[0].value;
    // The sums as single reals, the way the run keeps E; at least one term, as the run sums.
    const terms = Math.max(1, Math.min(Math.floor(Number.isFinite(n) ? n : 1), MAX_SERIES_TERMS));
    const sums = [];
    let E = 0;
    let settled = false;
    for (let t = 1; t <= terms; t++) {
      const last = E;
      E = Math.fround((eleven ? 1 / (t * t) : t / ((t + 1) * (t + 2))) + E);
      sums.push(E);
      if (E === last) {
        settled = t < Math.floor(n);
        break;
      }
    }
    const final = run.writes[0];
    const step = Math.max(1, Math.floor(sums.length / 300));
    const pts = [];
    for (let i = 0; i < sums.length; i += step) pts.push([i + 1, sums[i]]);
    if (pts[pts.length - 1][0] !== sums.length) pts.push([sums.length, sums[sums.length - 1]]);
    const ys = sums.slice();
    if (final) ys.push(final.value);
    if (eleven) ys.push(Math.PI * Math.PI / 6);
    ys.push(0);
    const p = plot([0, Math.max(sums.length, 2)], range(ys, 0.05), ["numarul de termeni", "suma partiala"], { yAxisAtLeft: true });
    const body = [...p.parts];
    body.push(polyline(pts.map(([x, y]) => [p.sx(x), p.sy(y)]), { class: "partial-sums", stroke: C.blue, "stroke-width": 2 }));
    if (pts.length <= 40) pts.forEach(([x, y]) => body.push(el("circle", { class: "partial-sum", cx: f(p.sx(x)), cy: f(p.sy(y)), r: 2.5, fill: C.blue })));
    const legend = [["sume partiale (calculate de figura)", C.blue, "line"]];
    if (eleven) {
      const lim = (Math.PI * Math.PI) / 6;
      body.push(el("line", { class: "limit", x1: PLOT.left, y1: f(p.sy(lim)), x2: PLOT.right, y2: f(p.sy(lim)), stroke: C.green, "stroke-width": 1.5, "stroke-dasharray": "2 3" }));
      body.push(el("text", { x: PLOT.left + 4, y: f(p.sy(lim) - 4), "font-size": 10, fill: C.green }, "limita pi*pi/6"));
    }
    if (final) {
      body.push(el("line", { class: "final-e", x1: PLOT.left, y1: f(p.sy(final.value)), x2: PLOT.right, y2: f(p.sy(final.value)), stroke: C.vermillion, "stroke-width": 2, "stroke-dasharray": "6 4" }));
      body.push(el("text", { class: "final-e-label", x: PLOT.right, y: f(p.sy(final.value) + 14), "text-anchor": "end", "font-size": 12, fill: C.vermillion, "font-weight": "bold" }, `E=${final.text}`));
      legend.push(["E scris de program", C.vermillion, "dash"]);
    }
    const notes = [];
    if (settled) notes.push(`primii ${sums.length} termeni: de aici E nu se mai schimba`);
    else if (Math.floor(n) > sums.length) notes.push(`figura arata primii ${sums.length} termeni`);
    return frame("series", title, body, legend, notes, run);
  }

  // ---- choice 20: the numbers read and the running mean ----

  function mean(run) {
    const title = "Numerele citite si media dupa fiecare";
    const numbers = run.reads.slice(1);
    if (!numbers.length) return waiting("mean", title, "Figura apare dupa citirea primului numar a", run);
    // The running mean as the run keeps it: each positive number after the first halves with it.
    const means = [];
    let p = numbers[0].value;
    means.push(p);
    for (const r of numbers.slice(1)) {
      if (r.value > 0) p = Math.fround((p + r.value) / 2);
      means.push(p);
    }
    const shown = numbers.slice(0, MAX_POINTS);
    const xr = [0.5, Math.max(shown.length, 2) + 0.5];
    const final = run.writes[0];
    const p2 = plot(xr, range(shown.map((r) => r.value).concat(means.slice(0, MAX_POINTS), [0]), 0.1), ["al catelea numar", "valoare"], { yAxisAtLeft: true });
    const body = [...p2.parts];
    body.push(polyline(means.slice(0, MAX_POINTS).map((m, i) => [p2.sx(i + 1), p2.sy(m)]), { class: "running-mean", stroke: C.orange, "stroke-width": 2.5, "stroke-dasharray": "6 3" }));
    shown.forEach((r, i) => body.push(el("circle", { class: "number-read", cx: f(p2.sx(i + 1)), cy: f(p2.sy(r.value)), r: 4, fill: C.blue, "data-value": r.text })));
    if (final) body.push(el("text", { class: "final-mean", x: PLOT.right, y: PLOT.top - 4, "text-anchor": "end", "font-size": 12, fill: C.vermillion, "font-weight": "bold" }, `Ma=${final.text}`));
    const legend = [["numerele citite", C.blue, "dot"], ["media dupa fiecare (calculata de figura)", C.orange, "dash"]];
    return frame("mean", title, body, legend, [], run);
  }

  // ---- the figure of a run ----

  const BY_CHOICE = {
    1: triangle,
    4: (run) => curve(run, 2),
    5: circle,
    6: (run) => curve(run, 2),
    7: (run) => curve(run, 1),
    11: series,
    13: series,
    17: (run) => curve(run, 2),
    19: lattice,
    20: mean,
    22: bars,
    23: bars,
  };

  // The figure of a run so far, or null for a choice that has none (or before the choice).
  function draw(events) {
    const run = summarize(events);
    const figure = BY_CHOICE[run.choice];
    return figure ? figure(run) : null;
  }

  // Draws the figure of `events` into `container` (a DOM element); empties it when there is none.
  function render(container, events) {
    const tree = draw(events);
    container.innerHTML = tree ? toMarkup(tree) : "";
    return tree !== null;
  }

  return { draw, render, toMarkup, findAll, textOf, summarize, singleFromBits, choices: Object.keys(BY_CHOICE).map(Number) };
});
