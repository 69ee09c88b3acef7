#include "terminal/step_report.h"

#include <cstddef>
#include <new>

namespace exercitii {

std::string StepReport::text(bool utf8) const {
  try {
    std::string text = std::string(kStepsTitle) + "\n";
    for (const Step& step : list_.steps()) {
      // "12. " in front of a step, "… " in front of the steps left out; the lines that follow a
      // line break inside a step stand under its first letter, also the empty line after an
      // answer that ends with a line break.
      const std::string mark = step.number == 0 ? "… " : std::to_string(step.number) + ". ";
      const std::size_t indent = step.number == 0 ? 2 : mark.size();
      text += mark;
      for (const char c : step_text(step)) {
        text += c;
        if (c == '\n') text.append(indent, ' ');
      }
      text += '\n';
    }
    return utf8 ? text : without_diacritics(text);
  } catch (const std::bad_alloc&) {
    // The answer is written already; of the steps, only that they did not fit.
    const std::string lost = std::string(kStepsTitle) + "\n… " +
                             step_text(Step{StepKind::steps_unwritten, {}, 0}) + "\n";
    return utf8 ? lost : without_diacritics(lost);
  }
}

}  // namespace exercitii
