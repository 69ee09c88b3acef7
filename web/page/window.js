// The console window in the page: a frame with the title and a close control, the grid of rows,
// one element of real text per row, and below it the window's own controls. It only draws what
// the program's window core hands it and passes on the keys typed into it; the grid, its size
// (the contract's `grid`), the cursor and the line editing are the program's.
//
// Keys are handed on as a Unicode character's number, or as the name of a key that is not a
// character: 'backspace', 'enter' or 'end_of_input' (Ctrl+Z, and Cmd+Z on a Mac), as the
// program's window names them. Text pasted, dropped or chosen as a file is handed on whole, as
// text.
//
// The window is one stop of the page's tab order, its keys; Tab and Shift+Tab leave it as they
// leave any field of a page, and Escape takes the focus to its close control. The console's tab
// byte is typed with Ctrl+I, as on a terminal, and a tab in pasted text is typed as it stands.
// The program reads no byte for Tab or Escape.
import TEXTS from './texts.js';
import { names } from './contract.js';
import { reveal } from './view.js';

const KEY = names('keys', 'backspace', 'enter', 'end_of_input');

let windows = 0;

// A Mac names its command key Cmd, and the shortcuts of its programs take it in place of Ctrl.
const MAC = /Mac|iPhone|iPad|iPod/.test(navigator.platform || navigator.userAgent);
// Where the keyboard is on the screen and a finger points, the grid shrinks to the width of the
// screen; elsewhere it keeps its size, following the browser's zoom, and scrolls sideways where
// it does not fit.
const TOUCH_SCREEN = window.matchMedia('(hover: none) and (pointer: coarse)');
// The letters of Romanian that the console's glyphs lack; its core drops them.
const NO_GLYPH = /[ăĂșȘşŞțȚţŢ]/;

class ConsoleWindow {
  static MAC = MAC;
  // The smallest text of the window, in CSS pixels: on a narrower screen the window scrolls
  // sideways rather than shrink further.
  static MIN_FONT_SIZE = 12;
  // The size of the window's text, in CSS pixels, where nothing shrinks it.
  static FONT_SIZE = 16;
  // The screen's padding left and right, and the frame's border, in CSS pixels (style.css).
  static PADDING = 4;
  static BORDER = 2;

  // `grid` is the size of the program's grid, {columns, rows}; `onKeys(keys)` takes the keys
  // typed, `onText(text)` the text pasted, dropped or chosen as a file, `waiting()` tells whether
  // text given earlier is still being typed, and `onClose()` is called by the close control.
  constructor(parent, grid, { onKeys, onText, onClose, waiting }) {
    this.columns = grid.columns;
    this.onKeys = onKeys;
    this.onText = onText;
    this.onClose = onClose;
    this.waiting = waiting || (() => false);
    this.active = true;
    // What has been typed on the line, as far as the hints below the window need it.
    this.line = '';
    // The files being read, the last of them, after which a file dropped next is typed.
    this.reading = Promise.resolve();
    this.filesBeingRead = 0;
    this.scrollX = 0;
    this.cursorRow = 0;
    windows += 1;
    this.number = windows;
    this.frame = this.buildFrame(grid.rows);
    this.tools = this.buildTools();
    this.buildNotices();
    this.element = element('div', 'console-place');
    this.element.append(
      this.touchHint,
      this.frame,
      this.turnHint,
      this.tools,
      this.progress,
      this.refusal,
      this.notice,
      this.hint,
    );
    parent.append(this.element);
    this.listen();
    // The grid takes its size before it holds any text, so that its text is laid out once.
    this.fitToWidth();
    this.fit = () => this.fitToWidth();
    window.addEventListener('resize', this.fit);
  }

  // The id of one of this window's elements.
  id(name) {
    return `console-${name}-${this.number}`;
  }

  // The window itself: the screen, and the title bar drawn above it, hidden until the program's
  // first output creates it. The title bar follows the screen in the page, so that the close
  // control is the next stop after the window's keys.
  buildFrame(rows) {
    const frame = element('div', 'console-window');
    frame.hidden = true;
    frame.append(this.buildScreen(rows), this.buildTitleBar());
    frame.setAttribute('role', 'group');
    frame.setAttribute('aria-labelledby', this.id('title'));
    return frame;
  }

  // The title and the close control.
  buildTitleBar() {
    const bar = element('div', 'console-title');
    this.titleText = element('span', 'console-title-text');
    this.titleText.id = this.id('title');
    this.close = element('button', 'console-close', '\u00d7');
    this.close.type = 'button';
    this.close.title = TEXTS.window.close;
    this.close.setAttribute('aria-label', TEXTS.window.close);
    this.close.addEventListener('click', () => this.onClose());
    bar.append(this.titleText, this.close);
    return bar;
  }

  // The grid of rows, each as wide as the grid's columns, the cursor, and the text field that
  // takes the keys at the cursor. The rows are there to be read and selected; what is new in them
  // is said by the page's live region instead, once, so the grid itself is not live.
  buildScreen(rows) {
    this.screen = element('div', 'console-screen');
    this.screen.style.setProperty('--console-columns', String(this.columns));
    this.rows = [];
    for (let r = 0; r < rows; r += 1) {
      const row = element('div', 'console-row');
      this.rows.push(row);
      this.screen.append(row);
    }
    this.rowTexts = new Array(rows).fill(null);
    this.cursor = element('div', 'console-cursor');
    this.cursor.setAttribute('aria-hidden', 'true');
    this.keys = element('textarea', 'console-keys');
    this.keys.setAttribute('aria-label', TEXTS.window.keys);
    this.keys.setAttribute('aria-describedby', this.id('help'));
    this.keys.autocapitalize = 'off';
    this.keys.autocomplete = 'off';
    this.keys.spellcheck = false;
    this.keys.value = ConsoleWindow.SENTINEL;
    this.screen.append(this.cursor, this.keys);
    return this.screen;
  }

  // Below the window: the keys that an on-screen keyboard lacks, a file of answers, and how to
  // leave the window.
  buildTools() {
    const tools = element('div', 'console-tools');
    tools.hidden = true;
    this.endKey = this.button(TEXTS.endKey(MAC), TEXTS.window.endButtonLabel(MAC), () => {
      this.send([KEY.end_of_input]);
      this.focus();
    });
    this.enterKey = this.button('Enter', TEXTS.window.enterButtonLabel, () => {
      this.send([KEY.enter]);
      this.focus();
    });
    this.file = document.createElement('input');
    this.file.type = 'file';
    this.file.accept = '.txt,.in,text/plain';
    this.file.hidden = true;
    this.file.addEventListener('change', () => {
      const chosen = [...this.file.files];
      this.file.value = '';
      this.dropFiles(chosen);
    });
    this.fileButton = this.button(TEXTS.window.fileButton, null, () => this.file.click());
    this.help = element('p', 'console-help', TEXTS.window.help);
    this.help.id = this.id('help');
    tools.append(this.endKey, this.enterKey, this.fileButton, this.file, this.help);
    return tools;
  }

  // What the window says around it: the progress of a long paste, what became of a paste or a
  // file that was refused, a hint about what was typed, the tap that brings up an on-screen
  // keyboard, the sideways scroll of a narrow screen, and the hint at the end of the run.
  buildNotices() {
    this.progress = element('p', 'console-progress');
    this.progress.hidden = true;
    this.progressBar = document.createElement('progress');
    this.progressBar.setAttribute('aria-label', TEXTS.window.pasteProgressLabel);
    this.progressText = document.createElement('span');
    this.progress.append(this.progressBar, ' ', this.progressText);
    this.refusal = element('p', 'console-refusal');
    this.refusal.setAttribute('role', 'alert');
    this.notice = element('p', 'console-notice');
    this.notice.setAttribute('role', 'status');
    this.touchHint = element('p', 'touch-hint', TEXTS.window.touchHint);
    this.turnHint = element('p', 'console-turn-hint', TEXTS.window.turnHint);
    this.turnHint.hidden = true;
    this.hint = element('p', 'console-hint');
    this.hint.setAttribute('role', 'status');
    this.hint.hidden = true;
  }

  // A few characters always stay in the text field, so that an on-screen keyboard has something
  // to delete and reports its Backspace.
  static SENTINEL = '  ';

  button(text, label, action) {
    const b = element('button', null, text);
    b.type = 'button';
    if (label) b.setAttribute('aria-label', label);
    b.addEventListener('click', action);
    return b;
  }

  listen() {
    // A tap or click on the window brings up the keyboard, unless it selected text to copy.
    this.screen.addEventListener('click', () => {
      if (String(window.getSelection())) return;
      this.focus();
    });
    this.screen.addEventListener('scroll', () => {
      this.scrollX = this.screen.scrollLeft;
    });
    // Desktop keyboards: keys as they are pressed.
    this.keys.addEventListener('keydown', (event) => this.keydown(event));
    // On-screen keyboards report text and deletions as input rather than as keys.
    this.keys.addEventListener('beforeinput', (event) => {
      const type = event.inputType;
      event.preventDefault();
      if (type === 'insertText' || type === 'insertReplacementText') {
        this.typeText(event.data || '');
      } else if (type === 'insertLineBreak' || type === 'insertParagraph') {
        this.send([KEY.enter]);
      } else if (type === 'deleteContentBackward') {
        this.send([KEY.backspace]);
      }
    });
    this.keys.addEventListener('input', () => {
      this.keys.value = ConsoleWindow.SENTINEL;
    });
    this.frame.addEventListener('paste', (event) => {
      event.preventDefault();
      this.type(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
    });
    // The rows selected with Ctrl+A are what a copy takes, though the focus is in the keys.
    this.keys.addEventListener('copy', (event) => {
      const selection = window.getSelection();
      if (!selection.rangeCount || !this.screen.contains(selection.anchorNode)) return;
      event.preventDefault();
      event.clipboardData.setData('text/plain', String(selection));
    });
  }

  keydown(event) {
    if (event.isComposing || event.altKey) return;
    if (event.metaKey && !MAC) return;
    const key = event.key;
    // Tab and Shift+Tab move the focus, as anywhere in the page.
    if (key === 'Tab') return;
    if (key === 'Escape') {
      event.preventDefault();
      this.close.focus();
      return;
    }
    let keys = null;
    if (event.ctrlKey || event.metaKey) {
      const letter = key.toLowerCase();
      if (letter === 'z') {
        keys = [KEY.end_of_input];
      } else if (letter === 'a') {
        event.preventDefault();
        this.selectRows();
        return;
      } else if (letter === 'i' && event.ctrlKey) {
        keys = [9];
      }
    } else if (key === 'Backspace') {
      keys = [KEY.backspace];
    } else if (key === 'Enter') {
      keys = [KEY.enter];
    } else if ([...key].length === 1) {
      if (!this.hintFor(key)) {
        event.preventDefault();
        return;
      }
      keys = [key.codePointAt(0)];
    }
    if (keys === null) return;
    event.preventDefault();
    this.send(keys);
  }

  // The hints for a character typed: a letter that the console cannot show is not typed, and
  // said so; a decimal comma after digits is typed, with the hint that the program takes a
  // point. Gives whether to type it.
  hintFor(c) {
    if (!this.active) return false;
    if (NO_GLYPH.test(c)) {
      this.say(TEXTS.window.noDiacritics);
      return false;
    }
    if (c === ',' && /[0-9]$/.test(this.line)) this.say(TEXTS.window.decimalComma);
    return true;
  }

  // A hint below the window, in a live region.
  say(text) {
    this.notice.textContent = text;
  }

  // Text typed on an on-screen keyboard, each character as if it were a key.
  typeText(text) {
    let kept = '';
    for (const c of text) {
      if (!this.hintFor(c)) continue;
      kept += c;
      this.line += c;
    }
    if (kept.length > 0) this.onText(kept);
  }

  // Text typed as a whole, as a paste; the console drops the letters it cannot show, and the
  // page says so.
  type(text) {
    if (!this.active || text.length === 0) return;
    if (NO_GLYPH.test(text)) this.say(TEXTS.window.noDiacritics);
    this.noteLine(text);
    this.onText(text);
  }

  send(keys) {
    if (!this.active || keys.length === 0) return;
    for (const key of keys) {
      if (key === KEY.enter) this.line = '';
      else if (key === KEY.backspace) this.line = this.line.slice(0, -1);
      else if (typeof key === 'number') this.line += String.fromCodePoint(key);
    }
    this.onKeys(keys);
  }

  // What stays on the line after `text`: what follows its last line break.
  noteLine(text) {
    const last = Math.max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
    this.line = last < 0 ? this.line + text : text.slice(last + 1);
  }

  // Files dropped or chosen: the first is typed as if pasted, after a file still being read; the
  // others of the same drop are refused, with a message. A text whose last line has no line
  // break is typed with one, so that its last answer is read too.
  dropFiles(files) {
    if (!files.length) return;
    const [file, ...others] = files;
    if (this.filesBeingRead > 0 || this.waiting()) this.say(TEXTS.files.queued(file.name));
    this.filesBeingRead += 1;
    this.reading = this.reading.then(async () => {
      try {
        const text = await file.text();
        if (/^(image|audio|video)\//.test(file.type) || text.includes('\u0000')) {
          this.refuse(TEXTS.files.notText(file.name));
          return;
        }
        this.type(text.length && !/[\r\n]$/.test(text) ? `${text}\n` : text);
        if (others.length) this.refuse(TEXTS.files.onlyFirst(file.name, others.length));
      } finally {
        this.filesBeingRead -= 1;
      }
    });
  }

  // Text dropped on the page, typed as if pasted.
  dropText(text) {
    this.type(text);
  }

  // Marks the window as the place where a file being dragged over the page goes.
  highlight(on) {
    this.frame.classList.toggle('drop-target', on && this.active);
  }

  // Selects the rows of the window, the text that a copy then takes.
  selectRows() {
    const range = document.createRange();
    range.setStartBefore(this.rows[0]);
    range.setEndAfter(this.rows[this.rows.length - 1]);
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }

  focus() {
    this.keys.focus({ preventScroll: true });
  }

  // Brings the window into view, as after a choice pressed below it on a phone: the whole window
  // where it fits on the screen, else the row of its cursor with as much of the window above it
  // as fits, as while the user types.
  show() {
    if (this.created) this.reveal();
  }

  // At the next frame, as the page is laid out for it anyway, so that a drawing forces no layout
  // of its own.
  reveal() {
    if (this.revealing) return;
    this.revealing = true;
    requestAnimationFrame(() => {
      this.revealing = false;
      if (this.element.isConnected) reveal(this.frame, this.rows[this.cursorRow]);
    });
  }

  // Draws the window's state: the rows of text, the cursor, the title, and whether the window has
  // been created yet. Each row is drawn without the blanks at its end, so that text copied from
  // the window has none; the row keeps its width of the grid's columns.
  draw(text, row, column, title, created) {
    const lines = text.split('\n');
    for (let r = 0; r < this.rows.length; r += 1) {
      const line = (lines[r] || '').replace(/ +$/, '');
      if (this.rowTexts[r] === line) continue;
      this.rowTexts[r] = line;
      this.drawRow(this.rows[r], line);
    }
    const shown = Math.min(column, this.columns - 1);
    this.cursorRow = row;
    this.cursor.style.left = `calc(${ConsoleWindow.PADDING}px + ${shown}ch)`;
    this.cursor.style.top = `calc(2px + ${row * 1.2 + 1}em)`;
    this.keys.style.left = this.cursor.style.left;
    this.keys.style.top = this.cursor.style.top;
    this.titleText.textContent = title;
    this.title = title;
    if (created && this.frame.hidden) {
      this.frame.hidden = false;
      this.tools.hidden = false;
    }
    if (this.scrolls) this.keepCursorInView(shown);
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

  // Where the window scrolls sideways, the cursor stays in view. Its place comes from its column
  // and the width of a column, and the scroll from the screen's own events, so that drawing
  // forces no layout of the page to find them.
  keepCursorInView(column) {
    const left = ConsoleWindow.PADDING + column * this.columnWidth;
    if (left < this.scrollX || left > this.scrollX + this.viewWidth - 16) {
      this.scrollX = Math.max(0, left - this.viewWidth / 2);
      this.screen.scrollLeft = this.scrollX;
    }
  }

  get created() {
    return !this.frame.hidden;
  }

  // How far a long paste has been typed, or null once it has been typed whole.
  showProgress(taken, total) {
    if (taken === null) {
      this.progress.hidden = true;
      return;
    }
    this.progressBar.max = total;
    this.progressBar.value = taken;
    this.progressText.textContent = TEXTS.window.pasteProgress(taken, total);
    this.progress.hidden = false;
  }

  // Says that a paste or a file was refused, and why; `message` null takes the message away.
  refuse(message) {
    this.refusal.textContent = message || '';
  }

  // The run has ended normally: the window keeps its text and waits to be closed.
  deactivate() {
    this.active = false;
    this.frame.classList.add('inactive');
    this.frame.classList.remove('drop-target');
    this.hint.textContent = TEXTS.window.ended;
    this.hint.hidden = false;
    this.showProgress(null);
  }

  remove() {
    this.active = false;
    window.removeEventListener('resize', this.fit);
    this.element.remove();
  }

  // On a touch screen the grid is scaled down to the width available, as on a phone held
  // upright, but not below MIN_FONT_SIZE: below that the window scrolls sideways, and the page
  // says so. Elsewhere the grid keeps its size, which follows the browser's zoom, and scrolls
  // where it does not fit. The one layout read here also gives the width of a column.
  fitToWidth() {
    this.screen.style.removeProperty('--console-font-size');
    const available = this.element.parentElement
      ? this.element.parentElement.clientWidth
      : window.innerWidth;
    const natural = this.screen.scrollWidth + 2 * ConsoleWindow.BORDER;
    let size = ConsoleWindow.FONT_SIZE;
    if (TOUCH_SCREEN.matches && natural > available && available > 0) {
      const fitting = Math.floor((size * available * 100) / natural) / 100;
      size = Math.max(ConsoleWindow.MIN_FONT_SIZE, fitting);
      this.screen.style.setProperty('--console-font-size', `${size}px`);
    }
    const scale = size / ConsoleWindow.FONT_SIZE;
    const width = natural * scale;
    this.columnWidth =
      ((natural - 2 * ConsoleWindow.BORDER - 2 * ConsoleWindow.PADDING) / this.columns) * scale;
    this.scrolls = width > available + 0.5;
    this.viewWidth = Math.min(available, width) - 2 * ConsoleWindow.BORDER;
    this.turnHint.hidden = !(this.scrolls && TOUCH_SCREEN.matches);
  }
}

// An element of the page with its class and its text, each where given.
function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text) e.textContent = text;
  return e;
}

export default ConsoleWindow;
