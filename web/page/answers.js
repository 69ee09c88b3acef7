// The answers of a run, the lines that it was given, and the fragment of a link that carries
// them: `#raspunsuri=` and the answers in order, separated by commas, each with the characters
// that a URL cannot hold as they are (a comma, a blank, a percent sign) percent-encoded as
// encodeURIComponent writes them. So "7", "2", "-3" make `#raspunsuri=7,2,-3`, and an empty line
// makes an empty answer: "  07", "", "4.5" make `#raspunsuri=%20%2007,,4.5`. A run whose input
// was ended by Ctrl+Z carries `&sfarsit=` after its answers, with what was typed on the line
// before Ctrl+Z: "6", "1", then Ctrl+Z on an empty line make `#raspunsuri=6,1&sfarsit=`. Opening
// such a link types each answer into a new run, each followed by Enter, and then ends the input
// where the fragment says so.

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
// what was typed before it on the line. The first lines are kept, at most MAX_ANSWERS of them and
// MAX_FRAGMENT characters with a line break after each, so that a run that is given a hundred
// thousand lines keeps its first answers; the lines after them are only counted.
class Answers {
  constructor() {
    this.lines = [];
    this.line = '';
    // Whether the line being typed is longer than the bound, and kept only in part.
    this.cut = false;
    this.size = 0;
    this.more = 0;
    // What was typed on the line before Ctrl+Z, once the input has ended; null until then.
    this.end = null;
  }

  // Keys as the window hands them: a character's number or the name of another key.
  keys(keys) {
    for (const key of keys) {
      if (this.end !== null) return;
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
      if (this.end !== null) return;
      this.add(text.slice(from, match.index));
      this.endLine();
      from = breaks.lastIndex;
    }
    if (this.end === null) this.add(text.slice(from));
  }

  add(characters) {
    if (this.cut) return;
    if (this.line.length + characters.length > MAX_FRAGMENT) this.cut = true;
    else this.line += visible(characters);
  }

  // Whether `line` can be kept after the lines kept so far, with `after` more characters.
  fits(line, after) {
    return this.more === 0 && !this.cut && this.size + line.length + after <= MAX_FRAGMENT;
  }

  endLine() {
    if (this.lines.length < MAX_ANSWERS && this.fits(this.line, 1)) {
      this.lines.push(this.line);
      this.size += this.line.length + 1;
    } else {
      this.more += 1;
    }
    this.line = '';
    this.cut = false;
  }

  endInput() {
    if (this.fits(this.line, 0)) {
      this.end = this.line;
    } else {
      if (this.line || this.cut) this.more += 1;
      this.end = '';
    }
    this.line = '';
  }

  // The answers kept: { lines, more, end }, `more` the count of the lines after them, `end` what
  // was typed before Ctrl+Z (null where the input was not ended).
  kept() {
    return { lines: this.lines.slice(), more: this.more, end: this.end };
  }
}

// The characters of pasted text that the window types: those from the blank up, and tabs.
function visible(text) {
  let out = '';
  for (const c of text) if (c >= ' ' || c === '\t') out += c;
  return out;
}

// After the answers, the fragment of a run whose input was ended by Ctrl+Z says so, with what was
// typed before it on the line.
const END = '&sfarsit=';

// The fragment of a link that carries `answers` (and, where `end` is not null, the end of the
// input after them, with `end` typed before it), without its "#"; null when they cannot all be
// carried. An empty fragment carries no answer, so a lone empty answer cannot be carried.
function fragmentOf(answers, end = null) {
  if (answers.length > MAX_ANSWERS) return null;
  if (end === null && answers.length === 0) return null;
  if (answers.length === 1 && answers[0] === '') return null;
  if (!answers.every((a) => ANSWER.test(a)) || (end !== null && !ANSWER.test(end))) return null;
  const body = answers.map(encodeURIComponent).join(',');
  const fragment = PREFIX + body + (end === null ? '' : END + encodeURIComponent(end));
  return fragment.length > MAX_FRAGMENT ? null : fragment;
}

// The answers that the fragment `hash` (with or without its "#") carries: { answers, end } when
// it carries some, `end` as fragmentOf takes it; { refused: why } when it is meant for them but
// cannot be used, with why one of 'form', 'encoding', 'characters', 'many', 'long', 'none'; null
// when it is not meant for them.
function parseFragment(hash) {
  const fragment = hash.startsWith('#') ? hash.slice(1) : hash;
  if (!fragment.startsWith('raspunsuri')) return null;
  if (!fragment.startsWith(PREFIX)) return { refused: 'form' };
  if (fragment.length > MAX_FRAGMENT) return { refused: 'long' };
  let body = fragment.slice(PREFIX.length);
  let end = null;
  const at = body.indexOf(END);
  if (at >= 0) {
    end = body.slice(at + END.length);
    body = body.slice(0, at);
  }
  if (body === '' && end === null) return { refused: 'none' };
  const parts = body === '' ? [] : body.split(',');
  if (parts.length > MAX_ANSWERS) return { refused: 'many' };
  const decoded = [];
  for (const part of end === null ? parts : [...parts, end]) {
    let answer;
    try {
      answer = decodeURIComponent(part);
    } catch {
      return { refused: 'encoding' };
    }
    if (!ANSWER.test(answer)) return { refused: 'characters' };
    decoded.push(answer);
  }
  return end === null
    ? { answers: decoded, end }
    : { answers: decoded.slice(0, -1), end: decoded.at(-1) };
}

// The answers as the lines of a file for the terminal program, `exercitii < raspunsuri.txt`: each
// followed by a line break; where the input was ended after text on the line, that text without
// one, since the end of the file ends the input there.
function fileText(answers, end = null) {
  return answers.map((a) => `${a}\n`).join('') + (end || '');
}

export { Answers, fragmentOf, parseFragment, fileText, MAX_ANSWERS, MAX_FRAGMENT };
