// The exact sums of the two series of the menu, for bounds up to the millions: what the sums are
// in mathematics, beside what the program's single real E keeps of them. Each is computed in a
// binary format of 128 significant bits and is exact to at least 30 significant digits, twice
// the digits that a step shows. The square root that the roots of a quadratic equation need is
// computed in the same format, to the same digits.
#pragma once

#include <cstdint>

#include "exact/exact.h"

namespace exercitii {

// 1/(1·1) + 1/(2·2) + ... + 1/(n·n), for n from 1 on.
Exact reciprocal_squares_sum(std::int64_t n);
// The limit of that sum as n grows, π²/6.
Exact reciprocal_squares_limit();

// 1/(2·3) + 2/(3·4) + ... + n/((n+1)·(n+2)), for n from 1 on. It grows without limit, as the
// natural logarithm of n does.
Exact fraction_series_sum(std::int64_t n);

// The square root of x, which is not negative: exact to at least 30 significant digits.
Exact square_root(const Exact& x);

}  // namespace exercitii
