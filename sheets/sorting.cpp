// The problems of the sorting exercises: choices 22, 23, 24.
#include <cstdint>

#include "sheets/rows.h"
#include "sheets/wording.h"

namespace exercitii::sheet_rows {

namespace {

// Choices 22 and 23: four to eight whole numbers from -50 to 99.
std::vector<Typed> sort_school(Generator& g) {
  std::vector<std::int64_t> numbers;
  for (std::int64_t n = g.between(4, 8); n > 0; --n)
    numbers.push_back(g.between(-50, 99));
  return counted(numbers);
}

// The trap of choices 22 and 23: one of the numbers from 32768 up, which the 16-bit read takes
// as negative, so that the largest number comes out first.
std::vector<Typed> sort_trap(Generator& g) {
  std::vector<std::int64_t> numbers;
  for (std::int64_t n = g.between(3, 7); n > 0; --n)
    numbers.push_back(g.between(-50, 99));
  numbers.push_back(g.between(32768, 40000));
  shuffle(g, numbers);
  return counted(numbers);
}

std::string sort_statement(std::span<const Typed> in) {
  return "Ordonați crescător numerele " + listed(in.subspan(1)) + ".";
}

constexpr Form kSortForms[] = {{"{} ", "", true}};
constexpr Part kSortAnswer[] = {kSortForms};

// Choice 24: three to five distinct whole numbers from 1 to 20.
std::vector<Typed> ratio_school(Generator& g) {
  return counted(distinct(g, static_cast<std::size_t>(g.between(3, 5)), 1, 20));
}

// Traps of choice 24, whose mathematical answer is the last two of the sorted list:
// - a negative number and a 0 among positive ones: the program divides every number of the
//   sorted list by the next, the negative one by 0 too, the division by zero;
// - -d·10^30 and d·10^-20 below the positive ones: the quotient of the first pair is beyond the
//   single reals, an overflow.
std::vector<Typed> ratio_trap(Generator& g) {
  std::vector<Typed> numbers = typed(distinct(g, static_cast<std::size_t>(g.between(2, 3)), 1, 20));
  if (g.chance(1, 2)) {
    numbers.push_back(whole(0));
    numbers.push_back(whole(-g.between(1, 20)));
  } else {
    numbers.push_back({-g.between(1, 9), 30});
    numbers.push_back({g.between(1, 9), -20});
  }
  shuffle(g, numbers);
  return counted(numbers);
}

std::string ratio_statement(std::span<const Typed> in) {
  return "Ordonați crescător numerele " + listed(in.subspan(1)) +
         ", apoi împărțiți penultimul număr la ultimul.";
}

constexpr Form kRatioForms[] = {{"RAP={RAP}", ""}};
constexpr Part kRatioAnswer[] = {kRatioForms};

}  // namespace

const SheetExercise kSortByExchange = {"sort_by_exchange", sort_school, sort_trap, sort_statement,
                                       kSortAnswer};
const SheetExercise kSortByMinimum = {"sort_by_minimum", sort_school, sort_trap, sort_statement,
                                      kSortAnswer};
const SheetExercise kNeighbourRatio = {"neighbour_ratio", ratio_school, ratio_trap, ratio_statement,
                                       kRatioAnswer};

}  // namespace exercitii::sheet_rows
