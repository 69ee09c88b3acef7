// The internals that every operation shares: an operand taken apart and a result put together,
// the special results, and the handling of NaN operands and refused encodings.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/ext80/format.h"

namespace exercitii::ext80::detail {

// A finite nonzero operand taken apart once: value = significand / 2^63 * 2^(exponent - bias),
// with the integer bit set. A subnormal is normalized, so its exponent may be zero or below; a
// pseudo-denormal comes out with the exponent 1, its value. Not for a refused encoding.
struct Unpacked {
  bool sign;
  std::int32_t exponent;
  std::uint64_t significand;
};

constexpr Unpacked unpack(Extended a) {
  std::int32_t exponent = exponent_field(a);
  std::uint64_t significand = a.significand;
  if (exponent == 0) {
    const int shift = std::countl_zero(significand);
    significand <<= shift;
    exponent = 1 - shift;
  }
  return {sign_of(a), exponent, significand};
}

// unpack for a normal operand, which needs no normalization.
constexpr Unpacked unpack_normal(Extended a) {
  return {sign_of(a), exponent_field(a), a.significand};
}

// The encoding of a sign, an exponent field already in range and a significand.
constexpr Extended pack(bool sign, std::int32_t exponent_bits, std::uint64_t significand) {
  return {static_cast<std::uint16_t>((static_cast<std::uint32_t>(sign) << 15) |
                                     static_cast<std::uint32_t>(exponent_bits)),
          significand};
}

constexpr Extended zero(bool sign) {
  return pack(sign, 0, 0);
}
constexpr Extended infinity(bool sign) {
  return pack(sign, kMaxExponent, kIntegerBit);
}

// Whether a is a normal number (exponent field 1 to 0x7FFE, the integer bit set).
constexpr bool is_normal(Extended a) {
  return static_cast<std::uint16_t>(exponent_field(a) - 1U) < kMaxExponent - 1U &&
         (a.significand & kIntegerBit) != 0;
}

// Whether both operands are normal numbers, the case that needs no special value handled first
// and no subnormal normalized.
constexpr bool both_normal(Extended a, Extended b) {
  return is_normal(a) && is_normal(b);
}

// Whether a is a normal number and b a zero of either sign: a sum with nothing to round and a
// comparison decided by a's sign alone, common enough (a test against 0, a count of 0 added) to be
// told apart before the general case of the operands that are not both normal.
constexpr bool normal_and_zero(Extended a, Extended b) {
  return is_zero(b) && is_normal(a);
}

// The encoding that arithmetic gives a value: a pseudo-denormal, the only encoding of a finite
// value other than the canonical one, takes the exponent field 1 that its value has.
constexpr Extended canonical_value(Extended a) {
  if (exponent_field(a) == 0 && (a.significand & kIntegerBit) != 0)
    return {static_cast<std::uint16_t>(a.sign_exponent | 1U), a.significand};
  return a;
}

constexpr Extended quieted(Extended a) {
  return {a.sign_exponent, a.significand | kQuietBit};
}

constexpr Extended invalid(unsigned& flags) {
  flags |= kInvalid;
  return kDefaultNaN;
}

// The result of an operation with a NaN operand and no refused one: a signaling NaN raises the
// invalid operation; of two NaNs the quiet one wins over a signaling one, then the larger
// significand, then the positive sign; the result is quiet.
constexpr Extended propagate_nan(Extended a, Extended b, unsigned& flags) {
  const bool signaling_a = is_signaling(a);
  const bool signaling_b = is_signaling(b);
  if (signaling_a || signaling_b) flags |= kInvalid;
  if (!is_nan(a)) return quieted(b);
  if (!is_nan(b)) return quieted(a);
  if (signaling_a != signaling_b) return signaling_a ? b : a;
  const Extended qa = quieted(a);
  const Extended qb = quieted(b);
  if (qa.significand != qb.significand) return qa.significand > qb.significand ? qa : qb;
  return qa.sign_exponent <= qb.sign_exponent ? qa : qb;
}

}  // namespace exercitii::ext80::detail
