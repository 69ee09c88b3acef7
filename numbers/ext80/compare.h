// The ordered comparisons: exact, a negative zero equal to zero, and a NaN or a refused encoding
// on either side the invalid operation with the answer false.
#pragma once

#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"

namespace exercitii::ext80 {

namespace detail {

// -1, 0 or 1 as a < b, a == b, a > b, for two normal numbers: within one sign their encodings
// are ordered as their magnitudes.
constexpr int order_normal(Extended a, Extended b) {
  if (a == b) return 0;
  const bool sign_a = sign_of(a);
  if (sign_a != sign_of(b)) return sign_a ? -1 : 1;
  const bool below = a.sign_exponent != b.sign_exponent ? a.sign_exponent < b.sign_exponent
                                                        : a.significand < b.significand;
  return below != sign_a ? -1 : 1;
}

// The same for any two operands that are ordered: zeros, subnormals and pseudo-denormals too.
constexpr int order(Extended a, Extended b) {
  if (is_zero(a) && is_zero(b)) return 0;
  a = canonical_value(a);
  b = canonical_value(b);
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

inline constexpr int kUnordered = 2;

// The one routine of the comparisons: -1, 0 or 1 as a < b, a == b, a > b, or kUnordered with the
// invalid operation for a NaN or a refused encoding on either side.
constexpr int compare(Extended a, Extended b, unsigned& flags) {
  if (both_normal(a, b)) [[likely]]
    return order_normal(a, b);
  // A normal value against a zero: the value's sign decides.
  if (normal_and_zero(a, b)) return sign_of(a) ? -1 : 1;
  if (normal_and_zero(b, a)) return sign_of(b) ? 1 : -1;
  if (is_nan(a) || is_nan(b) || is_unsupported(a) || is_unsupported(b)) {
    flags |= kInvalid;
    return kUnordered;
  }
  return order(a, b);
}

}  // namespace detail

constexpr bool equal(Extended a, Extended b, unsigned& flags) {
  return detail::compare(a, b, flags) == 0;
}

constexpr bool less(Extended a, Extended b, unsigned& flags) {
  return detail::compare(a, b, flags) == -1;
}

constexpr bool less_equal(Extended a, Extended b, unsigned& flags) {
  const int c = detail::compare(a, b, flags);
  return c == -1 || c == 0;
}

}  // namespace exercitii::ext80
