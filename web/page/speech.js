// What a screen reader says of the window: the text that the window shows as it is written (the
// prompts, the echo of each line typed, the answers), each once and in order, in a live region
// of its own. The window's rows stay as they are for the eye; they are not live, so that a new
// row does not make a screen reader read the whole window again.
//
// A long stretch of text, such as the window's echo of a paste of thousands of lines, is said
// by its last lines only, after how many lines came before them.
const LONG_LINES = 40;
const LAST_LINES = 10;
// The region keeps this many of the latest texts; older ones have been said already.
const KEPT = 50;

import TEXTS from './texts.js';

const region = document.getElementById('console-speech');

function say(text) {
  if (!text) return;
  let lines = text.split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  let said = text;
  if (lines.length > LONG_LINES) {
    const left = lines.length - LAST_LINES;
    lines = lines.slice(left);
    said = TEXTS.speech.longText(left) + lines.join('\n');
  }
  const part = document.createElement('p');
  part.textContent = said;
  region.append(part);
  while (region.childElementCount > KEPT) region.firstElementChild.remove();
}

// Everything said so far that the region still keeps, for the page's tests.
function said() {
  return [...region.children].map((p) => p.textContent);
}

export { say, said };
