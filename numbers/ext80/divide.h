// Division: a 64-bit quotient of the significands by long division in 32-bit digits, its
// remainder deciding the rounding.
#pragma once

#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"
#include "numbers/ext80/round.h"

namespace exercitii::ext80 {

namespace detail {

// (hi * 2^64 + lo) / d and its remainder, for d with its top bit set and hi < d, so that the
// quotient fits in 64 bits. Two steps of long division by the 32-bit halves of d, each estimate
// corrected at most twice, as Knuth's algorithm D does; a 128-bit division would be a library
// call on every processor, and a slow one in WebAssembly.
[[gnu::always_inline]] inline std::uint64_t divide_by_significand(std::uint64_t hi,
                                                                  std::uint64_t lo, std::uint64_t d,
                                                                  std::uint64_t& remainder) {
  // The base of the digits: each digit of the quotient and each half of d is below it.
  constexpr std::uint64_t kDigitBase = std::uint64_t{1} << 32;
  const std::uint64_t d1 = d >> 32;
  const std::uint64_t d0 = d & (kDigitBase - 1);
  // One digit of the quotient, base 2^32, of the 96 bits `top` * 2^32 + `next` by d.
  const auto digit = [&](std::uint64_t top, std::uint64_t next) {
    std::uint64_t q = top / d1;
    std::uint64_t r = top - q * d1;
    while (q >= kDigitBase || q * d0 > ((r << 32) | next)) {
      q -= 1;
      r += d1;
      if (r >= kDigitBase) break;
    }
    return q;
  };
  const std::uint64_t q1 = digit(hi, lo >> 32);
  // The partial remainder is below d, so it fits in 64 bits; the products wrap on purpose.
  const std::uint64_t middle = (hi << 32) + (lo >> 32) - q1 * d;
  const std::uint64_t q0 = digit(middle, lo & (kDigitBase - 1));
  remainder = (middle << 32) + (lo & (kDigitBase - 1)) - q0 * d;
  return (q1 << 32) | q0;
}

}  // namespace detail

// a / b, rounded. A finite nonzero a over a zero b is the division by zero; 0 / 0 and
// infinity / infinity are the invalid operation.
[[gnu::always_inline]] inline Extended divide(Extended a, Extended b, unsigned& flags) {
  const bool sign = sign_of(a) != sign_of(b);
  if (!detail::both_normal(a, b)) [[unlikely]] {
    if (is_unsupported(a) || is_unsupported(b)) return detail::invalid(flags);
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
  // A divisor that is a power of two, such as the 2 of a mean, leaves the significand as it is:
  // the quotient that the long division below would give, exactly, with no remainder.
  if (ub.significand == kIntegerBit && (ua.significand & kIntegerBit) != 0) {
    return detail::round_and_pack(sign, ua.exponent - ub.exponent + kBias, ua.significand, 0,
                                  flags);
  }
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
    lo = detail::kHalfUlp | (rest != complement ? 1U : 0U);
  } else if (rest != 0) {
    lo = 1;
  }
  return detail::round_and_pack(sign, exponent, quotient, lo, flags);
}

}  // namespace exercitii::ext80
