// The page: the figure panel, the steps of the solution and the choice picker beside the window,
// the history below it, then the first run of the program (whose compilation start.js has
// begun), with the answers of the link that opened the page where it carries some. The parts
// that the page's tests use are on `window`: ExercitiiPage (the runs), ExercitiiBeep,
// ExercitiiErrorBox, ExercitiiFigurePanel, ExercitiiSteps, ExercitiiHistory, and the modules
// ExercitiiContract, ExercitiiFigures and ExercitiiNames.
import { parseFragment } from './answers.js';
import * as ExercitiiContract from './contract.js';
import * as ExercitiiFigures from './figures/index.js';
import * as ExercitiiNames from './names.js';
import ExercitiiFigurePanel from './figure_panel.js';
import ExercitiiSteps from './steps.js';
import ExercitiiHistory from './history.js';
import ExercitiiPage from './program.js';
import ExercitiiBeep from './beep.js';
import ExercitiiErrorBox from './error_box.js';
import ConsoleWindow from './window.js';
import Picker from './picker.js';
import TEXTS from './texts.js';

Object.assign(window, {
  ExercitiiPage,
  ExercitiiBeep,
  ExercitiiErrorBox,
  ExercitiiFigurePanel,
  ExercitiiSteps,
  ExercitiiHistory,
  ExercitiiContract,
  ExercitiiFigures,
  ExercitiiNames,
});
Picker.connect((choice) => ExercitiiPage.choose(choice));
// The key that ends the input, as this system names it.
for (const key of document.querySelectorAll('.end-key'))
  key.textContent = TEXTS.endKeyHelp(ConsoleWindow.MAC);

// Types the answers that the page's fragment carries into a new run, or says why it cannot; gives
// whether it did. The answers are used once: the fragment then leaves the address, so that a
// reload starts afresh. A refused link says so; when the page opens with it, in its first run.
function openLink(opening) {
  const link = parseFragment(window.location.hash);
  if (link === null) return false;
  const url = new URL(window.location.href);
  url.hash = '';
  window.history.replaceState(window.history.state, '', url.href);
  if (link.refused) {
    if (opening) ExercitiiPage.start();
    ExercitiiPage.say(TEXTS.link.refused(link.refused));
    return opening;
  }
  ExercitiiPage.typeAnswers(link.answers, link.end);
  ExercitiiPage.say(TEXTS.link.opened(link.answers.length, link.end !== null));
  return true;
}

if (!openLink(true)) ExercitiiPage.start();
window.addEventListener('hashchange', () => openLink(false));
