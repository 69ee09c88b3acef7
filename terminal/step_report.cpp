#include "terminal/step_report.h"

#include <cstddef>

namespace exercitii {

std::string StepReport::text(bool utf8) const {
  std::string text = std::string(kStepsTitle) + "\n";
  for (const Step& step : list_.steps()) {
    // "12. " in front of a step, "… " in front of the steps left out; the lines that follow a
    // line break inside a step stand under its first letter.
    const std::string mark = step.number == 0 ? "… " : std::to_string(step.number) + ". ";
    const std::size_t indent = step.number == 0 ? 2 : mark.size();
    text += mark;
    const std::string line = step_text(step);
    for (std::size_t k = 0; k < line.size(); ++k) {
      text += line[k];
      if (line[k] == '\n' && k + 1 < line.size()) text.append(indent, ' ');
    }
    text += '\n';
  }
  return utf8 ? text : without_diacritics(text);
}

}  // namespace exercitii
