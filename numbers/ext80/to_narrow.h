// Extended values rounded to single or double: to nearest with ties to even, with the
// subnormals of the target; a finite value whose rounded magnitude leaves the target's range is
// the overflow and gives an infinity. A NaN keeps its sign and the leading bits of its payload,
// and a signaling one is made quiet and raises the invalid operation; a refused encoding is the
// invalid operation and gives the default NaN.
#pragma once

#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"
#include "numbers/ext80/narrow.h"
#include "numbers/ext80/round.h"

namespace exercitii::ext80 {

namespace detail {

// The bits of a value of `f`'s normal range, the sign left out, from its unbiased exponent and
// its significand with the hidden bit, rounded already and so possibly carried to twice the
// hidden bit; beyond the largest finite value, the overflow and an infinity.
[[gnu::always_inline]] constexpr std::uint64_t pack_narrow_normal(std::int32_t exponent,
                                                                  std::uint64_t mantissa, Narrow f,
                                                                  unsigned& flags) {
  const std::uint64_t hidden = std::uint64_t{1} << f.fraction_bits();
  if (mantissa == hidden << 1) {  // rounded up to the next power of two
    mantissa >>= 1;
    exponent += 1;
  }
  if (exponent > f.max_exponent) {
    flags |= kOverflow;
    return std::uint64_t{f.all_ones()} << f.fraction_bits();
  }
  return (static_cast<std::uint64_t>(exponent + f.max_exponent) << f.fraction_bits()) |
         (mantissa - hidden);
}

// The bits of a finite nonzero value rounded to a narrower format, the sign left out.
constexpr std::uint64_t round_to_narrow(Unpacked u, Narrow f, unsigned& flags) {
  const std::int32_t e = u.exponent - kBias;
  // Significand bits kept: all of the precision for a normal result, fewer for a subnormal one.
  const std::int32_t kept = e >= f.min_exponent ? f.precision : f.precision - (f.min_exponent - e);
  const std::uint64_t mantissa = round_significand(u.significand, 64 - kept);
  if (e < f.min_exponent) return mantissa;  // a subnormal; a carry makes the smallest normal
  return pack_narrow_normal(e, mantissa, f, flags);
}

// The bits of a NaN in a narrower format: its sign left out, quiet, and the leading payload bits.
constexpr std::uint64_t narrow_nan(Extended a, Narrow f) {
  const int fraction_bits = f.fraction_bits();
  const std::uint64_t fraction = (a.significand & ~kIntegerBit) >> (63 - fraction_bits);
  return (std::uint64_t{f.all_ones()} << fraction_bits) | fraction |
         (std::uint64_t{1} << (fraction_bits - 1));
}

// Any value rounded to `f`, the sign in bit `sign_position`; a refused encoding gives the
// default NaN.
constexpr std::uint64_t narrow(Extended a, Narrow f, int sign_position, unsigned& flags) {
  if (is_unsupported(a)) {
    flags |= kInvalid;
    a = kDefaultNaN;
  }
  const std::uint64_t sign = sign_of(a) ? std::uint64_t{1} << sign_position : 0;
  if (is_nan(a)) {
    if (is_signaling(a)) flags |= kInvalid;
    return sign | narrow_nan(a, f);
  }
  if (is_infinite(a)) return sign | (std::uint64_t{f.all_ones()} << f.fraction_bits());
  if (is_zero(a)) return sign;
  return sign | round_to_narrow(unpack(a), f, flags);
}

}  // namespace detail

[[gnu::always_inline]] constexpr std::uint32_t to_single_bits(Extended a, unsigned& flags) {
  // Normal values in the range of the normal singles (exponents -126 to 127) need no special
  // case and no normalization, and are never subnormal: 24 bits are kept and 40 dropped,
  // constants rather than a computed count.
  // The rounded 24 bits, the hidden one included, are added to the exponent field less one:
  // the hidden bit makes up the one, and a rounding that carries to 2^24 takes the exponent one
  // higher with the fraction 0, as it should. An exponent field that reaches all ones is the
  // overflow, and its bits with the fraction 0 are the infinity's.
  if (static_cast<std::uint16_t>(exponent_field(a) - (kBias - 126)) <= 253 &&
      (a.significand & kIntegerBit) != 0) [[likely]] {
    constexpr std::uint32_t kInfinity = 0x7F800000U;
    const auto mantissa = static_cast<std::uint32_t>(detail::round_significand(a.significand, 40));
    std::uint32_t magnitude =
        ((static_cast<std::uint32_t>(exponent_field(a)) - (kBias - 126)) << 23) + mantissa;
    if (magnitude >= kInfinity) [[unlikely]] {
      flags |= kOverflow;
      magnitude = kInfinity;
    }
    return (static_cast<std::uint32_t>(sign_of(a)) << 31) | magnitude;
  }
  return static_cast<std::uint32_t>(detail::narrow(a, detail::kSingle, 31, flags));
}

constexpr std::uint64_t to_double_bits(Extended a, unsigned& flags) {
  return detail::narrow(a, detail::kDouble, 63, flags);
}

}  // namespace exercitii::ext80
