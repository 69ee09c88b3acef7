'use strict';
// The colours of the figures: the Okabe-Ito set, which readers with a colour vision deficiency
// tell apart; each series also differs in its marker or dash.
const COLOURS = {
  blue: '#0072B2',
  orange: '#E69F00',
  vermillion: '#D55E00',
  green: '#009E73',
  sky: '#56B4E9',
  purple: '#CC79A7',
  ink: '#222222',
  grid: '#DDDDDD',
};

module.exports = { COLOURS };
