'use strict';
// The panel beside the console window that shows the figure of the run in progress. It keeps the
// console events of the run and draws the figure again from all of them, at most once a frame, so
// that a run that reads or writes many numbers at once costs one drawing.
const Figures = require('./figures/index.js');

module.exports = (() => {
  // A run that pastes more numbers than this still runs; its figure keeps the first ones.
  const MAX_EVENTS = 100000;

  const panel = document.getElementById('side-panel');
  panel.classList.add('figure-panel');
  panel.setAttribute('aria-label', 'Figura exercitiului');
  const figure = document.createElement('div');
  figure.className = 'figure-holder';
  panel.appendChild(figure);

  let run = null;
  let events = [];
  let pending = false;

  function draw() {
    pending = false;
    const shown = Figures.render(figure, events);
    panel.hidden = !shown;
  }

  function later() {
    if (pending) return;
    pending = true;
    requestAnimationFrame(draw);
  }

  document.addEventListener('exercitii:run-start', (e) => {
    run = e.detail.run;
    events = [];
    draw();
  });
  document.addEventListener('exercitii:console-event', (e) => {
    if (e.detail.run !== run || events.length >= MAX_EVENTS) return;
    events.push(e.detail.event);
    later();
  });

  return {
    // For the page's tests: the events of the run so far.
    get events() {
      return events.slice();
    },
  };
})();
