// The page's scripts and style made small for the one file of the page: comments and the blanks
// between tokens dropped. Each stretch between two tokens of a script becomes one line break
// where it held one (so that a line break still ends a statement where it did), one blank where
// it held only blanks, and nothing where it held nothing, so that the tokens stay what they were.
import { createRequire } from 'node:module';

// Debian's acorn, which Emscripten needs too, through NODE_PATH.
const acorn = createRequire(import.meta.url)('acorn');

const LINE_BREAK = /[\n\r\u2028\u2029]/;

export function minifyScript(source) {
  const tokens = [];
  acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'script', onToken: tokens });
  let out = '';
  let end = null;
  for (const token of tokens) {
    if (token.type === acorn.tokTypes.eof) break;
    if (end !== null && token.start > end) {
      out += LINE_BREAK.test(source.slice(end, token.start)) ? '\n' : ' ';
    }
    out += source.slice(token.start, token.end);
    end = token.end;
  }
  return out;
}

// A style sheet without its comments, each run of blanks one blank, none around the marks that
// separate rules and declarations. The page's style has no strings in which that would matter
// but its font names, whose single blanks stay.
export function minifyStyle(source) {
  return source
    .replace(/\/\*[\s\S]*?\*\//g, '')
    .replace(/\s+/g, ' ')
    .replace(/ ?([{};,>]) ?/g, '$1')
    .replace(/;}/g, '}')
    .trim();
}
