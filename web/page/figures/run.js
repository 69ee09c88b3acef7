// What a figure needs of a run, from the console's events named by the program's contract
// (console_events.js): the exercise chosen, by its name in the contract, and after the choice the
// values read, the numbers written, the prompts, the failed read, the faults and the facts that
// the exercise announced, each in order.
//
// An event is {kind, type, value, bits, text, before, fault}, named as the console names them:
// kind is "prompt", "value_read", "read_failed", "number_written", "fault" or "fact"; type is
// "int16", "int32" or "single"; a single real comes as `bits` (its binary32 encoding); text is the
// prompt, the number as the console writes it, or the report; before is the literal written in
// front of a number on its row; fault is "real", "sqrt_domain" or "integer_divide". A fact is
// {kind: "fact", fact, values}: its kind and its values by their names, each {type, value, bits,
// text} as above.

import { names } from '../contract.js';

const KIND = names(
  'event_kinds',
  'prompt',
  'value_read',
  'read_failed',
  'number_written',
  'fault',
  'fact',
);
const TYPE = names('number_types', 'single');

const word = new DataView(new ArrayBuffer(4));

function singleFromBits(bits) {
  word.setUint32(0, bits >>> 0);
  return word.getFloat32(0);
}

// The number that a value read or written, or a value of a fact, holds.
function valueOf(v) {
  if (v.type === TYPE.single) return singleFromBits(v.bits);
  return Number(v.value);
}

// A fact with each value as {value, text}, the value a number; `failed` says whether it came
// after the failed read.
function factOf(e, failed) {
  const values = {};
  for (const [name, v] of Object.entries(e.values))
    values[name] = { value: valueOf(v), text: v.text };
  return { kind: e.kind, fact: e.fact, values, failed };
}

// The run of `events`, its exercise named by `contract`. `omittedReads` counts the values read
// after the events given, which the caller left out of a long run.
function summarize(contract, events, omittedReads) {
  const run = {
    omittedReads: omittedReads || 0,
    exercise: null,
    reads: [],
    writes: [],
    prompts: [],
    failed: false,
    faults: [],
    facts: [],
    order: [],
  };
  let seenChoice = false;
  for (const e of events) {
    if (!seenChoice) {
      if (e.kind === KIND.value_read) {
        const number = valueOf(e);
        const choice = contract.choices.find((c) => c.number === number);
        run.exercise = choice ? choice.name : null;
        seenChoice = true;
      } else if (e.kind === KIND.read_failed) {
        run.failed = true;
        seenChoice = true;
      }
      continue;
    }
    if (e.kind === KIND.fact) {
      const fact = factOf(e, run.failed);
      run.facts.push(fact);
      run.order.push(fact);
      continue;
    }
    const numeric = e.kind === KIND.value_read || e.kind === KIND.number_written;
    const item = {
      kind: e.kind,
      value: numeric ? valueOf(e) : undefined,
      text: e.text || '',
      fault: e.fault,
    };
    run.order.push(item);
    if (e.kind === KIND.value_read) run.reads.push(item);
    else if (e.kind === KIND.number_written) run.writes.push(item);
    else if (e.kind === KIND.prompt) run.prompts.push(item);
    else if (e.kind === KIND.read_failed) run.failed = true;
    else if (e.kind === KIND.fault) run.faults.push(item);
  }
  return run;
}

// The facts of the run of kind `kind`, those after the failed read left out unless `afterFailure`.
function factsOf(run, kind, afterFailure) {
  return run.facts.filter((f) => f.fact === kind && (afterFailure || !f.failed));
}

export { singleFromBits, summarize, factsOf };
