// The fields of a single real's bits (IEEE binary32: a sign, an 8-bit exponent field and a 23-bit
// fraction), read in this one place for every use of them: the widening of a single and the sums
// and products of two singles in the software format (ext80/), the comparisons of singles and the
// store's overflow (reals.h, ext_x87.h), and the units of a binade (binade_units.h).
#pragma once

#include <cstdint>

namespace exercitii {

struct SingleBits {
  std::uint32_t bits;

  constexpr bool sign() const { return (bits >> 31) != 0; }
  // The bits without the sign, ordered as the magnitudes: 0x7F800000 is the infinity, and every
  // magnitude above it a NaN.
  constexpr std::uint32_t magnitude() const { return bits & 0x7FFFFFFFU; }
  constexpr bool is_nan() const { return magnitude() > 0x7F800000U; }
  // The biased exponent field, 0 to 255, and the 23 bits of the fraction below the hidden one.
  constexpr std::uint32_t exponent() const { return magnitude() >> 23; }
  constexpr std::uint32_t fraction() const { return bits & 0x7FFFFFU; }
  // All ones in the exponent field: an infinity or a NaN.
  constexpr bool is_infinite_or_nan() const { return (bits & 0x7F800000U) == 0x7F800000U; }
  // A normal single: exponent fields 1 to 254. Its value is significand * 2^(exponent - 150),
  // the 24-bit significand with the hidden bit set.
  constexpr bool is_normal() const { return exponent() - 1U < 0xFEU; }
  constexpr std::uint32_t significand() const { return fraction() | 0x800000U; }
};

}  // namespace exercitii
