// The rows of the table of problems, each defined beside its draws and statement in the source of
// its group of exercises (equations.cpp, whole_numbers.cpp, series.cpp, sorting.cpp) and gathered
// by problems.cpp.
#pragma once

#include "sheets/problems.h"

namespace exercitii::sheet_rows {

// Equations and geometry.
extern const SheetExercise kTriangleSides;
extern const SheetExercise kRootSigns;
extern const SheetExercise kCircle;
extern const SheetExercise kQuadraticEquation;
extern const SheetExercise kFirstDegreeEquation;
extern const SheetExercise kQuadraticRootsNature;

// Whole numbers.
extern const SheetExercise kSignOfNumber;
extern const SheetExercise kDescendingFour;
extern const SheetExercise kLargestFromDigits;
extern const SheetExercise kLargerOfTwo;
extern const SheetExercise kNumberFromDigits;
extern const SheetExercise kCountDigits;
extern const SheetExercise kQuotientAndRemainder;
extern const SheetExercise kSumsOfTwoSquares;

// Sequences and series.
extern const SheetExercise kRemainderCount;
extern const SheetExercise kReciprocalSquaresSum;
extern const SheetExercise kNonzeroProduct;
extern const SheetExercise kFractionSeriesSum;
extern const SheetExercise kThreeReciprocals;
extern const SheetExercise kHalvingMean;
extern const SheetExercise kOddSumEvenProduct;

// Sorting.
extern const SheetExercise kSortByExchange;
extern const SheetExercise kSortByMinimum;
extern const SheetExercise kNeighbourRatio;

}  // namespace exercitii::sheet_rows
