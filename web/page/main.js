'use strict';
// The page: the figure panel and the steps of the solution beside the window, then the first run
// of the program. The parts that other scripts and the page's tests use are on `window`:
// ExercitiiPage (the runs), ExercitiiBeep, ExercitiiErrorBox, ExercitiiFigurePanel and
// ExercitiiSteps.
const ExercitiiFigurePanel = require('./figure_panel.js');
const ExercitiiSteps = require('./steps.js');
const ExercitiiPage = require('./program.js');
const ExercitiiBeep = require('./beep.js');
const ExercitiiErrorBox = require('./error_box.js');

Object.assign(window, {
  ExercitiiPage,
  ExercitiiBeep,
  ExercitiiErrorBox,
  ExercitiiFigurePanel,
  ExercitiiSteps,
});
ExercitiiPage.start();
