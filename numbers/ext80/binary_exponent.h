// The binary exponent of a value, for the writer's estimate of its decimal exponent.
#pragma once

#include <cstdint>
#include <optional>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"

namespace exercitii::ext80 {

// For a finite nonzero value, e with 2^e <= |a| < 2^(e+1); nothing for a zero, an infinity, a
// NaN and an encoding that the unit refuses, which have none.
constexpr std::optional<std::int32_t> binary_exponent(Extended a) {
  if (is_zero(a) || exponent_field(a) == kMaxExponent || is_unsupported(a)) return std::nullopt;
  return detail::unpack(a).exponent - kBias;
}

}  // namespace exercitii::ext80
