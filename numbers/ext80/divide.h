// Division: a 64-bit quotient of the significands, its remainder deciding the rounding. The
// quotient comes from one hardware division on x86-64, from long division in 32-bit digits
// elsewhere, and for the division by an exact power of ten from the divisor's reciprocal, on
// every processor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "numbers/exact_powers_of_ten.h"
#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"
#include "numbers/ext80/round.h"
#include "numbers/ext80/wide.h"

namespace exercitii::ext80 {

namespace detail {

// (hi * 2^64 + lo) / d and its remainder, for d with its top bit set and hi < d, so that the
// quotient fits in 64 bits. Two steps of long division by the 32-bit halves of d, each estimate
// corrected at most twice, as Knuth's algorithm D does; a 128-bit division would be a library
// call on every processor, and a slow one in WebAssembly.
[[gnu::always_inline]] inline std::uint64_t divide_in_digits(std::uint64_t hi, std::uint64_t lo,
                                                             std::uint64_t d,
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

// The same quotient and remainder: on x86-64 one instruction divides 128 bits by 64 into a
// 64-bit quotient, which hi < d guarantees; elsewhere the long division above.
[[gnu::always_inline]] inline std::uint64_t divide_by_significand(std::uint64_t hi,
                                                                  std::uint64_t lo, std::uint64_t d,
                                                                  std::uint64_t& remainder) {
#if defined(__x86_64__)
  std::uint64_t quotient = 0;
  __asm__("divq %[d]" : "=a"(quotient), "=d"(remainder) : [d] "rm"(d), "a"(lo), "d"(hi));
  return quotient;
#else
  return divide_in_digits(hi, lo, d, remainder);
#endif
}

// The reciprocal of a significand d with its top bit set, floor((2^128 - 1) / d) - 2^64, by
// which divide_by_reciprocal divides with two products in place of a division. Only ever
// evaluated by the compiler, so the 128-bit division costs nothing.
constexpr std::uint64_t reciprocal_of(std::uint64_t d) {
  // (2^128 - 1) / d = 2^64 + (~d * 2^64 + ~0) / d for d with its top bit set; the second part
  // is below 2^64.
  return static_cast<std::uint64_t>(((U128{~d} << 64) | ~std::uint64_t{0}) / d);
}

// The divisors of divide_by_exact_power_of_ten: 10^k, indexed by k, with the reciprocal of its
// significand.
struct PowerOfTenDivisor {
  Extended value;
  std::uint64_t reciprocal;
};

inline constexpr auto kPowerOfTenDivisors = [] {
  std::array<PowerOfTenDivisor, kExactPowersOfTen.size()> table{};
  for (std::size_t k = 0; k < table.size(); ++k)
    table[k] = {kExactPowersOfTen[k], reciprocal_of(kExactPowersOfTen[k].significand)};
  return table;
}();

// (hi * 2^64 + lo) / d and its remainder, for d with its top bit set, hi < d and `reciprocal`
// that of d: the division by an invariant integer of Moller and Granlund, whose estimate of the
// quotient is corrected at most twice.
[[gnu::always_inline]] inline std::uint64_t divide_by_reciprocal(std::uint64_t hi, std::uint64_t lo,
                                                                 std::uint64_t d,
                                                                 std::uint64_t reciprocal,
                                                                 std::uint64_t& remainder) {
  const Wide product = multiply_wide(reciprocal, hi);
  // (q1, q0) = reciprocal * hi + (hi + 1) * 2^64 + lo, modulo 2^128; the sums wrap on purpose.
  const std::uint64_t q0 = product.lo + lo;
  std::uint64_t q1 = product.hi + hi + 1 + (q0 < product.lo ? 1U : 0U);
  std::uint64_t r = lo - q1 * d;
  // The first correction, as likely as not, by a mask of all ones or none rather than a branch.
  const std::uint64_t over = 0 - static_cast<std::uint64_t>(r > q0);
  q1 += over;
  r += d & over;
  if (r >= d) [[unlikely]] {
    q1 += 1;
    r -= d;
  }
  remainder = r;
  return q1;
}

// The quotient of two normal values' significands, rounded: `a` over the divisor whose
// significand is `d` (its top bit set) and whose exponent, biased, is `d_exponent`.
// `divide_128(hi, lo, remainder)` divides hi * 2^64 + lo by d, hi < d, as divide_by_significand
// does. The dividend is placed so that the quotient has exactly 64 bits, the top one set; the
// bit after them and the remainder decide the rounding.
template <class Divide128>
[[gnu::always_inline]] inline Extended divide_significands(bool sign, Unpacked ua,
                                                           std::int32_t d_exponent, std::uint64_t d,
                                                           Divide128 divide_128, unsigned& flags) {
  std::int32_t exponent = ua.exponent - d_exponent + kBias - 1;
  std::uint64_t dividend_hi = ua.significand;
  std::uint64_t dividend_lo = 0;
  if (ua.significand >= d) {
    dividend_lo = ua.significand << 63;
    dividend_hi = ua.significand >> 1;
    exponent += 1;
  }
  std::uint64_t rest = 0;
  const std::uint64_t quotient = divide_128(dividend_hi, dividend_lo, rest);
  // Twice the remainder against the divisor, without its 65th bit: rest < divisor, so
  // 2 * rest >= divisor exactly when rest >= divisor - rest. From there on the bits below the
  // quotient are the half and a sticky bit for a remainder above it; below it, a sticky bit for
  // any remainder. Computed, not branched on: either is as likely as the other.
  const std::uint64_t complement = d - rest;
  const std::uint64_t lo = (static_cast<std::uint64_t>(rest >= complement) << 63) |
                           static_cast<std::uint64_t>(rest != 0 && rest != complement);
  return round_and_pack(sign, exponent, quotient, lo, flags);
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
  // the quotient that the long division would give, exactly, with no remainder.
  if (ub.significand == kIntegerBit && (ua.significand & kIntegerBit) != 0) {
    return detail::round_and_pack(sign, ua.exponent - ub.exponent + kBias, ua.significand, 0,
                                  flags);
  }
  const std::uint64_t d = ub.significand;
  return detail::divide_significands(
      sign, ua, ub.exponent, d,
      [d](std::uint64_t hi, std::uint64_t lo, std::uint64_t& remainder) {
        return detail::divide_by_significand(hi, lo, d, remainder);
      },
      flags);
}

// a / 10^k, each power exact: the quotient that `divide` gives, with the divisor and its
// reciprocal taken from k, so that two products take the place of the division.
[[gnu::always_inline]] inline Extended divide_by_exact_power_of_ten(Extended a, ExactPowerOfTen k,
                                                                    unsigned& flags) {
  const detail::PowerOfTenDivisor& power =
      detail::kPowerOfTenDivisors[static_cast<std::size_t>(k.exponent())];
  if (!detail::is_normal(a)) [[unlikely]]
    return divide(a, power.value, flags);
  const std::uint64_t d = power.value.significand;
  return detail::divide_significands(
      sign_of(a), detail::unpack_normal(a), exponent_field(power.value), d,
      [d, &power](std::uint64_t hi, std::uint64_t lo, std::uint64_t& remainder) {
        return detail::divide_by_reciprocal(hi, lo, d, power.reciprocal, remainder);
      },
      flags);
}

}  // namespace exercitii::ext80
