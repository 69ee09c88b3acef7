// The square root: the 64-bit integer root of the significand, placed so that it has exactly 64
// bits, its remainder deciding the rounding.
#pragma once

#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"
#include "numbers/ext80/round.h"
#include "numbers/ext80/wide.h"

namespace exercitii::ext80 {

namespace detail {

// The integer square root of v and its remainder, one result bit at a time.
constexpr void integer_square_root(U128 v, std::uint64_t& root, U128& remainder) {
  U128 r = 0;
  U128 rem = 0;
  for (int i = 0; i < 64; ++i) {
    rem = (rem << 2) | (v >> 126);
    v <<= 2;
    const U128 trial = (r << 2) | 1;
    r <<= 1;
    if (rem >= trial) {
      rem -= trial;
      r |= 1;
    }
  }
  root = static_cast<std::uint64_t>(r);
  remainder = rem;
}

}  // namespace detail

// The correctly rounded square root; a negative operand other than -0 is the invalid operation.
inline Extended square_root(Extended a, unsigned& flags) {
  if (is_unsupported(a)) return detail::invalid(flags);
  if (is_nan(a)) return detail::propagate_nan(a, a, flags);
  if (is_zero(a)) return a;
  if (sign_of(a)) return detail::invalid(flags);
  if (is_infinite(a)) return a;
  const detail::Unpacked u = detail::unpack(a);
  // value = s * 2^k with s = significand / 2^63; an odd k lends one factor 2 to s, so that the
  // radicand holds 127 or 128 bits and its root exactly 64.
  const std::int32_t k = u.exponent - kBias;
  const bool odd = (k & 1) != 0;
  const detail::U128 radicand = detail::U128{u.significand} << (odd ? 64 : 63);
  std::uint64_t root = 0;
  detail::U128 remainder = 0;
  detail::integer_square_root(radicand, root, remainder);
  // The root is never exactly halfway between two integers: a remainder above the root means
  // the exact root lies above root + 1/2.
  const std::uint64_t lo = remainder > root ? detail::kHalfUlp | 1U : (remainder != 0 ? 1U : 0U);
  const std::int32_t half_k = (k - (odd ? 1 : 0)) / 2;
  return detail::round_and_pack(false, half_k + kBias, root, lo, flags);
}

}  // namespace exercitii::ext80
