// The test oracle of choice 19: the pairs of positive whole numbers whose squares add up to n,
// found by trying every pair of candidates, as the exercise once did, with single-real counters
// and no early exit. The suite checks the exercise's search against it, and the benchmark times
// the two (bench/sums_of_two_squares_bench.cpp).
#pragma once

#include "console/console.h"

namespace exercitii {

// The lines "i=<i> j=<j>" of the exercise, from (n/2)^2 passes of its loops. Counters held as
// single reals stop growing at 16777216, so the loops end only for `n` below 33554432; for larger
// `n` nothing is written.
void write_square_pairs_pass_by_pass(Console& con, Single n);

}  // namespace exercitii
