// Rounding to nearest with ties to even, the one rounding of the format, and its two uses: the
// result of an operation rounded to the 64-bit significand (`round_and_pack`), and a significand
// rounded to the fewer bits of a narrower format (`round_significand`).
#pragma once

#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"
#include "numbers/ext80/wide.h"

namespace exercitii::ext80::detail {

// The rule itself: whether `kept` + `rest` / (2 * `half`), with `rest` below 2 * `half`, rounds
// up to `kept` + 1. Above the halfway point it does; at it, when that makes `kept` even. In one
// comparison: for an odd `kept` the halfway point itself rounds up, as if it lay one above. Its
// callers add the answer as an increment rather than branch on it: either is as likely as the
// other.
[[gnu::always_inline]] constexpr bool rounds_up(std::uint64_t kept, std::uint64_t rest,
                                                std::uint64_t half) {
  return rest > half - (kept & 1U);
}

// Half a unit in the last place of a 64-bit significand, as a value of the 64 bits below it.
inline constexpr std::uint64_t kHalfUlp = std::uint64_t{1} << 63;

// The one rounding of every arithmetic operation. Input: the exact result, or one whose lowest
// bit stands for everything below it: significand = (hi + lo / 2^64) / 2^63, nonzero, normalized
// (bit 63 of hi set), exponent biased and possibly outside the range. Output: that value rounded
// to nearest with ties to even, on the 64-bit significand of a normal value or on the fixed grid
// of the subnormals below 2^-16382; beyond the largest finite value, the overflow and an
// infinity.
[[gnu::always_inline]] inline Extended round_and_pack(bool sign, std::int32_t exponent,
                                                      std::uint64_t hi, std::uint64_t lo,
                                                      unsigned& flags) {
  if (exponent <= 0) [[unlikely]] {
    const Wide shifted = shift_right_jam({hi, lo}, static_cast<std::uint32_t>(1 - exponent));
    hi = shifted.hi;
    lo = shifted.lo;
    exponent = 0;
  }
  const std::uint64_t up = rounds_up(hi, lo, kHalfUlp) ? 1 : 0;
  hi += up;
  if (hi == 0 && up != 0) [[unlikely]] {  // carried out of the significand: the next power of two
    hi = kIntegerBit;
    exponent += 1;
  } else if (exponent == 0 && hi == kIntegerBit) [[unlikely]] {
    // A subnormal rounded up to the smallest normal value: without the increment, the shift
    // above leaves a subnormal's significand below kIntegerBit.
    exponent = 1;
  }
  if (exponent >= kMaxExponent) {
    flags |= kOverflow;
    return infinity(sign);
  }
  return pack(sign, exponent, hi);
}

// The upper 64 - `dropped` bits of `significand`, rounded by the bits dropped; `dropped` is
// at least 1, and from 64 on nothing is kept (above half the unit rounds up to 1). The result
// may carry to 2^(64 - dropped).
[[gnu::always_inline]] constexpr std::uint64_t round_significand(std::uint64_t significand,
                                                                 std::int32_t dropped) {
  if (dropped > 64) return 0;
  if (dropped == 64) return rounds_up(0, significand, kHalfUlp) ? 1 : 0;
  const std::uint64_t kept = significand >> dropped;
  const std::uint64_t rest = significand & ((std::uint64_t{1} << dropped) - 1);
  return kept +
         static_cast<std::uint64_t>(rounds_up(kept, rest, std::uint64_t{1} << (dropped - 1)));
}

}  // namespace exercitii::ext80::detail
