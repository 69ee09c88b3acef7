// What has been typed or pasted into a window and the program has not taken yet, in order: runs
// of keys as the window hands them (see window.js) and pasted text kept as it is, taken one
// character at a time, each line break (CR, LF or CR LF) an Enter. Pasted text is kept as text
// so that a paste of a million lines costs no more than its own length.
import { names } from './contract.js';

const KEY = names('keys', 'enter');

class KeyQueue {
  // At most this many characters wait at once; a paste that would pass it is refused whole. Ten
  // million characters are over a million lines of answers.
  static MAX_WAITING = 10000000;

  constructor() {
    this.parts = [];
    this.first = 0; // the part being taken
    this.offset = 0; // within it
    this.waiting = 0; // characters and keys not taken yet
    // The lines of the pasted text waiting and taken since the queue was last empty.
    this.lines = 0;
    this.linesTaken = 0;
  }

  get empty() {
    return this.waiting === 0;
  }

  push(keys) {
    if (keys.length === 0) return;
    this.started();
    this.parts.push(keys);
    this.waiting += keys.length;
  }

  // Queues `text`, or refuses it and gives false when it would make more than MAX_WAITING wait.
  pushText(text) {
    if (this.waiting + text.length > KeyQueue.MAX_WAITING) return false;
    if (text.length === 0) return true;
    this.started();
    this.parts.push(text);
    this.waiting += text.length;
    this.lines += lineBreaks(text);
    return true;
  }

  // A fresh count of lines when the queue was empty.
  started() {
    if (this.waiting > 0) return;
    this.parts = [];
    this.first = 0;
    this.offset = 0;
    this.lines = 0;
    this.linesTaken = 0;
  }

  // The next key, or undefined when none waits.
  take() {
    while (this.first < this.parts.length) {
      const part = this.parts[this.first];
      if (this.offset < part.length) {
        if (typeof part !== 'string') {
          this.offset += 1;
          this.waiting -= 1;
          return part[this.offset - 1];
        }
        const start = this.offset;
        const c = part.charCodeAt(start);
        let key;
        if (c === 13 || c === 10) {
          this.offset += c === 13 && part.charCodeAt(start + 1) === 10 ? 2 : 1;
          this.linesTaken += 1;
          key = KEY.enter;
        } else {
          key = part.codePointAt(start);
          this.offset += key > 0xffff ? 2 : 1;
        }
        this.waiting -= this.offset - start;
        return key;
      }
      this.parts[this.first] = null;
      this.first += 1;
      this.offset = 0;
    }
    return undefined;
  }
}

// The line breaks of `text`, CR LF counted once.
function lineBreaks(text) {
  let count = 0;
  for (let i = 0; i < text.length; i += 1) {
    const c = text.charCodeAt(i);
    if (c === 10 || (c === 13 && text.charCodeAt(i + 1) !== 10)) count += 1;
  }
  return count;
}

export default KeyQueue;
