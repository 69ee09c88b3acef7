// Prints every text of the worksheets in Romanian, one a line: the sheet's own words, the words of
// each form of each exercise's answer, and the statements of the problems drawn for many seeds,
// school problems and traps. tests/sheets/spelling_check.sh spells them.
#include <iostream>
#include <string_view>

#include "sheets/generator.h"
#include "sheets/problems.h"
#include "sheets/sheet_words.h"

int main() {
  using namespace exercitii;
  for (const std::string_view words : kSheetWords)
    std::cout << words << '\n';
  for (int choice = kFirstSheetChoice; choice <= kLastSheetChoice; ++choice) {
    for (const Part& part : sheet_exercise(choice).answer) {
      for (const Form& form : part)
        std::cout << form.words << '\n';
    }
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
      for (const bool trap : {false, true}) {
        Generator g(problem_seed(seed, 0, static_cast<std::uint64_t>(choice), trap, 0));
        std::cout << draw_problem(choice, trap, g).statement << '\n';
      }
    }
  }
}
