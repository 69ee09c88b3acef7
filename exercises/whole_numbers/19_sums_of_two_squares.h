// Every way of writing a number as the sum of the squares of two positive whole numbers, written
// one pair a line as "i=<i> j=<j>", in increasing order of i and, for the same i, of j.
#pragma once

#include "console/console.h"

namespace exercitii {

// The pairs that trying every pair of candidates from 1 up to half of `n` finds, (n/2)^2 passes
// with single-real counters, found in about 3*sqrt(n) steps for every `n` below 33554432 (the
// tests compare the two, tests/square_pairs_pass_by_pass.h); for larger `n`, where such counters
// would stop growing, every pair, exactly.
void write_square_pairs(Console& con, Single n);

}  // namespace exercitii
