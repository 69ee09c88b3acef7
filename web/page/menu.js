// The program's menu as each run writes it: its lines, each ending with its choice in parentheses
// ("...triungiului(1)"), then its prompt. The page names a run's exercise by the line of its choice.
const MENU_PROMPT = 'Ce doriti?=';
const MENU_LINE = /^(.*)\((\d+)\)$/;

// The lines of the menu in `text`, the output of a run up to its prompt: the line of each choice,
// without its number, by the choice; null where the text is not a whole menu.
function menuLines(text) {
  const end = text.indexOf(MENU_PROMPT);
  if (end < 0) return null;
  const lines = text
    .slice(0, end)
    .split('\n')
    .map((l) => l.replace(/\s+$/, ''))
    .filter(Boolean);
  const byChoice = new Map();
  for (const line of lines) {
    const match = MENU_LINE.exec(line);
    if (!match) return null;
    byChoice.set(Number(match[2]), match[1]);
  }
  return byChoice;
}

export { MENU_PROMPT, menuLines };
