// The choice picker beside the window (below it on a phone): the exercises of the menu as a list
// of buttons, each showing its menu line in full, as the program writes it. Pressing one types its
// number and Enter into the menu, as a user would; when the run is over, it starts a new run and
// types them there. While a run is past its menu, the buttons wait for it to end.
//
// The choices and their lines are the program's: those of its contract that the menu lists.
import TEXTS from './texts.js';
import { names } from './contract.js';
import { EVENTS } from './names.js';
import CONTRACT from './page_contract.js';

const KIND = names('event_kinds', 'value_read', 'read_failed');

export default (() => {
  const nav = document.getElementById('choices');
  const list = nav.querySelector('.choice-list');
  const busy = nav.querySelector('.choices-busy');
  busy.textContent = TEXTS.choices.busy;

  let choose = null;

  // The buttons, from the choices of the contract that the menu lists, once the first window has
  // appeared.
  function build() {
    for (const { number, line } of CONTRACT.choices.filter((c) => c.line !== '')) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'choice';
      button.textContent = line;
      button.dataset.choice = String(number);
      button.addEventListener('click', () => choose && choose(number));
      item.append(button);
      list.append(item);
    }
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
  document.addEventListener(EVENTS.runStart, (e) => {
    run = e.detail.run;
    chosen = false;
    enable(true);
  });
  document.addEventListener(EVENTS.windowShown, () => setTimeout(build, 0), { once: true });
  document.addEventListener(EVENTS.consoleEvents, (e) => {
    if (e.detail.run !== run || chosen) return;
    if (e.detail.events.some((ev) => ev.kind === KIND.value_read || ev.kind === KIND.read_failed)) {
      chosen = true;
      enable(false);
    }
  });
  document.addEventListener(EVENTS.runOver, (e) => {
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
