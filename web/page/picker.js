// The choice picker beside the window (below it on a phone): the exercises of the menu as a list
// of buttons, each showing its menu line in full, as the program wrote it. Pressing one types its
// number and Enter into the menu, as a user would; when the run is over, it starts a new run and
// types them there. While a run is past its menu, the buttons wait for it to end.
//
// The lines are the program's: the menu that the first run writes, up to its prompt.
import TEXTS from './texts.js';
import { names } from './contract.js';

const KIND = names('event_kinds', 'value_read', 'read_failed');

const MENU_PROMPT = 'Ce doriti?=';
// A menu line ends with its choice in parentheses: "...triungiului(1)".
const MENU_LINE = /^(.*)\((\d+)\)$/;

export default (() => {
  const nav = document.getElementById('choices');
  const list = nav.querySelector('.choice-list');
  const busy = nav.querySelector('.choices-busy');
  busy.textContent = TEXTS.choices.busy;

  let menu = '';
  let read = false;
  let choose = null;

  // The menu as the first run writes it, up to its prompt.
  function take(bytes) {
    if (read) return;
    for (const b of bytes) menu += String.fromCharCode(b);
    read = menu.includes(MENU_PROMPT);
  }

  // The buttons, from the menu lines, once the window has appeared.
  function build() {
    if (!read) return;
    const lines = menu
      .slice(0, menu.indexOf(MENU_PROMPT))
      .split('\n')
      .map((l) => l.replace(/\s+$/, ''))
      .filter(Boolean);
    if (!lines.every((l) => MENU_LINE.test(l))) return;
    for (const line of lines) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'choice';
      button.textContent = line;
      const choice = Number(MENU_LINE.exec(line)[2]);
      button.dataset.choice = String(choice);
      button.addEventListener('click', () => choose && choose(choice));
      item.append(button);
      list.append(item);
    }
    menu = '';
    enable(ready);
    nav.hidden = false;
  }

  // Whether the buttons can type a choice now: not while a run is past its menu.
  let ready = true;
  function enable(now) {
    ready = now;
    for (const button of list.querySelectorAll('button')) button.disabled = !ready;
    busy.hidden = ready;
  }

  // The run that the buttons type into, and whether it has read its choice.
  let run = null;
  let chosen = false;
  document.addEventListener('exercitii:run-start', (e) => {
    run = e.detail.run;
    chosen = false;
    enable(true);
  });
  document.addEventListener('exercitii:output', (e) => take(e.detail.bytes));
  document.addEventListener('exercitii:window-shown', () => setTimeout(build, 0), { once: true });
  document.addEventListener('exercitii:console-events', (e) => {
    if (e.detail.run !== run || chosen) return;
    if (e.detail.events.some((ev) => ev.kind === KIND.value_read || ev.kind === KIND.read_failed)) {
      chosen = true;
      enable(false);
    }
  });
  document.addEventListener('exercitii:run-over', (e) => {
    if (e.detail.run === run) enable(true);
  });

  return {
    // `chooser(choice)` types a choice; the page (program.js) says when the picker may use it.
    connect(chooser) {
      choose = chooser;
    },
    enable,
  };
})();
