'use strict';
// The console window in the page: a frame with the title and a close control, the grid of 25 rows
// of 80 columns, one element of real text per row, and below it the window's own controls. It
// only draws what the program's window core hands it and passes on the keys typed into it; the
// grid, the cursor and the line editing are the program's.
//
// Keys are handed on as a Unicode character's number, or as the name of a key that is not a
// character: 'backspace', 'enter' or 'end_of_input' (Ctrl+Z), as the program's window names them.
// Text pasted, dropped or chosen as a file is handed on whole, as text.
//
// Escape is the keyboard's way out: it takes the focus from the window's keys to its close
// control; from there Tab goes on to the controls below the window and through the page, and
// Shift+Tab back into the window, which is one stop of the page's tab order. The program reads
// no byte for Escape.
let windows = 0;

class ConsoleWindow {
  static COLUMNS = 80;
  static ROWS = 25;
  // The smallest text of the window, in CSS pixels: on a narrower screen the window scrolls
  // sideways rather than shrink further.
  static MIN_FONT_SIZE = 12;

  // `onKeys(keys)` takes the keys typed, `onText(text)` the text pasted, dropped or chosen as a
  // file, and `onClose()` is called by the close control.
  constructor(parent, { onKeys, onText, onClose }) {
    this.onKeys = onKeys;
    this.onText = onText;
    this.onClose = onClose;
    this.active = true;
    windows += 1;
    this.number = windows;
    this.frame = this.buildFrame();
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
      this.hint,
    );
    parent.append(this.element);
    this.listen();
    this.fit = () => this.fitToWidth();
    window.addEventListener('resize', this.fit);
  }

  // The id of one of this window's elements.
  id(name) {
    return `console-${name}-${this.number}`;
  }

  // The window itself: the title bar over the screen, hidden until the program's first output
  // creates it. Inside the window Tab is typed, so the window's stop in the tab order is the
  // frame, which hands the focus to its keys when the keyboard reaches it; a press of the mouse
  // may be the start of a selection, and the click after it decides (see listen).
  buildFrame() {
    const frame = element('div', 'console-window');
    frame.hidden = true;
    frame.append(this.buildTitleBar(), this.buildScreen());
    frame.setAttribute('role', 'group');
    frame.setAttribute('aria-labelledby', this.id('title'));
    frame.tabIndex = 0;
    let pressed = false;
    frame.addEventListener('pointerdown', () => {
      pressed = true;
    });
    frame.addEventListener('pointerup', () => {
      pressed = false;
    });
    frame.addEventListener('focus', (event) => {
      if (event.target === frame && !pressed) this.focus();
    });
    return frame;
  }

  // The title and the close control.
  buildTitleBar() {
    const bar = element('div', 'console-title');
    this.titleText = element('span', 'console-title-text');
    this.titleText.id = this.id('title');
    this.close = element('button', 'console-close');
    this.close.type = 'button';
    this.close.title = 'Inchide fereastra';
    this.close.setAttribute('aria-label', 'Inchide fereastra');
    this.close.textContent = '\u00d7';
    this.close.addEventListener('click', () => this.onClose());
    bar.append(this.titleText, this.close);
    return bar;
  }

  // The grid of rows, the cursor, and the text field that takes the keys at the cursor. The rows
  // are there to be read and selected; what is new in them is said by the page's live region
  // instead, once, so the grid itself is not live.
  buildScreen() {
    this.screen = element('div', 'console-screen');
    this.rows = [];
    for (let r = 0; r < ConsoleWindow.ROWS; r += 1) {
      const row = element('div', 'console-row');
      this.rows.push(row);
      this.screen.append(row);
    }
    this.rowTexts = new Array(ConsoleWindow.ROWS).fill(null);
    this.cursor = element('div', 'console-cursor');
    this.cursor.setAttribute('aria-hidden', 'true');
    this.keys = element('textarea', 'console-keys');
    this.keys.setAttribute('aria-label', 'Tastatura programului');
    this.keys.setAttribute('aria-describedby', this.id('help'));
    this.keys.autocapitalize = 'off';
    this.keys.autocomplete = 'off';
    this.keys.spellcheck = false;
    this.keys.value = ConsoleWindow.SENTINEL;
    this.keys.tabIndex = -1;
    this.screen.append(this.cursor, this.keys);
    return this.screen;
  }

  // Below the window: the keys that an on-screen keyboard lacks, a file of answers, and how to
  // leave the window.
  buildTools() {
    const tools = element('div', 'console-tools');
    tools.hidden = true;
    this.endKey = this.button('Ctrl+Z', 'Ctrl+Z: sfarsitul intrarii', () => {
      this.send(['end_of_input']);
      this.focus();
    });
    this.enterKey = this.button('Enter', 'Enter: trimite randul', () => {
      this.send(['enter']);
      this.focus();
    });
    this.file = document.createElement('input');
    this.file.type = 'file';
    this.file.accept = '.txt,.in,text/plain';
    this.file.hidden = true;
    this.file.addEventListener('change', () => {
      const [chosen] = this.file.files;
      this.file.value = '';
      if (chosen) this.readFile(chosen);
    });
    this.fileButton = this.button('Alege un fisier cu raspunsuri', null, () => this.file.click());
    this.help = element('p', 'console-help');
    this.help.id = this.id('help');
    this.help.textContent =
      'Esc iese din fereastra, la butonul de inchidere (\u00d7); de acolo Tab trece mai departe, ' +
      'iar Shift+Tab inapoi in fereastra.';
    tools.append(this.endKey, this.enterKey, this.fileButton, this.file, this.help);
    return tools;
  }

  // What the window says around it: the progress of a long paste, what became of a paste that
  // was refused, the tap that brings up an on-screen keyboard, the sideways scroll of a narrow
  // screen, and the hint at the end of the run.
  buildNotices() {
    this.progress = element('p', 'console-progress');
    this.progress.hidden = true;
    this.progressBar = document.createElement('progress');
    this.progressBar.setAttribute('aria-label', 'Textul lipit, scris in fereastra');
    this.progressText = document.createElement('span');
    this.progress.append(this.progressBar, ' ', this.progressText);
    this.refusal = element('p', 'console-refusal');
    this.refusal.setAttribute('role', 'alert');
    this.touchHint = element('p', 'touch-hint', 'Atingeti fereastra pentru a scrie.');
    this.turnHint = element(
      'p',
      'console-turn-hint',
      'Fereastra se deruleaza la stanga si la dreapta; intoarceti telefonul pentru a o vedea intreaga.',
    );
    this.turnHint.hidden = true;
    this.hint = element('p', 'console-hint');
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
    // A file of answers, or text, dropped on the window is typed as if pasted.
    this.frame.addEventListener('dragover', (event) => {
      if (!this.active) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
    });
    this.frame.addEventListener('drop', (event) => {
      event.preventDefault();
      const data = event.dataTransfer;
      if (data.files && data.files.length > 0) this.readFile(data.files[0]);
      else this.type(data.getData('text/plain'));
    });
  }

  keydown(event) {
    if (event.isComposing || event.altKey || event.metaKey) return;
    if (event.key === 'Escape') {
      event.preventDefault();
      this.close.focus();
      return;
    }
    let keys = null;
    if (event.ctrlKey) {
      if (event.key === 'z' || event.key === 'Z') keys = ['end_of_input'];
    } else if (event.key === 'Backspace') {
      keys = ['backspace'];
    } else if (event.key === 'Enter') {
      keys = ['enter'];
    } else if (event.key === 'Tab') {
      keys = [9];
    } else if ([...event.key].length === 1) {
      keys = [event.key.codePointAt(0)];
    }
    if (keys === null) return;
    event.preventDefault();
    this.send(keys);
  }

  // Text typed as a whole, as a paste.
  type(text) {
    if (this.active && text.length > 0) this.onText(text);
  }

  send(keys) {
    if (this.active && keys.length > 0) this.onKeys(keys);
  }

  // A file's text, typed as if pasted.
  async readFile(file) {
    this.type(await file.text());
  }

  focus() {
    this.keys.focus({ preventScroll: true });
  }

  // Draws the window's state: the 25 rows of text, the cursor, the title, and whether the window
  // has been created yet. Each row is drawn without the blanks at its end, so that text copied
  // from the window has none; the row keeps its width of 80 columns.
  draw(text, row, column, title, created) {
    const lines = text.split('\n');
    for (let r = 0; r < ConsoleWindow.ROWS; r += 1) {
      const line = (lines[r] || '').replace(/ +$/, '');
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
      this.tools.hidden = false;
      this.fitToWidth();
    }
    if (this.scrolls) this.keepCursorInView();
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

  // Where the window scrolls sideways, the cursor stays in view.
  keepCursorInView() {
    const left = this.keys.offsetLeft;
    const view = this.screen;
    if (left < view.scrollLeft || left > view.scrollLeft + view.clientWidth - 16) {
      view.scrollLeft = Math.max(0, left - view.clientWidth / 2);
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
    this.progressText.textContent = `Se scrie textul lipit: ${taken} din ${total} randuri.`;
    this.progress.hidden = false;
  }

  // Says that a paste was refused, and why; `message` null takes the message away.
  refuse(message) {
    this.refusal.textContent = message || '';
  }

  // The run has ended normally: the window keeps its text and waits to be closed.
  deactivate(hint) {
    this.active = false;
    this.frame.classList.add('inactive');
    this.hint.textContent = hint;
    this.hint.hidden = false;
    this.showProgress(null);
  }

  remove() {
    this.active = false;
    window.removeEventListener('resize', this.fit);
    this.element.remove();
  }

  // The grid is scaled down to the width available, as on a phone held upright, but not below
  // MIN_FONT_SIZE: below that the window scrolls sideways, and the page says so.
  fitToWidth() {
    this.screen.style.removeProperty('--console-font-size');
    const available = this.element.parentElement
      ? this.element.parentElement.clientWidth
      : window.innerWidth;
    const natural = this.screen.scrollWidth + 4;
    this.scrolls = false;
    if (natural > available && available > 0) {
      const fitting = Math.floor((16 * available * 100) / natural) / 100;
      this.scrolls = fitting < ConsoleWindow.MIN_FONT_SIZE;
      const size = Math.max(ConsoleWindow.MIN_FONT_SIZE, fitting);
      this.screen.style.setProperty('--console-font-size', `${size}px`);
    }
    this.turnHint.hidden = !this.scrolls;
  }
}

// An element of the page with its class and its text, each where given.
function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text) e.textContent = text;
  return e;
}

module.exports = ConsoleWindow;
