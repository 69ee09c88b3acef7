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

// The dividend of a division of two significands, hi * 2^64 + lo, placed over the divisor d (both
// with their top bit set) so that the quotient has exactly 64 bits, the top one set: the
// dividend's significand a above 64 zero bits when a < d, else a moved one place right, its last
// bit then the top bit of the low word. Either way hi < d, so that the quotient fits in 64 bits,
// and the low word is 0 or 2^63, which the division by a reciprocal relies on.
class PlacedDividend {
 public:
  static constexpr PlacedDividend over(std::uint64_t a, std::uint64_t d) {
    return a < d ? PlacedDividend(a, 0, false) : PlacedDividend(a >> 1, a << 63, true);
  }
  constexpr std::uint64_t hi() const { return hi_; }
  constexpr std::uint64_t lo() const { return lo_; }
  // Whether a was moved right, which raises the quotient's exponent by one.
  constexpr bool moved() const { return moved_; }

 private:
  constexpr PlacedDividend(std::uint64_t hi, std::uint64_t lo, bool moved)
      : hi_(hi), lo_(lo), moved_(moved) {}
  std::uint64_t hi_;
  std::uint64_t lo_;
  bool moved_;
};

// n / d and its remainder, for d with its top bit set and `reciprocal` that of d: the division by
// an invariant integer of Moller and Granlund, whose estimate of the quotient one correction
// makes exact for a placed dividend.
//
// Why one correction suffices. Let b = 2^64 and n = hi * b + lo with hi < d and lo <= b/2, and let
// v = reciprocal + b = floor((b^2 - 1) / d) and c = b^2 - d * v, from 1 to d. The products below
// form X = v * hi + lo, the estimate q = floor(X / b) + 1 and r = n - q * d modulo b, with q0 =
// X mod b. The true quotient Q = floor(n / d) is q or q - 1:
//   n / d - X / b = (hi * c + lo * (b - d)) / (d * b) = t, and 0 <= t < 1, since with hi <= d - 1,
//   c <= d and lo <= b/2, t < d / b + (b - d) / (2d), which is 1 at d = b/2 and at d = b and,
//   convex in d, below 1 between them. So X / b <= n / d < X / b + 1.
// And the test r > q0 tells the two apart. The exact n - q * d = d * (t + q0 / b - 1):
//   - for q = Q it is the remainder, from 0 up, and below d * q0 / b <= q0 (t < 1): r <= q0, and
//     nothing is corrected;
//   - for q = Q + 1 it lies from -d to 0, so r = b + d * (t + q0 / b - 1), and r - q0 =
//     (b - d) * (1 - q0 / b) + d * t > 0: the estimate is lowered by one and d added to r, which
//     is then the remainder.
// A second correction, for a remainder still at d or above, is what a low word of other bits can
// need (n = 0x97C87A6E0D0913B3F9F2415DD3DC62BD over d = 0x9C40000000000000, 10^4's significand,
// does); a placed dividend never does. The wraps of the 64-bit words lose nothing: every value
// above is taken modulo b where the code takes it, and q = b, which wraps to 0, is Q + 1.
[[gnu::always_inline]] inline std::uint64_t divide_by_reciprocal(PlacedDividend n, std::uint64_t d,
                                                                 std::uint64_t reciprocal,
                                                                 std::uint64_t& remainder) {
  const Wide product = multiply_wide(reciprocal, n.hi());
  // (q1, q0) = reciprocal * hi + (hi + 1) * 2^64 + lo, modulo 2^128; the sums wrap on purpose.
  const std::uint64_t q0 = product.lo + n.lo();
  std::uint64_t q1 = product.hi + n.hi() + 1 + (q0 < product.lo ? 1U : 0U);
  std::uint64_t r = n.lo() - q1 * d;
  // The correction, as likely as not, by a mask of all ones or none rather than a branch.
  const std::uint64_t over = 0 - static_cast<std::uint64_t>(r > q0);
  remainder = r + (d & over);
  return q1 + over;
}

// The quotient of two normal values' significands, rounded: `a` over the divisor whose
// significand is `d` (its top bit set) and whose exponent, biased, is `d_exponent`.
// `divide_placed(n, remainder)` divides the placed dividend n by d; the bit after the quotient's
// 64 and the remainder decide the rounding.
template <class DividePlaced>
[[gnu::always_inline]] inline Extended divide_significands(bool sign, Unpacked ua,
                                                           std::int32_t d_exponent, std::uint64_t d,
                                                           DividePlaced divide_placed,
                                                           unsigned& flags) {
  const PlacedDividend n = PlacedDividend::over(ua.significand, d);
  const std::int32_t exponent = ua.exponent - d_exponent + kBias - 1 + (n.moved() ? 1 : 0);
  std::uint64_t rest = 0;
  const std::uint64_t quotient = divide_placed(n, rest);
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
      [d](detail::PlacedDividend n, std::uint64_t& remainder) {
        return detail::divide_by_significand(n.hi(), n.lo(), d, remainder);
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
      [d, &power](detail::PlacedDividend n, std::uint64_t& remainder) {
        return detail::divide_by_reciprocal(n, d, power.reciprocal, remainder);
      },
      flags);
}

}  // namespace exercitii::ext80
