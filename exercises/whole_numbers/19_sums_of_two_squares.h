// Every way of writing a number as the sum of the squares of two positive whole numbers, written
// one pair a line as "i=<i> j=<j>", in increasing order of i and, for the same i, of j.
#pragma once

#include "console/console.h"

namespace exercitii {

// The pairs found by trying every pair of candidates from 1 up to half of `n`, with no early
// exit: (n/2)^2 passes. Counters held as single reals stop growing at 16777216, so the loops end
// only for `n` below 33554432; for larger `n` nothing is written.
void write_square_pairs_pass_by_pass(Console& con, Single n);

// The same lines for every `n` below 33554432, found in about 3*sqrt(n) steps; for larger `n`,
// every pair, exactly.
void write_square_pairs(Console& con, Single n);

}  // namespace exercitii
