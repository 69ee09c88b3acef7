// Addition and subtraction: one routine for both, with the sign of b flipped for a subtraction
// once the NaN operands (which keep their own sign) are out of the way. Magnitudes are added or
// subtracted apart, as their alignment and normalization differ.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "numbers/ext80/format.h"
#include "numbers/ext80/from_narrow.h"
#include "numbers/ext80/internals.h"
#include "numbers/ext80/round.h"
#include "numbers/ext80/wide.h"

namespace exercitii::ext80 {

namespace detail {

// |a| + |b| with the sign given, both finite and nonzero.
[[gnu::always_inline]] inline Extended add_magnitudes(bool sign, Unpacked a, Unpacked b,
                                                      unsigned& flags) {
  if (a.exponent < b.exponent) std::swap(a, b);
  const Wide small =
      align_right(b.significand, static_cast<std::uint32_t>(a.exponent - b.exponent));
  const std::uint64_t sum = a.significand + small.hi;
  // A carry into a 129th bit moves the sum one place right, the bit out folded in: as likely as
  // not for addends of like size, so the shift is by the carry itself, without a branch.
  const std::uint64_t carry = sum < a.significand ? 1 : 0;
  const std::uint64_t lo = (small.lo >> carry) | ((sum & carry) << 63) | (small.lo & carry);
  const std::uint64_t hi = (sum >> carry) | (carry << 63);
  return round_and_pack(sign, a.exponent + static_cast<std::int32_t>(carry), hi, lo, flags);
}

// |a| - |b|, negated when `sign` is set, both finite and nonzero. Equal magnitudes give +0, as
// rounding to nearest does.
[[gnu::always_inline]] inline Extended subtract_magnitudes(bool sign, Unpacked a, Unpacked b,
                                                           unsigned& flags) {
  if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
    std::swap(a, b);
    sign = !sign;
  }
  if (a.exponent == b.exponent && a.significand == b.significand) return zero(false);
  // A shift of two or more loses bits only far below the rounding position, and the difference
  // then needs at most one bit of normalization, so the folded bit stays below it.
  const Wide small =
      align_right(b.significand, static_cast<std::uint32_t>(a.exponent - b.exponent));
  std::uint64_t lo = 0 - small.lo;
  std::uint64_t hi = a.significand - small.hi - (small.lo != 0 ? 1U : 0U);
  const int shift = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
  if (shift >= 64) {
    hi = lo << (shift - 64);
    lo = 0;
  } else if (shift > 0) {
    hi = (hi << shift) | (lo >> (64 - shift));
    lo <<= shift;
  }
  return round_and_pack(sign, a.exponent - shift, hi, lo, flags);
}

// a + b for two normal numbers, b's sign already flipped for a subtraction.
[[gnu::always_inline]] inline Extended add_normal(Extended a, Extended b, unsigned& flags) {
  return sign_of(a) == sign_of(b)
             ? add_magnitudes(sign_of(a), unpack_normal(a), unpack_normal(b), flags)
             : subtract_magnitudes(sign_of(a), unpack_normal(a), unpack_normal(b), flags);
}

// a + b, or a - b when `subtract` is set, for operands that are not both normal: the refused
// encodings, the NaNs, the infinities, the zeros and the subnormals. A value plus a zero keeps its
// encoding, save a pseudo-denormal's.
[[gnu::noinline]] inline Extended add_special(Extended a, Extended b, bool subtract,
                                              unsigned& flags) {
  if (is_unsupported(a) || is_unsupported(b)) return invalid(flags);
  if (is_nan(a) || is_nan(b)) return propagate_nan(a, b, flags);
  if (subtract) b = negate(b);
  const bool sign_a = sign_of(a);
  const bool sign_b = sign_of(b);
  if (exponent_field(a) == kMaxExponent || exponent_field(b) == kMaxExponent) {
    if (is_infinite(a) && is_infinite(b)) return sign_a == sign_b ? a : invalid(flags);
    return is_infinite(a) ? a : b;
  }
  if (is_zero(a) && is_zero(b)) return zero(sign_a && sign_b);
  if (is_zero(a)) return canonical_value(b);
  if (is_zero(b)) return canonical_value(a);
  return sign_a == sign_b ? add_magnitudes(sign_a, unpack(a), unpack(b), flags)
                          : subtract_magnitudes(sign_a, unpack(a), unpack(b), flags);
}

// The one routine of addition and subtraction.
[[gnu::always_inline]] inline Extended add_or_subtract(Extended a, Extended b, bool subtract,
                                                       unsigned& flags) {
  if (both_normal(a, b)) [[likely]]
    return add_normal(a, subtract ? negate(b) : b, flags);
  // A normal value plus or minus a zero is that value, as add_special would give it.
  if (normal_and_zero(a, b)) return a;
  return add_special(a, b, subtract, flags);
}

}  // namespace detail

// a + b, rounded.
[[gnu::always_inline]] inline Extended add(Extended a, Extended b, unsigned& flags) {
  return detail::add_or_subtract(a, b, false, flags);
}

// a - b, rounded: the addition of -b, except that a NaN b keeps its sign.
[[gnu::always_inline]] inline Extended subtract(Extended a, Extended b, unsigned& flags) {
  return detail::add_or_subtract(a, b, true, flags);
}

// The sum of two singles widened, add(from_single_bits(x), from_single_bits(y)), or their
// difference when `subtract` is set, without widening either first. For two normal singles
// whose exponents differ by at most 39, the sum is exact in 64 bits: the larger's 24 significant
// bits are placed at bits 39 to 62 and the smaller's below them, at most 39 places lower, so
// that neither addend loses a bit and their sum stays below 2^64. The extended sum, rounded, is
// then that exact value, normalized; and a difference of equal magnitudes is +0, as the rounded
// subtraction gives it. Every other pair is widened and added as any two values are; the
// widening is silent, as `Ext` widens a single.
[[gnu::always_inline]] inline Extended add_single_bits(std::uint32_t x, std::uint32_t y,
                                                       bool subtract, unsigned& flags) {
  const std::uint32_t added = subtract ? y ^ 0x80000000U : y;
  // The larger magnitude and the smaller, and the sign of the larger.
  const std::uint32_t x_magnitude = SingleBits{x}.magnitude();
  const std::uint32_t y_magnitude = SingleBits{added}.magnitude();
  const SingleBits large{std::max(x_magnitude, y_magnitude)};
  const SingleBits small{std::min(x_magnitude, y_magnitude)};
  const bool sign = SingleBits{x_magnitude >= y_magnitude ? x : added}.sign();
  // The signs agree where their exclusive or has none.
  const bool same_sign = !SingleBits{x ^ added}.sign();
  // Both normal: the larger magnitude's exponent field below all ones, the smaller's above zero.
  if (large.exponent() < 0xFFU && small.exponent() != 0 &&
      large.exponent() - small.exponent() <= 39) [[likely]] {
    const std::uint64_t a = std::uint64_t{large.significand()} << 39;
    const std::uint64_t b = std::uint64_t{small.significand()}
                            << (39 - (large.exponent() - small.exponent()));
    const std::uint64_t sum = same_sign ? a + b : a - b;
    if (sum == 0) return detail::zero(false);
    // sum * 2^(e - 127 - 23 - 39) for the larger's exponent field e, as an extended value.
    const int shift = std::countl_zero(sum);
    return detail::pack(sign, static_cast<std::int32_t>(large.exponent()) + (kBias - 126) - shift,
                        sum << shift);
  }
  unsigned widening_flags = 0;
  const Extended wide_x = from_single_bits(x, widening_flags);
  const Extended wide_y = from_single_bits(y, widening_flags);
  return detail::add_or_subtract(wide_x, wide_y, subtract, flags);
}

}  // namespace exercitii::ext80
