// The colours of the figures. Lines, marks and fills are of the Okabe-Ito set, which readers
// with a colour vision deficiency tell apart; each series also differs in its marker or dash.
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

// Text in colour: the same hues darkened to a contrast of at least 4.5:1 against the white of a
// figure and the pale orange of a fault's mark (MARK). The colours of texts that stand together
// in one figure (the triangle's a, b and c; the limit and E of a series; R and A, L of the
// circle) stay apart also for protanopia, deuteranopia and tritanopia.
const TEXT = {
  blue: '#0072B2', // 5.2:1 on white
  vermillion: '#B04000', // 5.9:1
  green: '#007A5A', // 5.3:1
  purple: '#9C2F6E', // 6.9:1
  ink: '#222222',
};

// The background of the mark of a fault or of a failed read.
const MARK = '#FFF3E0';

export { COLOURS, TEXT, MARK };
