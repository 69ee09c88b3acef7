#include "sheets/problems.h"

#include <array>
#include <cstddef>

#include "sheets/rows.h"

namespace exercitii {

namespace {

using namespace sheet_rows;

// Row k holds choice kFirstSheetChoice + k.
const std::array<const SheetExercise*, kLastSheetChoice - kFirstSheetChoice + 1> kSheetExercises = {
    &kTriangleSides,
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
  return *kSheetExercises.at(static_cast<std::size_t>(choice - kFirstSheetChoice));
}

Problem draw_problem(int choice, bool trap, Generator& g) {
  const SheetExercise& row = sheet_exercise(choice);
  Problem problem;
  problem.choice = choice;
  problem.trap = trap;
  problem.inputs = trap ? row.trap(g) : row.school(g);
  problem.statement = row.statement(problem.inputs);
  return problem;
}

}  // namespace exercitii
