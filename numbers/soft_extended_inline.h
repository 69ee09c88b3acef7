// The operations of soft_extended.h, inline: each is short, and the exercises run millions of
// them. The helpers in `detail` are this file's own. Those on the path of normal operands are
// forced inline, so that a loop of arithmetic pays for no calls; the rare cases stay out of line.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

#include "numbers/soft_extended.h"

namespace exercitii::soft {

namespace detail {

// Every compiler the program is built with has 128-bit integers: GCC and Clang on 64-bit
// processors, and Clang on WebAssembly.
__extension__ using U128 = unsigned __int128;

// A finite nonzero operand taken apart once: value = significand / 2^63 * 2^(exponent - bias),
// with the integer bit set. A subnormal is normalized, so its exponent may be zero or below.
struct Unpacked {
  bool sign;
  std::int32_t exponent;
  std::uint64_t significand;
};

inline Unpacked unpack(Extended a) {
  std::int32_t exponent = exponent_field(a);
  std::uint64_t significand = a.significand;
  if (exponent == 0) {
    const int shift = std::countl_zero(significand);
    significand <<= shift;
    exponent = 1 - shift;
  }
  return {sign_of(a), exponent, significand};
}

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

// Shifts right, folding every bit shifted out into the lowest bit, so that a rounding decision
// taken later still sees that the value lay above the truncated one.
inline U128 shift_right_jam(U128 v, std::int32_t count) {
  if (count <= 0) return v;
  // A significand placed in the upper half loses nothing to shifts of up to 64.
  if (count <= 64 && static_cast<std::uint64_t>(v) == 0) return v >> count;
  if (count >= 128) return v != 0 ? 1 : 0;
  const U128 lost = v & ((U128{1} << count) - 1);
  return (v >> count) | (lost != 0 ? 1 : 0);
}

// The one rounding of every operation. Input: the exact result, or one whose lowest bit stands
// for everything below it: significand = (hi + lo / 2^64) / 2^63, nonzero, normalized (bit 63 of
// hi set), exponent biased and possibly outside the range. Output: that value rounded to nearest
// with ties to even, on the 64-bit significand of a normal value or on the fixed grid of the
// subnormals below 2^-16382; beyond the largest finite value, the overflow and an infinity.
[[gnu::always_inline]] inline Extended round_and_pack(bool sign, std::int32_t exponent,
                                                      std::uint64_t hi, std::uint64_t lo,
                                                      unsigned& flags) {
  constexpr std::uint64_t kHalf = 0x8000000000000000U;
  if (exponent <= 0) [[unlikely]] {
    const U128 shifted = shift_right_jam((U128{hi} << 64) | lo, 1 - exponent);
    hi = static_cast<std::uint64_t>(shifted >> 64);
    lo = static_cast<std::uint64_t>(shifted);
    exponent = 0;
  }
  if (lo > kHalf || (lo == kHalf && (hi & 1U) != 0)) {
    hi += 1;
    if (hi == 0) {  // carried out of the significand: the next power of two
      hi = kIntegerBit;
      exponent += 1;
    } else if (exponent == 0 && hi == kIntegerBit) {
      exponent = 1;  // a subnormal rounded up to the smallest normal value
    }
  }
  if (exponent >= kMaxExponent) {
    flags |= kOverflow;
    return infinity(sign);
  }
  return pack(sign, exponent, hi);
}

inline Extended quieted(Extended a) {
  return {a.sign_exponent, a.significand | kQuietBit};
}

// The result of an operation with a NaN operand: a signaling NaN raises the invalid operation;
// of two NaNs the quiet one wins over a signaling one, then the larger significand, then the
// positive sign; the result is quiet.
inline Extended propagate_nan(Extended a, Extended b, unsigned& flags) {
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

inline Extended invalid(unsigned& flags) {
  flags |= kInvalid;
  return kDefaultNaN;
}

// A significand placed in the upper half of 128 bits and shifted right by `count`, as two 64-bit
// words, with every bit shifted out folded into the lowest bit as shift_right_jam does; in 64-bit
// words because WebAssembly has no 128-bit arithmetic.
struct Wide {
  std::uint64_t hi;
  std::uint64_t lo;
};

[[gnu::always_inline]] inline Wide shift_significand_right_jam(std::uint64_t significand,
                                                               std::uint32_t count) {
  if (count == 0) return {significand, 0};
  if (count < 64) return {significand >> count, significand << (64 - count)};
  if (count == 64) return {0, significand};
  if (count < 128) {
    const bool lost = (significand << (128 - count)) != 0;
    return {0, (significand >> (count - 64)) | (lost ? 1U : 0U)};
  }
  return {0, significand != 0 ? 1U : 0U};
}

// |a| + |b| with the sign given, both finite and nonzero.
[[gnu::always_inline]] inline Extended add_magnitudes(bool sign, Unpacked a, Unpacked b,
                                                      unsigned& flags) {
  if (a.exponent < b.exponent) std::swap(a, b);
  const Wide small = shift_significand_right_jam(
      b.significand, static_cast<std::uint32_t>(a.exponent - b.exponent));
  std::uint64_t hi = a.significand + small.hi;
  std::uint64_t lo = small.lo;
  std::int32_t exponent = a.exponent;
  if (hi < a.significand) {  // carried into a 129th bit: one place right, the bit out folded in
    lo = (lo >> 1) | (hi << 63) | (lo & 1U);
    hi = (hi >> 1) | kIntegerBit;
    exponent += 1;
  }
  return round_and_pack(sign, exponent, hi, lo, flags);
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
  const Wide small = shift_significand_right_jam(
      b.significand, static_cast<std::uint32_t>(a.exponent - b.exponent));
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

// a + b, with b's sign already flipped for a subtraction.
inline Extended add_signed(Extended a, Extended b, unsigned& flags) {
  const bool sign_a = sign_of(a);
  const bool sign_b = sign_of(b);
  if (exponent_field(a) == kMaxExponent || exponent_field(b) == kMaxExponent) {
    if (is_infinite(a) && is_infinite(b)) return sign_a == sign_b ? a : invalid(flags);
    return is_infinite(a) ? a : b;
  }
  if (is_zero(a) && is_zero(b)) return zero(sign_a && sign_b);
  if (is_zero(a)) return b;
  if (is_zero(b)) return a;
  return sign_a == sign_b ? add_magnitudes(sign_a, unpack(a), unpack(b), flags)
                          : subtract_magnitudes(sign_a, unpack(a), unpack(b), flags);
}

// The integer square root of v and its remainder, one result bit at a time.
inline void integer_square_root(U128 v, std::uint64_t& root, U128& remainder) {
  U128 r = 0;
  U128 rem = 0;
  for (int i = 0; i < 64; ++i) {
    rem = (rem << 2) | (v >> 126);
    v <<= 2;
    const U128 trial = (r << 2) | 1;
    r <<= 1;
    if (rem >= trial) {
      rem -= trial;
      r |= 1;
    }
  }
  root = static_cast<std::uint64_t>(r);
  remainder = rem;
}

// A narrower binary format: `precision` significand bits counting the hidden one, and the
// exponent range of its normal values.
struct Narrow {
  int precision;
  std::int32_t min_exponent;
  std::int32_t max_exponent;
};

// The bits of a finite nonzero value rounded to a narrower format, with the sign in bit
// `precision - 1 + exponent bits`; the caller places the sign.
inline std::uint64_t round_to_narrow(Unpacked u, Narrow f, unsigned& flags) {
  const std::int32_t e = u.exponent - kBias;
  // Significand bits kept: all of the precision for a normal result, fewer for a subnormal one.
  const std::int32_t kept = e >= f.min_exponent ? f.precision : f.precision - (f.min_exponent - e);
  const std::int32_t dropped = 64 - kept;
  std::uint64_t mantissa = 0;
  bool round_up = false;
  if (dropped < 64) {
    mantissa = u.significand >> dropped;
    const std::uint64_t rest = u.significand & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    round_up = rest > half || (rest == half && (mantissa & 1U) != 0);
  } else if (dropped == 64) {
    round_up = u.significand > kIntegerBit;  // above half the smallest subnormal
  }
  if (round_up) mantissa += 1;
  const std::uint64_t hidden = std::uint64_t{1} << (f.precision - 1);
  if (e < f.min_exponent) return mantissa;  // a subnormal; a carry makes the smallest normal
  std::int32_t exponent = e;
  if (mantissa == hidden << 1) {
    mantissa >>= 1;
    exponent += 1;
  }
  const std::int32_t bias = f.max_exponent;
  if (exponent > f.max_exponent) {
    flags |= kOverflow;
    return static_cast<std::uint64_t>(2 * bias + 1) << (f.precision - 1);
  }
  return (static_cast<std::uint64_t>(exponent + bias) << (f.precision - 1)) | (mantissa - hidden);
}

inline constexpr Narrow kSingle = {24, -126, 127};

// round_to_narrow for a value whose exponent lies in the range of the normal singles, -126 to
// 127: the result is never subnormal, so 24 bits are kept and 40 dropped, constants rather than
// a computed count.
[[gnu::always_inline]] inline std::uint64_t round_to_normal_single(Extended a, unsigned& flags) {
  constexpr std::uint64_t kDropped = std::uint64_t{1} << 40;
  constexpr std::uint64_t kHidden = std::uint64_t{1} << 23;
  std::uint64_t mantissa = a.significand >> 40;
  const std::uint64_t rest = a.significand & (kDropped - 1);
  if (rest > kDropped / 2 || (rest == kDropped / 2 && (mantissa & 1U) != 0)) mantissa += 1;
  std::int32_t exponent = exponent_field(a) - kBias;
  if (mantissa == kHidden << 1) {  // rounded up to the next power of two
    mantissa >>= 1;
    exponent += 1;
  }
  if (exponent > kSingle.max_exponent) {
    flags |= kOverflow;
    return std::uint64_t{0xFF} << 23;
  }
  return (static_cast<std::uint64_t>(exponent + kSingle.max_exponent) << 23) | (mantissa - kHidden);
}
inline constexpr Narrow kDouble = {53, -1022, 1023};

// A narrower value, given as sign, exponent field, fraction field, widened exactly.
inline Extended widen(bool sign, std::uint32_t exponent, std::uint64_t fraction, Narrow f,
                      unsigned& flags) {
  const int fraction_bits = f.precision - 1;
  const std::uint32_t all_ones = static_cast<std::uint32_t>(2 * f.max_exponent + 1);
  if (exponent == all_ones) {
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

// The bits of a NaN in a narrower format: its sign, quiet, and the leading payload bits.
inline std::uint64_t narrow_nan(Extended a, Narrow f) {
  const int fraction_bits = f.precision - 1;
  const std::uint64_t fraction = (a.significand & ~kIntegerBit) >> (63 - fraction_bits);
  const auto all_ones = static_cast<std::uint64_t>(2 * f.max_exponent + 1);
  return (all_ones << fraction_bits) | fraction | (std::uint64_t{1} << (fraction_bits - 1));
}

inline std::uint64_t narrow(Extended a, Narrow f, int sign_position, unsigned& flags) {
  const std::uint64_t sign = sign_of(a) ? std::uint64_t{1} << sign_position : 0;
  if (is_nan(a)) {
    if (is_signaling(a)) flags |= kInvalid;
    return sign | narrow_nan(a, f);
  }
  if (is_infinite(a))
    return sign | (static_cast<std::uint64_t>(2 * f.max_exponent + 1) << (f.precision - 1));
  if (is_zero(a)) return sign;
  return sign | round_to_narrow(unpack(a), f, flags);
}

// -1, 0 or 1 as a < b, a == b, a > b, for operands that are not NaNs.
inline int order(Extended a, Extended b) {
  if (is_zero(a) && is_zero(b)) return 0;
  const bool sign_a = sign_of(a);
  const bool sign_b = sign_of(b);
  if (sign_a != sign_b) return sign_a ? -1 : 1;
  // Canonical encodings of one sign are ordered as their magnitudes' bits.
  const std::uint16_t exp_a = exponent_field(a);
  const std::uint16_t exp_b = exponent_field(b);
  if (exp_a == exp_b && a.significand == b.significand) return 0;
  const bool below = exp_a != exp_b ? exp_a < exp_b : a.significand < b.significand;
  return below != sign_a ? -1 : 1;
}

}  // namespace detail

namespace detail {

// Whether both operands are normal numbers (exponent fields 1 to 0x7FFE), the case that needs
// no special value handled first and no subnormal normalized.
inline bool both_normal(Extended a, Extended b) {
  return static_cast<std::uint16_t>(exponent_field(a) - 1U) < kMaxExponent - 1U &&
         static_cast<std::uint16_t>(exponent_field(b) - 1U) < kMaxExponent - 1U;
}

// (hi * 2^64 + lo) / d and its remainder, for d with its top bit set and hi < d, so that the
// quotient fits in 64 bits. Two steps of long division by the 32-bit halves of d, each estimate
// corrected at most twice, as Knuth's algorithm D does; a 128-bit division would be a library
// call on every processor, and a slow one in WebAssembly.
[[gnu::always_inline]] inline std::uint64_t divide_by_significand(std::uint64_t hi,
                                                                  std::uint64_t lo, std::uint64_t d,
                                                                  std::uint64_t& remainder) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 32;
  const std::uint64_t d1 = d >> 32;
  const std::uint64_t d0 = d & (kHalf - 1);
  // One digit of the quotient, base 2^32, of the 96 bits `top` * 2^32 + `next` by d.
  const auto digit = [&](std::uint64_t top, std::uint64_t next) {
    std::uint64_t q = top / d1;
    std::uint64_t r = top - q * d1;
    while (q >= kHalf || q * d0 > ((r << 32) | next)) {
      q -= 1;
      r += d1;
      if (r >= kHalf) break;
    }
    return q;
  };
  const std::uint64_t q1 = digit(hi, lo >> 32);
  // The partial remainder is below d, so it fits in 64 bits; the products wrap on purpose.
  const std::uint64_t middle = (hi << 32) + (lo >> 32) - q1 * d;
  const std::uint64_t q0 = digit(middle, lo & (kHalf - 1));
  remainder = (middle << 32) + (lo & (kHalf - 1)) - q0 * d;
  return (q1 << 32) | q0;
}

inline Unpacked unpack_normal(Extended a) {
  return {sign_of(a), exponent_field(a), a.significand};
}

[[gnu::always_inline]] inline Extended add_normal(Extended a, Extended b, unsigned& flags) {
  return sign_of(a) == sign_of(b)
             ? add_magnitudes(sign_of(a), unpack_normal(a), unpack_normal(b), flags)
             : subtract_magnitudes(sign_of(a), unpack_normal(a), unpack_normal(b), flags);
}

[[gnu::noinline]] inline Extended add_any(Extended a, Extended b, unsigned& flags) {
  if (is_nan(a) || is_nan(b)) return propagate_nan(a, b, flags);
  return add_signed(a, b, flags);
}

}  // namespace detail

[[gnu::always_inline]] inline Extended add(Extended a, Extended b, unsigned& flags) {
  if (detail::both_normal(a, b)) [[likely]]
    return detail::add_normal(a, b, flags);
  return detail::add_any(a, b, flags);
}

[[gnu::always_inline]] inline Extended subtract(Extended a, Extended b, unsigned& flags) {
  if (detail::both_normal(a, b)) [[likely]]
    return detail::add_normal(a, negate(b), flags);
  if (is_nan(a) || is_nan(b)) return detail::propagate_nan(a, b, flags);
  return detail::add_signed(a, negate(b), flags);
}

[[gnu::always_inline]] inline Extended multiply(Extended a, Extended b, unsigned& flags) {
  const bool sign = sign_of(a) != sign_of(b);
  if (!detail::both_normal(a, b)) [[unlikely]] {
    if (is_nan(a) || is_nan(b)) return detail::propagate_nan(a, b, flags);
    if (is_infinite(a) || is_infinite(b)) {
      return is_zero(a) || is_zero(b) ? detail::invalid(flags) : detail::infinity(sign);
    }
    if (is_zero(a) || is_zero(b)) return detail::zero(sign);
  }
  const detail::Unpacked ua = detail::unpack(a);
  const detail::Unpacked ub = detail::unpack(b);
  // Two significands in [1, 2) give a product in [1, 4): 126 or 127 bits after the top one.
  detail::U128 product = detail::U128{ua.significand} * ub.significand;
  std::int32_t exponent = ua.exponent + ub.exponent - kBias + 1;
  if ((product >> 127) == 0) {
    product <<= 1;
    exponent -= 1;
  }
  return detail::round_and_pack(sign, exponent, static_cast<std::uint64_t>(product >> 64),
                                static_cast<std::uint64_t>(product), flags);
}

[[gnu::always_inline]] inline Extended divide(Extended a, Extended b, unsigned& flags) {
  const bool sign = sign_of(a) != sign_of(b);
  if (!detail::both_normal(a, b)) [[unlikely]] {
    if (is_nan(a) || is_nan(b)) return detail::propagate_nan(a, b, flags);
    if (is_infinite(a)) return is_infinite(b) ? detail::invalid(flags) : detail::infinity(sign);
    if (is_infinite(b)) return detail::zero(sign);
    if (is_zero(b)) {
      if (is_zero(a)) return detail::invalid(flags);
      flags |= kDivideByZero;
      return detail::infinity(sign);
    }
    if (is_zero(a)) return detail::zero(sign);
  }
  const detail::Unpacked ua = detail::unpack(a);
  const detail::Unpacked ub = detail::unpack(b);
  // The dividend is placed so that the quotient has exactly 64 bits, the top one set; the bit
  // after them and the remainder decide the rounding.
  std::int32_t exponent = ua.exponent - ub.exponent + kBias - 1;
  std::uint64_t dividend_hi = ua.significand;
  std::uint64_t dividend_lo = 0;
  if (ua.significand >= ub.significand) {
    dividend_lo = ua.significand << 63;
    dividend_hi = ua.significand >> 1;
    exponent += 1;
  }
  std::uint64_t rest = 0;
  const std::uint64_t quotient =
      detail::divide_by_significand(dividend_hi, dividend_lo, ub.significand, rest);
  // Twice the remainder against the divisor, without its 65th bit: rest < divisor, so
  // 2 * rest >= divisor exactly when rest >= divisor - rest.
  const std::uint64_t complement = ub.significand - rest;
  std::uint64_t lo = 0;
  if (rest >= complement) {
    lo = kIntegerBit | (rest != complement ? 1U : 0U);
  } else if (rest != 0) {
    lo = 1;
  }
  return detail::round_and_pack(sign, exponent, quotient, lo, flags);
}

inline Extended square_root(Extended a, unsigned& flags) {
  if (is_nan(a)) return detail::propagate_nan(a, a, flags);
  if (is_zero(a)) return a;
  if (sign_of(a)) return detail::invalid(flags);
  if (is_infinite(a)) return a;
  const detail::Unpacked u = detail::unpack(a);
  // value = s * 2^k with s = significand / 2^63; an odd k lends one factor 2 to s, so that the
  // radicand holds 127 or 128 bits and its root exactly 64.
  const std::int32_t k = u.exponent - kBias;
  const bool odd = (k & 1) != 0;
  const detail::U128 radicand = detail::U128{u.significand} << (odd ? 64 : 63);
  std::uint64_t root = 0;
  detail::U128 remainder = 0;
  detail::integer_square_root(radicand, root, remainder);
  // The root is never exactly halfway between two integers: a remainder above the root means
  // the exact root lies above root + 1/2.
  const std::uint64_t lo = remainder > root ? kIntegerBit | 1U : (remainder != 0 ? 1U : 0U);
  const std::int32_t half_k = (k - (odd ? 1 : 0)) / 2;
  return detail::round_and_pack(false, half_k + kBias, root, lo, flags);
}

inline bool equal(Extended a, Extended b, unsigned& flags) {
  if (is_nan(a) || is_nan(b)) {
    flags |= kInvalid;
    return false;
  }
  return detail::order(a, b) == 0;
}

inline bool less(Extended a, Extended b, unsigned& flags) {
  if (is_nan(a) || is_nan(b)) {
    flags |= kInvalid;
    return false;
  }
  return detail::order(a, b) < 0;
}

inline bool less_equal(Extended a, Extended b, unsigned& flags) {
  if (is_nan(a) || is_nan(b)) {
    flags |= kInvalid;
    return false;
  }
  return detail::order(a, b) <= 0;
}

inline Extended from_int64(std::int64_t v) {
  if (v == 0) return detail::zero(false);
  const bool sign = v < 0;
  const std::uint64_t magnitude =
      sign ? 0U - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  const int shift = std::countl_zero(magnitude);
  return detail::pack(sign, kBias + 63 - shift, magnitude << shift);
}

inline Extended from_uint64(std::uint64_t v) {
  if (v == 0) return detail::zero(false);
  const int shift = std::countl_zero(v);
  return detail::pack(false, kBias + 63 - shift, v << shift);
}

[[gnu::always_inline]] inline Extended from_single_bits(std::uint32_t bits, unsigned& flags) {
  return detail::widen((bits >> 31) != 0, (bits >> 23) & 0xFFU, bits & 0x7FFFFFU, detail::kSingle,
                       flags);
}

inline Extended from_double_bits(std::uint64_t bits, unsigned& flags) {
  return detail::widen((bits >> 63) != 0, static_cast<std::uint32_t>((bits >> 52) & 0x7FFU),
                       bits & 0xFFFFFFFFFFFFFU, detail::kDouble, flags);
}

[[gnu::always_inline]] inline std::uint32_t to_single_bits(Extended a, unsigned& flags) {
  // Values in the range of the normal singles need no special case and no normalization.
  if (static_cast<std::uint16_t>(exponent_field(a) - (kBias - 126)) <= 253) [[likely]] {
    const std::uint64_t sign = sign_of(a) ? std::uint64_t{1} << 31 : 0;
    return static_cast<std::uint32_t>(sign | detail::round_to_normal_single(a, flags));
  }
  return static_cast<std::uint32_t>(detail::narrow(a, detail::kSingle, 31, flags));
}

inline std::uint64_t to_double_bits(Extended a, unsigned& flags) {
  return detail::narrow(a, detail::kDouble, 63, flags);
}

inline std::int64_t to_int64_truncated(Extended a, unsigned& flags) {
  constexpr std::int64_t kIndefinite = INT64_MIN;
  if (exponent_field(a) == kMaxExponent) {
    flags |= kInvalid;
    return kIndefinite;
  }
  if (is_zero(a)) return 0;
  const detail::Unpacked u = detail::unpack(a);
  const std::int32_t e = u.exponent - kBias;
  if (e < 0) return 0;
  if (e >= 63) {
    // Only -2^63 itself fits from here up.
    if (e == 63 && u.sign && u.significand == kIntegerBit) return INT64_MIN;
    flags |= kInvalid;
    return kIndefinite;
  }
  const std::uint64_t magnitude = u.significand >> (63 - e);
  return u.sign ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

inline std::int32_t binary_exponent(Extended a) {
  return detail::unpack(a).exponent - kBias;
}

}  // namespace exercitii::soft
