// The console events as the program hands them to the page (web/page.cpp), named by its contract:
// the numbers of their kinds, types and faults, and of the kinds of facts, become the program's own
// names, and the values of a fact become properties named as its kind names them. A number that
// the contract does not have is an error of the page, thrown rather than passed over.
//
// A named event is {kind, type, value, bits, fault, text, before} (see figures/run.js); a fact is
// {kind: 'fact', fact, values}, each value {type, value, bits, text}: `value` the number that it
// holds (for a single real, from `bits`, its binary32 encoding), and, for the kinds of facts that
// have it, `text` as the console writes it.
import { names } from './contract.js';

const KIND = names('event_kinds', 'fact');
const TYPE = names('number_types', 'single');

const word = new DataView(new ArrayBuffer(4));

// The single real of the binary32 encoding `bits`.
function singleFromBits(bits) {
  word.setUint32(0, bits >>> 0);
  return word.getFloat32(0);
}

// The name at `index` of one of the contract's lists, `what` saying which.
function nameAt(list, index, what) {
  const name = list[index];
  if (name === undefined)
    throw new Error(`the program gave ${what} ${index}, which the page does not know`);
  return name;
}

// The fact `raw`, named in place: each of its values is kept, its type named and its value the
// number that it holds, under the name of its place.
function factOf(contract, kind, raw) {
  const row = contract.fact_kinds[raw.fact];
  if (row === undefined)
    throw new Error(`the program gave the fact kind ${raw.fact}, which the page does not know`);
  if (raw.values.length !== row.values.length)
    throw new Error(`the program gave the fact ${row.name} ${raw.values.length} values`);
  const values = {};
  for (let k = 0; k < row.values.length; k += 1) {
    const v = raw.values[k];
    v.type = nameAt(contract.number_types, v.type, 'the number type');
    if (v.type === TYPE.single) v.value = singleFromBits(v.bits);
    values[row.values[k]] = v;
  }
  raw.kind = kind;
  raw.fact = row.name;
  raw.values = values;
  return raw;
}

// The event `raw` as the program handed it, named by `contract`.
function named(contract, raw) {
  const kind = nameAt(contract.event_kinds, raw.kind, 'the event kind');
  if (kind === KIND.fact) return factOf(contract, kind, raw);
  raw.kind = kind;
  raw.type = nameAt(contract.number_types, raw.type, 'the number type');
  raw.fault = nameAt(contract.faults, raw.fault, 'the fault');
  return raw;
}

export { named, nameAt, singleFromBits };
