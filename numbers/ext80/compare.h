// The ordered comparisons: exact, a negative zero equal to zero, and a NaN on either side the
// invalid operation with the answer false.
#pragma once

#include <cstdint>

#include "numbers/ext80/format.h"

namespace exercitii::ext80 {

namespace detail {

// -1, 0 or 1 as a < b, a == b, a > b, for operands that are not NaNs.
constexpr int order(Extended a, Extended b) {
  if (is_zero(a) && is_zero(b)) return 0;
  const bool sign_a = sign_of(a);
  const bool sign_b = sign_of(b);
  if (sign_a != sign_b) return sign_a ? -1 : 1;
  // Canonical encodings of one sign are ordered as their magnitudes' bits.
  const std::uint16_t exp_a = exponent_field(a);
  const std::uint16_t exp_b = exponent_field(b);
  if (exp_a == exp_b && a.significand == b.significand) return 0;
  const bool below = exp_a != exp_b ? exp_a < exp_b : a.significand < b.significand;
  return below != sign_a ? -1 : 1;
}

}  // namespace detail

constexpr bool equal(Extended a, Extended b, unsigned& flags) {
  if (is_nan(a) || is_nan(b)) {
    flags |= kInvalid;
    return false;
  }
  return detail::order(a, b) == 0;
}

constexpr bool less(Extended a, Extended b, unsigned& flags) {
  if (is_nan(a) || is_nan(b)) {
    flags |= kInvalid;
    return false;
  }
  return detail::order(a, b) < 0;
}

constexpr bool less_equal(Extended a, Extended b, unsigned& flags) {
  if (is_nan(a) || is_nan(b)) {
    flags |= kInvalid;
    return false;
  }
  return detail::order(a, b) <= 0;
}

}  // namespace exercitii::ext80
