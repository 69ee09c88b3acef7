// The key of a problem: what the program writes when the problem's lines are typed, found by a
// run of the program's own session on a console over memory. Nothing of it is computed again.
#pragma once

#include <string>
#include <vector>

#include "menu/menu.h"
#include "sheets/problem.h"

namespace exercitii {

struct ProgramAnswer {
  // What the run wrote after it had taken the last line typed: the answer, or what stood written
  // when a fault ended the run.
  std::string text;
  // The reports of the run's error boxes, in order, each without the line break that may end it:
  // "sqrt: DOMAIN error", "Floating Point: Invalid".
  std::vector<std::string> reports;
  Outcome outcome;
  // Whether the run took every line typed, and asked for none beyond them: a problem is drawn
  // with exactly the inputs its exercise reads.
  bool read_all = false;
  bool asked_more = false;
};

// Runs the program on the problem's typed lines, delivered one line at a time as a terminal
// delivers them.
ProgramAnswer run_problem(const Problem& problem);

}  // namespace exercitii
