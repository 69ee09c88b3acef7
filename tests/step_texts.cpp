// Prints every text of the steps of a solution, one a line, each placeholder replaced by a blank:
// the heading of the list and the text of each kind of step. tests/steps/spelling_check.sh spells
// them.
#include <iostream>
#include <string>
#include <string_view>

#include "console/steps.h"

int main() {
  std::cout << exercitii::kStepsTitle << '\n';
  for (const exercitii::StepKindRow& row : exercitii::kStepKinds) {
    std::string line;
    bool in_placeholder = false;
    for (const char c : row.text) {
      if (c == '{') {
        in_placeholder = true;
      } else if (c == '}') {
        in_placeholder = false;
        line += ' ';
      } else if (!in_placeholder) {
        line += c;
      }
    }
    std::cout << line << '\n';
  }
}
