// Powers of ten in extended precision, by which the writer divides a real and the reader scales
// one: 10^count by repeated squaring (start with result = 1 and base = 10; while count is not
// zero, an even count squares the base and halves, an odd one multiplies the result by the base
// and counts one down), each product rounded on its own.
#pragma once

#include <cstdint>

#include "numbers/exact_powers_of_ten.h"
#include "numbers/reals.h"

namespace exercitii::detail {

// The powers beyond 10^27, by the squaring (those up to 10^63 computed once).
Ext inexact_power_of_ten(std::uint32_t count);

// 10^count. Every product of the squaring up to 10^27 is a smaller power of ten, exact as well,
// so up to there the powers are the numbers themselves; beyond the extended range, the overflow.
inline Ext power_of_ten(std::uint32_t count) {
  if (count <= kLargestExactPowerOfTen) {
    const ext80::Extended power = kExactPowersOfTen[count];
    return Ext::from_bits(power.sign_exponent, power.significand);
  }
  return inexact_power_of_ten(count);
}

// v / 10^count: by the exact power's own division from 10 to 10^27, by the power above otherwise.
inline Ext divide_by_power_of_ten(Ext v, std::uint32_t count) {
  if (const auto k = ExactPowerOfTen::of(count)) return divide_by_exact_power_of_ten(v, *k);
  return v / power_of_ten(count);
}

}  // namespace exercitii::detail
