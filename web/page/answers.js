// The answers of a run, the lines that it was given, and the fragment of a link that carries
// them: `#raspunsuri=` and the answers in order, separated by commas, each with the characters
// that a URL cannot hold as they are (a comma, a blank, a percent sign) percent-encoded as
// encodeURIComponent writes them. So "7", "2", "-3" make `#raspunsuri=7,2,-3`, and an empty line
// makes an empty answer: "  07", "", "4.5" make `#raspunsuri=%20%2007,,4.5`. Opening such a link
// types each answer into a new run, each followed by Enter.

import { names } from './contract.js';

const KEY = names('keys', 'enter', 'backspace', 'end_of_input');

const PREFIX = 'raspunsuri=';
// A link carries at most this many answers (choice 22 with 100 numbers takes 102) and a fragment
// of at most this many characters, so that it stays a link that a message or a page can hold.
const MAX_ANSWERS = 250;
const MAX_FRAGMENT = 4000;
// An answer is printable ASCII, blanks and tabs included: what the keyboard of the console types
// for numbers. Other characters are refused.
const ANSWER = /^[\x20-\x7e\t]*$/;

// The lines of a run as its window takes them: the characters typed, a Backspace deleting the
// last, each Enter (or line break of pasted text) ending a line, Ctrl+Z ending the input with
// what was typed before it. Past MAX_ANSWERS lines, or MAX_FRAGMENT characters, the run has too
// many to carry and only that is kept.
class Answers {
  constructor() {
    this.lines = [];
    this.line = '';
    this.size = 0;
    this.ended = false;
    this.tooMany = false;
  }

  // Keys as the window hands them: a character's number or the name of another key.
  keys(keys) {
    for (const key of keys) {
      if (this.ended || this.tooMany) return;
      if (key === KEY.enter) this.endLine();
      else if (key === KEY.backspace) this.line = [...this.line].slice(0, -1).join('');
      else if (key === KEY.end_of_input) this.endInput();
      else if (typeof key === 'number' && (key >= 32 || key === 9))
        this.add(String.fromCodePoint(key));
    }
  }

  // Text pasted, dropped or read from a file: CR, LF and CR LF each an Enter.
  text(text) {
    const breaks = /\r\n|\r|\n/g;
    let from = 0;
    for (let match = breaks.exec(text); match; match = breaks.exec(text)) {
      if (this.ended || this.tooMany) return;
      this.add(text.slice(from, match.index));
      this.endLine();
      from = breaks.lastIndex;
    }
    if (!this.ended && !this.tooMany) this.add(text.slice(from));
  }

  add(characters) {
    if (this.line.length + characters.length > MAX_FRAGMENT) this.tooMany = true;
    else this.line += visible(characters);
  }

  endLine() {
    this.lines.push(this.line);
    this.size += this.line.length + 1;
    this.line = '';
    if (this.lines.length > MAX_ANSWERS || this.size > MAX_FRAGMENT) this.tooMany = true;
  }

  endInput() {
    if (this.line) this.endLine();
    this.ended = true;
  }

  // The answers that a link can carry, or null when there are none or too many.
  shared() {
    if (this.tooMany || this.lines.length === 0) return null;
    const fragment = fragmentOf(this.lines);
    return fragment === null ? null : this.lines.slice();
  }
}

// The characters of pasted text that the window types: those from the blank up, and tabs.
function visible(text) {
  let out = '';
  for (const c of text) if (c >= ' ' || c === '\t') out += c;
  return out;
}

// The fragment of a link that carries `answers`, without its "#"; null when they cannot all be
// carried.
function fragmentOf(answers) {
  if (answers.length === 0 || answers.length > MAX_ANSWERS) return null;
  if (!answers.every((a) => ANSWER.test(a))) return null;
  const fragment = PREFIX + answers.map(encodeURIComponent).join(',');
  return fragment.length > MAX_FRAGMENT ? null : fragment;
}

// The answers that the fragment `hash` (with or without its "#") carries: { answers } when it
// carries some, { refused: why } when it is meant for them but cannot be used, with why one of
// 'form', 'encoding', 'characters', 'many', 'long', 'none'; null when it is not meant for them.
function parseFragment(hash) {
  const fragment = hash.startsWith('#') ? hash.slice(1) : hash;
  if (!fragment.startsWith('raspunsuri')) return null;
  if (!fragment.startsWith(PREFIX)) return { refused: 'form' };
  if (fragment.length > MAX_FRAGMENT) return { refused: 'long' };
  const body = fragment.slice(PREFIX.length);
  if (body === '') return { refused: 'none' };
  const parts = body.split(',');
  if (parts.length > MAX_ANSWERS) return { refused: 'many' };
  const answers = [];
  for (const part of parts) {
    let answer;
    try {
      answer = decodeURIComponent(part);
    } catch {
      return { refused: 'encoding' };
    }
    if (!ANSWER.test(answer)) return { refused: 'characters' };
    answers.push(answer);
  }
  return { answers };
}

export { Answers, fragmentOf, parseFragment, MAX_ANSWERS, MAX_FRAGMENT };
