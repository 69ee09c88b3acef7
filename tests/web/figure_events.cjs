'use strict';
// Events of runs as the console hands them to the figures, for the figures' tests in node
// (figures_from_events.test.cjs) and in the page (figures.test.mjs).

function bitsOf(v) {
  const view = new DataView(new ArrayBuffer(4));
  view.setFloat32(0, v);
  return view.getUint32(0);
}
const prompt = (text) => ({ kind: 'prompt', text });
const readInt16 = (v) => ({ kind: 'value_read', type: 'int16', value: v, text: String(v) });
const readInt32 = (v) => ({ kind: 'value_read', type: 'int32', value: v, text: String(v) });
const readSingle = (v, text) => ({
  kind: 'value_read',
  type: 'single',
  bits: bitsOf(v),
  text: text ?? String(Math.fround(v)),
});
const writeInt16 = (v) => ({ kind: 'number_written', type: 'int16', value: v, text: String(v) });
// A number written, with the literal in front of it on its row.
const writeSingle = (v, before, text) => ({
  kind: 'number_written',
  type: 'single',
  bits: bitsOf(v),
  text: text ?? String(Math.fround(v)),
  before: before ?? '',
});
const failed = { kind: 'read_failed' };
const fault = (kind, text) => ({ kind: 'fault', fault: kind, text });

// The menu's prompt and the choice, then the exercise's events.
function run(choice, ...events) {
  return [prompt('Ce doriti?='), readInt16(choice), ...events];
}

// A list exercise: n, the prompts with their indexes, the numbers, then the list written.
function listRun(choice, numbers, sorted) {
  const events = [prompt('n='), readInt16(numbers.length)];
  numbers.forEach((v, i) => events.push(writeInt16(i), prompt(`a[${i}]=`), readInt16(v)));
  return run(choice, ...events, ...sorted.map(writeInt16));
}

// The extremes of each figure: the values at the ends of their types, the longest labels, many
// values, a fault and a failed read.
const extremes = {
  'triangle 3, 4, 5': run(1, readInt32(3), readInt32(4), readInt32(5)),
  'triangle of a needle': run(1, readInt32(2147483647), readInt32(2147483647), readInt32(1)),
  'segments: one long, two short': run(1, readInt32(2147483647), readInt32(1), readInt32(1)),
  'segments: two short, one long': run(1, readInt32(1), readInt32(1), readInt32(2147483647)),
  'segments of 0': run(1, readInt32(0), readInt32(0), readInt32(0)),
  'circle of 2': run(
    5,
    readSingle(2),
    writeSingle(12.566371, 'A=', '12.566371'),
    writeSingle(12.566371, 'L=', '12.566371'),
  ),
  'circle of 1e20': run(
    5,
    readSingle(1e20, '1e+20'),
    writeSingle(3.4e38, 'A=', '3.141593e+40'),
    writeSingle(6.3e20, 'L=', '6.283185e+20'),
  ),
  'circle of 1e-30': run(5, readSingle(1e-30)),
  'parabola with two roots': run(
    6,
    readSingle(1),
    readSingle(-3),
    readSingle(2),
    writeSingle(1, 'x1='),
    writeSingle(2, 'x2='),
  ),
  'choice 17 with 1, 2, 1': run(17, readSingle(1), readSingle(2), readSingle(1)),
  'choice 6 with 1, 2, 1': run(
    6,
    readSingle(1),
    readSingle(2),
    readSingle(1),
    writeSingle(-1, 'x1=x2'),
  ),
  'parabola of the largest coefficients': run(
    6,
    readSingle(3.4e38),
    readSingle(1),
    readSingle(-3.4e38),
    writeSingle(-1, 'x1='),
    writeSingle(1, 'x2='),
  ),
  'parabola of the smallest': run(
    6,
    readSingle(1e-30),
    readSingle(0),
    readSingle(0),
    writeSingle(0, 'x1=x2'),
  ),
  'roots far apart': run(
    6,
    readSingle(1),
    readSingle(-1e20),
    readSingle(1),
    writeSingle(1e-20, 'x1=', '1e-20'),
    writeSingle(1e20, 'x2=', '1e+20'),
  ),
  'roots close together': run(
    6,
    readSingle(1),
    readSingle(-0.001),
    readSingle(0),
    writeSingle(0, 'x1='),
    writeSingle(0.001, 'x2=', '0.001'),
  ),
  'choice 4 at the ends of 16 bits': run(4, readInt16(-32768), readInt16(32767), readInt16(-32768)),
  'line of choice 7': run(7, readSingle(2), readSingle(-3), writeSingle(1.5, 'x=')),
  'line of the largest slope': run(
    7,
    readSingle(3.4e38),
    readSingle(-3.4e38),
    writeSingle(1, 'x='),
  ),
  'every x a root': run(6, readSingle(0), readSingle(0), readSingle(0)),
  'series of 3 terms': run(11, readSingle(3), writeSingle(1.361111, 'E=', '1.361111')),
  'series to where E stops': run(11, readSingle(1e8), writeSingle(1.644725, 'E=', '1.644725')),
  'choice 13 with 16777215': run(13, readSingle(16777215), writeSingle(13.40369, 'E=', '13.40369')),
  'choice 13 with 1': run(13, readSingle(1), writeSingle(0.1666667, 'E=', '0.1666667')),
  'lattice of 25': run(
    19,
    readSingle(25),
    writeSingle(3, 'i='),
    writeSingle(4, ' j='),
    writeSingle(4, 'i='),
    writeSingle(3, ' j='),
  ),
  'lattice of 1': run(
    19,
    readSingle(1),
    writeSingle(0, 'i='),
    writeSingle(1, ' j='),
    writeSingle(1, 'i='),
    writeSingle(0, ' j='),
  ),
  'lattice of many pairs': run(
    19,
    readSingle(5525),
    ...Array.from({ length: 12 }, (_, k) => [writeSingle(k, 'i='), writeSingle(k, ' j=')]).flat(),
  ),
  'lattice of 33554430': run(19, readSingle(33554430)),
  'mean of three': run(
    20,
    readSingle(3),
    readSingle(4),
    readSingle(-2),
    readSingle(8),
    writeSingle(6, 'Ma='),
  ),
  'mean of 5000': run(
    20,
    readSingle(5000),
    ...Array.from({ length: 5000 }, (_, k) => readSingle(k % 13)),
    writeSingle(6.5, 'Ma='),
  ),
  'mean of the largest': run(
    20,
    readSingle(2),
    readSingle(3.4e38),
    readSingle(-3.4e38),
    writeSingle(3.4e38, 'Ma=', '3.4e+38'),
  ),
  'bars of three': listRun(22, [5, -3, 8], [-3, 5, 8]),
  'bars of 100': listRun(
    22,
    Array.from({ length: 100 }, (_, k) => ((k * 7919) % 65536) - 32768),
    [],
  ),
  'bars of 12 long numbers': listRun(
    23,
    Array.from({ length: 12 }, (_, k) => -32768 + k),
    Array.from({ length: 12 }, (_, k) => -32768 + k),
  ),
  'a fault and a failed read': run(
    1,
    readInt32(1),
    readInt32(-2),
    readInt32(4),
    fault('sqrt_domain', 'sqrt: DOMAIN error\n'),
    fault('real', 'Floating Point: Invalid'),
    failed,
  ),
  'a division by zero': run(
    17,
    readSingle(0),
    readSingle(2),
    readSingle(1),
    fault('real', 'Floating Point: Divide by Zero'),
  ),
};

module.exports = {
  bitsOf,
  prompt,
  readInt16,
  readInt32,
  readSingle,
  writeInt16,
  writeSingle,
  failed,
  fault,
  run,
  listRun,
  extremes,
};
