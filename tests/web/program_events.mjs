// Runs of the program as its figures get them, from the program itself: each run on its input by
// web/page_events.cpp, the program built natively with the observer that the page has, and its
// events named as the page names them (console_events.js), after the page's check of the
// contract. The tests of the figures draw from these, so that no test copies what an exercise
// computes; the extremes of each figure are inputs, in `extremes`.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import * as Contract from '../../web/page/contract.js';
import { named } from '../../web/page/console_events.js';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const toolPath =
  process.env.EXERCITII_PAGE_EVENTS || path.join(root, 'build', 'web', 'exercitii_page_events');

// Why the runs cannot be had, or null.
export function missing() {
  return fs.existsSync(toolPath)
    ? null
    : `${toolPath} is not built (make test builds it; EXERCITII_PAGE_EVENTS names another)`;
}

// The run of `input`, the lines typed with their line breaks: {contract, events, output, answer,
// ending}, the events named, the output as its bytes' characters, the answer what the run wrote
// after its last read, the ending by its name.
export function programRun(input) {
  const json = execFileSync(toolPath, { input, encoding: 'utf8', maxBuffer: 1 << 30 });
  const run = JSON.parse(json);
  Contract.check(run.contract);
  run.events = run.events.map((e) => named(run.contract, e));
  run.ending = run.contract.endings[run.ending];
  return run;
}

// The lines of `values`, each with its line break.
export const lines = (...values) => values.map((v) => `${v}\n`).join('');

// The extremes of each figure: the values at the ends of their types, the longest labels, many
// values, the faults and a failed read.
export const extremes = {
  'triangle 3, 4, 5': lines(1, 3, 4, 5),
  'triangle of a needle': lines(1, 2147483647, 2147483647, 1),
  'segments: one long, two short': lines(1, 2147483647, 1, 1),
  'segments: two short, one long': lines(1, 1, 1, 2147483647),
  'segments of 0': lines(1, 0, 0, 0),
  'circle of 2': lines(5, 2),
  'circle of 1e18': lines(5, 1e18),
  'circle of 1e-30': lines(5, 1e-30),
  'parabola with two roots': lines(6, 1, -3, 2),
  'choice 17 with 1, 2, 1': lines(17, 1, 2, 1),
  'choice 6 with 1, 2, 1': lines(6, 1, 2, 1),
  'parabola of the largest coefficients': lines(6, 3.4e38, 1, -3.4e38),
  'parabola of the smallest': lines(6, 1e-30, 0, 0),
  'roots far apart': lines(6, 1, -1e18, 1),
  'roots close together': lines(6, 1, -0.001, 0),
  'choice 4 at the ends of 16 bits': lines(4, -32768, 32767, -32768),
  'line of choice 7': lines(7, 2, -3),
  'line of the largest slope': lines(7, 3.4e38, -3.4e38),
  'every x a root': lines(6, 0, 0, 0),
  'series of 3 terms': lines(11, 3),
  'series to where E stops': lines(11, 1e8),
  'choice 13 with 16777215': lines(13, 16777215),
  'choice 13 with 1': lines(13, 1),
  'lattice of 25': lines(19, 25),
  'lattice of 1': lines(19, 1),
  'lattice of many pairs': lines(19, 5525),
  'lattice of 33554430': lines(19, 33554430),
  'mean of three': lines(20, 3, 4, -2, 8),
  'mean of 5000': lines(20, 5000, ...Array.from({ length: 5000 }, (_, k) => k % 13)),
  'mean of the largest': lines(20, 2, 3.4e38, -3.4e38),
  'bars of three': lines(22, 3, 5, -3, 8),
  'bars of 100': lines(
    22,
    100,
    ...Array.from({ length: 100 }, (_, k) => ((k * 7919) % 65536) - 32768),
  ),
  'bars of 12 long numbers': lines(23, 12, ...Array.from({ length: 12 }, (_, k) => -32768 + k)),
  'two faults': lines(1, 1, -2, 4),
  'a failed read': lines(20, 4, 3, 'x'),
  'a division by zero': lines(17, 0, 2, 1),
};
