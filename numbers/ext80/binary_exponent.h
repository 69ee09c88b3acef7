// The binary exponent of a value, for the writer's estimate of its decimal exponent.
#pragma once

#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"

namespace exercitii::ext80 {

// For a finite nonzero value, e with 2^e <= |a| < 2^(e+1).
constexpr std::int32_t binary_exponent(Extended a) {
  return detail::unpack(a).exponent - kBias;
}

}  // namespace exercitii::ext80
