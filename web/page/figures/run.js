// What a figure needs of a run, from the console's events: the choice and, after it, the values
// read, the numbers written, the prompts, the failed read and the faults, each in order.
//
// An event is {kind, type, value, bits, text, before, fault}, named as the console names them:
// kind is "prompt", "value_read", "read_failed", "number_written" or "fault"; type is "int16",
// "int32" or "single"; a single real comes as `bits` (its binary32 encoding) or as `value`; text
// is the prompt, the number as the console writes it, or the report; before is the literal
// written in front of a number on its row (such as "x1="); fault is "real", "sqrt_domain" or
// "integer_divide".

import { names } from '../contract.js';

const KIND = names('event_kinds', 'prompt', 'value_read', 'read_failed', 'number_written', 'fault');
const TYPE = names('number_types', 'single');

const word = new DataView(new ArrayBuffer(4));

function singleFromBits(bits) {
  word.setUint32(0, bits >>> 0);
  return word.getFloat32(0);
}

function valueOf(e) {
  if (e.type === TYPE.single && e.bits !== undefined) return singleFromBits(e.bits);
  return Number(e.value);
}

// `omittedReads` counts the values read after the events given, which the caller left out of a
// long run.
function summarize(events, omittedReads) {
  const run = {
    omittedReads: omittedReads || 0,
    choice: null,
    reads: [],
    writes: [],
    prompts: [],
    failed: false,
    faults: [],
    order: [],
  };
  let seenChoice = false;
  for (const e of events) {
    if (!seenChoice) {
      if (e.kind === KIND.value_read) {
        run.choice = valueOf(e);
        seenChoice = true;
      } else if (e.kind === KIND.read_failed) {
        run.failed = true;
        seenChoice = true;
      }
      continue;
    }
    const numeric = e.kind === KIND.value_read || e.kind === KIND.number_written;
    const item = {
      kind: e.kind,
      value: numeric ? valueOf(e) : undefined,
      text: e.text || '',
      before: e.before || '',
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

export { singleFromBits, summarize };
