/*
 * Turns a menu choice into a finished problem. The choice gives a name through kChoices, the name
 * finds a row in an array of pointers, and the row's own functions draw the inputs and word the
 * statement. Nothing is kept here between calls: the caller's generator is what moves on from one
 * problem to the next.
 */
#include "sheets/problems.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "menu/choices.h"
#include "sheets/rows.h"

namespace exercitii {

namespace {

using namespace sheet_rows;

// The order carries no meaning, as rows are found by name; a row missing from this array makes its
// choice throw.
const std::array kSheetExercises = {&kTriangleSides,
                                    &kSignOfNumber,
                                    &kDescendingFour,
                                    &kRootSigns,
                                    &kCircle,
                                    &kQuadraticEquation,
                                    &kFirstDegreeEquation,
                                    &kLargestFromDigits,
                                    &kLargerOfTwo,
                                    &kRemainderCount,
                                    &kReciprocalSquaresSum,
                                    &kNonzeroProduct,
                                    &kFractionSeriesSum,
                                    &kNumberFromDigits,
                                    &kCountDigits,
                                    &kThreeReciprocals,
                                    &kQuadraticRootsNature,
                                    &kQuotientAndRemainder,
                                    &kSumsOfTwoSquares,
                                    &kHalvingMean,
                                    &kOddSumEvenProduct,
                                    &kSortByExchange,
                                    &kSortByMinimum,
                                    &kNeighbourRatio};

}  // namespace

const SheetExercise& sheet_exercise(int choice) {
  // Choices count from 1 and entries from 0. Choice 0 becomes the largest size_t, which at()
  // refuses with an exception.
  const std::string_view name = kChoices.at(static_cast<std::size_t>(choice - 1)).name;
  for (const SheetExercise* row : kSheetExercises) {
    if (row->name == name) return *row;
  }
  throw std::out_of_range("no worksheet problems for the choice " + std::to_string(choice));
}

Problem draw_problem(int choice, bool trap, Generator& g) {
  const SheetExercise& row = sheet_exercise(choice);
  Problem problem;
  problem.choice = choice;
  problem.trap = trap;
  problem.inputs = trap ? row.trap(g) : row.school(g);
  // Worded from the inputs just drawn, so it has to follow them; it takes no generator and draws
  // nothing more.
  problem.statement = row.statement(problem.inputs);
  return problem;
}

}  // namespace exercitii
