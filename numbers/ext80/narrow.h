// The narrower binary formats that values are widened from and rounded to: single and double.
#pragma once

#include <cstdint>

namespace exercitii::ext80::detail {

// A narrower binary format: `precision` significand bits counting the hidden one, and the
// exponent range of its normal values.
struct Narrow {
  int precision;
  std::int32_t min_exponent;
  std::int32_t max_exponent;

  constexpr int fraction_bits() const { return precision - 1; }
  // The exponent field of the infinities and NaNs, all ones; the bias is max_exponent.
  constexpr std::uint32_t all_ones() const {
    return static_cast<std::uint32_t>(2 * max_exponent + 1);
  }
};

inline constexpr Narrow kSingle = {24, -126, 127};
inline constexpr Narrow kDouble = {53, -1022, 1023};

}  // namespace exercitii::ext80::detail
