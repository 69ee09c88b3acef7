// The truncation toward zero to a 64-bit integer, as the unit's truncating store does it.
#pragma once

#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"

namespace exercitii::ext80 {

// A NaN, an infinity, a refused encoding or an integer part outside the 64-bit range is the
// invalid operation and gives the integer indefinite, -2^63.
constexpr std::int64_t to_int64_truncated(Extended a, unsigned& flags) {
  constexpr std::int64_t kIndefinite = INT64_MIN;
  if (exponent_field(a) == kMaxExponent || is_unsupported(a)) {
    flags |= kInvalid;
    return kIndefinite;
  }
  if (is_zero(a)) return 0;
  const detail::Unpacked u = detail::unpack(a);
  const std::int32_t e = u.exponent - kBias;
  if (e < 0) return 0;
  if (e >= 63) {
    // Only -2^63 itself fits from here up.
    if (e == 63 && u.sign && u.significand == kIntegerBit) return INT64_MIN;
    flags |= kInvalid;
    return kIndefinite;
  }
  const std::uint64_t magnitude = u.significand >> (63 - e);
  return u.sign ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace exercitii::ext80
