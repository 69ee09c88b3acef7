// Single and double values widened to extended: exact. A signaling NaN is made quiet and
// raises the invalid operation, as the unit loads it.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"
#include "numbers/ext80/narrow.h"

namespace exercitii::ext80 {

namespace detail {

// A narrower value, given as sign, exponent field, fraction field, widened exactly.
constexpr Extended widen(bool sign, std::uint32_t exponent, std::uint64_t fraction, Narrow f,
                         unsigned& flags) {
  const int fraction_bits = f.fraction_bits();
  if (exponent == f.all_ones()) {
    if (fraction == 0) return infinity(sign);
    const Extended nan = pack(sign, kMaxExponent, kIntegerBit | (fraction << (63 - fraction_bits)));
    if (is_signaling(nan)) flags |= kInvalid;
    return quieted(nan);
  }
  if (exponent == 0) {
    if (fraction == 0) return zero(sign);
    const int shift = std::countl_zero(fraction);
    // value = fraction * 2^(min_exponent - fraction_bits)
    return pack(sign, kBias + f.min_exponent - fraction_bits + 63 - shift, fraction << shift);
  }
  return pack(sign, static_cast<std::int32_t>(exponent) - f.max_exponent + kBias,
              kIntegerBit | (fraction << (63 - fraction_bits)));
}

}  // namespace detail

[[gnu::always_inline]] constexpr Extended from_single_bits(std::uint32_t bits, unsigned& flags) {
  const std::uint32_t exponent = (bits >> 23) & 0xFFU;
  // A normal single, nearly every value widened: exponent fields 1 to 254, rebiased, and the
  // fraction placed under the integer bit, with no other case to rule out first.
  // The fraction shifted under the integer bit takes the exponent's lowest bit to the integer
  // bit, which is set anyway, and the rest of the exponent and the sign out of the word.
  if (exponent - 1U < 0xFEU) [[likely]] {
    constexpr std::uint32_t kRebias = kBias - detail::kSingle.max_exponent;
    return {static_cast<std::uint16_t>(((bits >> 16) & kSignBit) | (exponent + kRebias)),
            kIntegerBit | (std::uint64_t{bits} << 40)};
  }
  return detail::widen((bits >> 31) != 0, exponent, bits & 0x7FFFFFU, detail::kSingle, flags);
}

constexpr Extended from_double_bits(std::uint64_t bits, unsigned& flags) {
  return detail::widen((bits >> 63) != 0, static_cast<std::uint32_t>((bits >> 52) & 0x7FFU),
                       bits & 0xFFFFFFFFFFFFFU, detail::kDouble, flags);
}

}  // namespace exercitii::ext80
