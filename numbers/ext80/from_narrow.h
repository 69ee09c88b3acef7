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

// A single's fields, read from its bits in this one place for every use of them: the widening
// below, and the sums and products of two singles taken without widening them (add.h,
// multiply.h).
struct SingleBits {
  std::uint32_t bits;

  constexpr bool sign() const { return (bits >> 31) != 0; }
  // The bits without the sign, ordered as the magnitudes.
  constexpr std::uint32_t magnitude() const { return bits & 0x7FFFFFFFU; }
  // The biased exponent field, 0 to 255, and the 23 bits of the fraction below the hidden one.
  constexpr std::uint32_t exponent() const { return magnitude() >> 23; }
  constexpr std::uint32_t fraction() const { return bits & 0x7FFFFFU; }
  // A normal single: exponent fields 1 to 254. Its value is significand * 2^(exponent - 150),
  // the 24-bit significand with the hidden bit set.
  constexpr bool is_normal() const { return exponent() - 1U < 0xFEU; }
  constexpr std::uint32_t significand() const { return fraction() | 0x800000U; }
};

}  // namespace detail

[[gnu::always_inline]] constexpr Extended from_single_bits(std::uint32_t bits, unsigned& flags) {
  const detail::SingleBits s{bits};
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
