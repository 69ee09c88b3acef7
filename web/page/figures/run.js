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
// text}, its value a number (console_events.js).

import { names } from '../contract.js';
import { singleFromBits } from '../console_events.js';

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

// The number that a value read or written holds.
function valueOf(e) {
  if (e.type === TYPE.single) return singleFromBits(e.bits);
  return Number(e.value);
}

// The run of `events`, its exercise named by `contract`. `omittedReads` counts the values read
// after the events given, which the caller left out of a long run. The facts are those of the
// events, in order; `factsRead` counts those that came before the failed read.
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
    factsRead: 0,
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
      run.facts.push(e);
      if (!run.failed) run.factsRead = run.facts.length;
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

// The facts of the run of kind `kind`, those after the failed read left out.
function factsOf(run, kind) {
  return run.facts.slice(0, run.factsRead).filter((f) => f.fact === kind);
}

export { singleFromBits, summarize, factsOf };
