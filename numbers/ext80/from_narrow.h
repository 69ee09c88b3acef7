// Single and double values widened to extended: exact. A signaling NaN is made quiet and
// raises the invalid operation, as the unit loads it.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"
#include "numbers/ext80/narrow.h"
#include "numbers/single_bits.h"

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
  const SingleBits s{bits};
  // A normal single, nearly every value widened: the exponent rebiased and the significand
  // placed at the top, with no other case to rule out first.
  if (s.is_normal()) [[likely]] {
    constexpr std::int32_t kRebias = kBias - detail::kSingle.max_exponent;
    return detail::pack(s.sign(), static_cast<std::int32_t>(s.exponent()) + kRebias,
                        std::uint64_t{s.significand()} << 40);
  }
  return detail::widen(s.sign(), s.exponent(), s.fraction(), detail::kSingle, flags);
}

constexpr Extended from_double_bits(std::uint64_t bits, unsigned& flags) {
  return detail::widen((bits >> 63) != 0, static_cast<std::uint32_t>((bits >> 52) & 0x7FFU),
                       bits & 0xFFFFFFFFFFFFFU, detail::kDouble, flags);
}

}  // namespace exercitii::ext80
