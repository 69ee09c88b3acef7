'use strict';
// The console window in the page: a frame with the title and a close control, and the grid of
// 25 rows of 80 columns, one element of real text per row. It only draws what the program's
// window core hands it and passes on the keys typed into it; the grid, the cursor and the line
// editing are the program's.
//
// Keys are handed on as a Unicode character's number, or as the name of a key that is not a
// character: 'backspace', 'enter' or 'end_of_input' (Ctrl+Z), as the program's window names them.
class ConsoleWindow {
  static COLUMNS = 80;
  static ROWS = 25;

  // `onKeys(codes)` takes the keys typed or pasted; `onClose()` is called by the close control.
  constructor(parent, { onKeys, onClose }) {
    this.onKeys = onKeys;
    this.onClose = onClose;
    this.active = true;

    const frame = document.createElement('div');
    frame.className = 'console-window';
    frame.hidden = true; // until the program's first output creates the window
    const bar = document.createElement('div');
    bar.className = 'console-title';
    this.titleText = document.createElement('span');
    this.titleText.className = 'console-title-text';
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'console-close';
    close.title = 'Inchide fereastra';
    close.setAttribute('aria-label', 'Inchide fereastra');
    close.textContent = '\u00d7';
    close.addEventListener('click', () => this.onClose());
    bar.append(this.titleText, close);

    this.screen = document.createElement('div');
    this.screen.className = 'console-screen';
    this.screen.setAttribute('role', 'log');
    this.rows = [];
    for (let r = 0; r < ConsoleWindow.ROWS; r += 1) {
      const row = document.createElement('div');
      row.className = 'console-row';
      this.rows.push(row);
      this.screen.append(row);
    }
    this.rowTexts = new Array(ConsoleWindow.ROWS).fill(null);
    this.cursor = document.createElement('div');
    this.cursor.className = 'console-cursor';
    this.cursor.setAttribute('aria-hidden', 'true');
    this.keys = document.createElement('textarea');
    this.keys.className = 'console-keys';
    this.keys.setAttribute('aria-label', 'Tastatura programului');
    this.keys.autocapitalize = 'off';
    this.keys.autocomplete = 'off';
    this.keys.spellcheck = false;
    this.keys.value = ConsoleWindow.SENTINEL;
    this.screen.append(this.cursor, this.keys);

    this.hint = document.createElement('p');
    this.hint.className = 'console-hint';
    this.hint.hidden = true;

    frame.append(bar, this.screen);
    this.frame = frame;
    this.element = document.createElement('div');
    this.element.append(frame, this.hint);
    parent.append(this.element);

    this.listen();
    this.fit = () => this.fitToWidth();
    window.addEventListener('resize', this.fit);
  }

  // A few characters always stay in the text field, so that an on-screen keyboard has something
  // to delete and reports its Backspace.
  static SENTINEL = '  ';

  listen() {
    // A tap or click on the window brings up the keyboard, unless it selected text to copy.
    this.screen.addEventListener('click', () => {
      if (String(window.getSelection())) return;
      this.focus();
    });
    // Desktop keyboards: keys as they are pressed.
    this.keys.addEventListener('keydown', (event) => this.keydown(event));
    // On-screen keyboards report text and deletions as input rather than as keys.
    this.keys.addEventListener('beforeinput', (event) => {
      const type = event.inputType;
      event.preventDefault();
      if (type === 'insertText' || type === 'insertReplacementText') {
        this.type(event.data || '');
      } else if (type === 'insertLineBreak' || type === 'insertParagraph') {
        this.send(['enter']);
      } else if (type === 'deleteContentBackward') {
        this.send(['backspace']);
      }
    });
    this.keys.addEventListener('input', () => {
      this.keys.value = ConsoleWindow.SENTINEL;
    });
    this.frame.addEventListener('paste', (event) => {
      event.preventDefault();
      this.type(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
    });
  }

  keydown(event) {
    if (event.isComposing || event.altKey || event.metaKey) return;
    let codes = null;
    if (event.ctrlKey) {
      if (event.key === 'z' || event.key === 'Z') codes = ['end_of_input'];
    } else if (event.key === 'Backspace') {
      codes = ['backspace'];
    } else if (event.key === 'Enter') {
      codes = ['enter'];
    } else if (event.key === 'Tab') {
      codes = [9];
    } else if ([...event.key].length === 1) {
      codes = [event.key.codePointAt(0)];
    }
    if (codes === null) return;
    event.preventDefault();
    this.send(codes);
  }

  // Text typed as a whole, as a paste: each line break (CR, LF or CR LF) is an Enter.
  type(text) {
    const codes = [];
    const chars = [...text];
    for (let i = 0; i < chars.length; i += 1) {
      const c = chars[i];
      if (c === '\r' || c === '\n') {
        codes.push('enter');
        if (c === '\r' && chars[i + 1] === '\n') i += 1;
      } else {
        codes.push(c.codePointAt(0));
      }
    }
    this.send(codes);
  }

  send(codes) {
    if (this.active && codes.length > 0) this.onKeys(codes);
  }

  focus() {
    this.keys.focus({ preventScroll: true });
  }

  // Draws the window's state: the 25 rows of text, the cursor, the title, and whether the window
  // has been created yet.
  draw(text, row, column, title, created) {
    const lines = text.split('\n');
    for (let r = 0; r < ConsoleWindow.ROWS; r += 1) {
      const line = lines[r] || '';
      if (this.rowTexts[r] === line) continue;
      this.rowTexts[r] = line;
      this.drawRow(this.rows[r], line);
    }
    const shown = Math.min(column, ConsoleWindow.COLUMNS - 1);
    this.cursor.style.left = `calc(4px + ${shown}ch)`;
    this.cursor.style.top = `calc(2px + ${row * 1.2 + 1}em)`;
    this.keys.style.left = this.cursor.style.left;
    this.keys.style.top = this.cursor.style.top;
    this.titleText.textContent = title;
    this.title = title;
    if (created && this.frame.hidden) {
      this.frame.hidden = false;
      this.fitToWidth();
    }
  }

  drawRow(element, line) {
    if (/^[\x20-\x7e]*$/.test(line)) {
      element.textContent = line;
      return;
    }
    // Each glyph from outside ASCII in a box of one column.
    element.textContent = '';
    let plain = '';
    for (const c of line) {
      if (c >= ' ' && c <= '~') {
        plain += c;
        continue;
      }
      if (plain) element.append(plain);
      plain = '';
      const glyph = document.createElement('span');
      glyph.className = 'g';
      glyph.textContent = c;
      element.append(glyph);
    }
    if (plain) element.append(plain);
  }

  get created() {
    return !this.frame.hidden;
  }

  // The run has ended normally: the window keeps its text and waits to be closed.
  deactivate(hint) {
    this.active = false;
    this.frame.classList.add('inactive');
    this.hint.textContent = hint;
    this.hint.hidden = false;
  }

  remove() {
    this.active = false;
    window.removeEventListener('resize', this.fit);
    this.element.remove();
  }

  // The grid is scaled down to the width available, as on a phone held upright.
  fitToWidth() {
    this.screen.style.removeProperty('--console-font-size');
    const available = this.element.parentElement
      ? this.element.parentElement.clientWidth
      : window.innerWidth;
    const natural = this.screen.scrollWidth + 4;
    if (natural > available && available > 0) {
      const size = Math.max(4, Math.floor((16 * available * 100) / natural) / 100);
      this.screen.style.setProperty('--console-font-size', `${size}px`);
    }
  }
}

module.exports = ConsoleWindow;
