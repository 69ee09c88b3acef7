// Powers of ten in extended precision, by which the writer divides a real and the reader scales
// one: 10^count by repeated squaring (start with result = 1 and base = 10; while count is not
// zero, an even count squares the base and halves, an odd one multiplies the result by the base
// and counts one down), each product rounded on its own.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "numbers/reals.h"

namespace exercitii::detail {

// 10^27 = 5^27 * 2^27 is the largest power of ten that extended precision holds exactly: 5^27
// (about 7.45e18) fits in the 64-bit significand, 5^28 does not. Every product of the squaring up
// to it is a smaller power of ten, exact as well, so up to 10^27 the powers are the numbers
// themselves, kept here as constants.
inline constexpr std::int32_t kLargestExactPowerOfTen = 27;

inline constexpr std::array<Ext, kLargestExactPowerOfTen + 1> kExactPowersOfTen = [] {
  // 10^k = 5^k * 2^k: the significand is 5^k moved under the top bit, the exponent that of its
  // top bit plus k.
  constexpr std::int32_t kBias = 16383;
  std::array<Ext, kLargestExactPowerOfTen + 1> table{};
  std::uint64_t five = 1;
  for (std::int32_t k = 0; k <= kLargestExactPowerOfTen; ++k) {
    const std::int32_t top_bit = 63 - std::countl_zero(five);
    table[static_cast<std::size_t>(k)] =
        Ext::from_bits(static_cast<std::uint16_t>(kBias + top_bit + k), five << (63 - top_bit));
    five *= 5;
  }
  return table;
}();

// The powers beyond 10^27, by the squaring (those up to 10^63 computed once).
Ext inexact_power_of_ten(std::int32_t count);

// 10^count for count from 0 on.
inline Ext power_of_ten(std::int32_t count) {
  if (count <= kLargestExactPowerOfTen) return kExactPowersOfTen[static_cast<std::size_t>(count)];
  return inexact_power_of_ten(count);
}

}  // namespace exercitii::detail
