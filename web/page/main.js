'use strict';
// The page: the figure panel, the steps of the solution and the choice picker beside the window,
// the history below it, then the first run of the program (whose compilation shell.html has
// begun), with the answers of the link that opened the page where it carries some. The parts that other scripts and the page's
// tests use are on `window`: ExercitiiPage (the runs), ExercitiiBeep, ExercitiiErrorBox,
// ExercitiiFigurePanel, ExercitiiSteps and ExercitiiHistory.
const { parseFragment } = require('./answers.js');
const ExercitiiFigurePanel = require('./figure_panel.js');
const ExercitiiSteps = require('./steps.js');
const ExercitiiHistory = require('./history.js');
const ExercitiiPage = require('./program.js');
const ExercitiiBeep = require('./beep.js');
const ExercitiiErrorBox = require('./error_box.js');
const ConsoleWindow = require('./window.js');
const Picker = require('./picker.js');
const TEXTS = require('./texts.js');

Object.assign(window, {
  ExercitiiPage,
  ExercitiiBeep,
  ExercitiiErrorBox,
  ExercitiiFigurePanel,
  ExercitiiSteps,
  ExercitiiHistory,
});
Picker.connect((choice) => ExercitiiPage.choose(choice));
// The key that ends the input, as this system names it.
for (const key of document.querySelectorAll('.end-key'))
  key.textContent = TEXTS.endKeyHelp(ConsoleWindow.MAC);

// Types the answers that the page's fragment carries into a new run, or says why it cannot;
// gives whether it did.
function openLink() {
  const link = parseFragment(window.location.hash);
  if (link === null) return false;
  if (link.refused) {
    ExercitiiPage.say(TEXTS.link.refused(link.refused));
    return false;
  }
  ExercitiiPage.typeAnswers(link.answers);
  ExercitiiPage.say(TEXTS.link.opened(link.answers.length));
  return true;
}

if (!openLink()) ExercitiiPage.start();
window.addEventListener('hashchange', openLink);
