// The table of the worksheets' problems: for each exercise of the menu, how to draw the inputs of
// a school problem and of a trap (a "capcană", where the program's answer departs from the
// mathematics), the statement of the problem and the forms of its answer.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/answers.h"
#include "sheets/generator.h"
#include "sheets/problem.h"

namespace exercitii {

struct SheetExercise {
  // The name of the exercise in the table of choices (menu/choices.h), such as
  // "quadratic_equation".
  std::string_view name;
  // The inputs of a school problem: small whole numbers, roots that come out whole or with one
  // decimal, lists of a few numbers; the program's answer is then the mathematical one, in the
  // digits the program writes (for a real that does not end, such as the area of a circle, the
  // last of them are those of a single real). A school problem never ends by a fault.
  std::vector<Typed> (*school)(Generator& g);
  // The inputs of a trap: a 16- or 32-bit wrap, a rounding where a real is stored, a term that a
  // sum absorbs, an overflow or a fault, each where it changes the answer.
  std::vector<Typed> (*trap)(Generator& g);
  // The statement of the problem for its inputs, in Romanian with diacritics.
  std::string (*statement)(std::span<const Typed> inputs);
  // The parts of the answer, in the order in which the program writes them.
  std::span<const Part> answer;
};

// The exercises that a worksheet can hold: the choices 1 to 24 of the menu.
inline constexpr int kFirstSheetChoice = 1;
inline constexpr int kLastSheetChoice = 24;

// The row of the exercise that a choice from kFirstSheetChoice to kLastSheetChoice runs, found by
// the exercise's name in the table of choices.
const SheetExercise& sheet_exercise(int choice);

// Draws a problem of the choice with its own generator.
Problem draw_problem(int choice, bool trap, Generator& g);

}  // namespace exercitii
