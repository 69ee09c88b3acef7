// The two sums: term by term, in 128-bit binary, up to a thousand terms; beyond that, the first
// thousand term by term and the rest by the Euler–Maclaurin formula, whose first five corrections
// leave an error below 10^-36 from the thousandth term on:
//   f(a) + ... + f(b) = ∫ f from a to b + (f(a) + f(b)) / 2
//                       + Σ (k = 1..5) B_2k / (2k)! · (f^(2k-1)(b) − f^(2k-1)(a)),
// with the Bernoulli numbers B_2 = 1/6, B_4 = −1/30, B_6 = 1/42, B_8 = −1/30, B_10 = 5/66.
// The second series is a difference of harmonic sums: t/((t+1)(t+2)) = 2/(t+2) − 1/(t+1), so its
// sum to n is H(n+1) + 2/(n+2) − 2, with H(m) = 1 + 1/2 + ... + 1/m.
#include "exact/series.h"

#include <array>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <utility>

#include "exact/value.h"

namespace exercitii {

namespace {

using Wide = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<128, boost::multiprecision::digit_base_2>,
    boost::multiprecision::et_off>;

constexpr std::int64_t kTermByTerm = 1000;

// B_2k / (2k)! · (2k − 1)! = B_2k / (2k), and B_2k, for k = 1 to 5.
const std::array<Wide, 5>& bernoulli() {
  static const std::array<Wide, 5> b = {Wide(1) / 6, Wide(-1) / 30, Wide(1) / 42, Wide(-1) / 30,
                                        Wide(5) / 66};
  return b;
}

Exact exact_of(const Wide& x) {
  // A binary number is a rational one, exactly: its significand times a power of two.
  int e = 0;
  const Wide m = frexp(x, &e);
  const Wide scaled_m = ldexp(m, 128);
  detail::Rational r(static_cast<detail::Whole>(scaled_m));
  e -= 128;
  if (e >= 0) {
    r *= detail::Rational(detail::Whole(1) << e);
  } else {
    r /= detail::Rational(detail::Whole(1) << -e);
  }
  return ExactAccess::make(std::move(r));
}

// 1/a^2 + ... + 1/b^2.
Wide reciprocal_squares(std::int64_t a, std::int64_t b) {
  Wide sum = 0;
  if (b - a < kTermByTerm) {
    for (std::int64_t i = b; i >= a; --i) {
      const Wide w(i);
      sum += 1 / (w * w);
    }
    return sum;
  }
  // f(x) = 1/x², f^(2k-1)(x) = −(2k)! / x^(2k+1).
  const Wide wa(a);
  const Wide wb(b);
  sum = 1 / wa - 1 / wb + (1 / (wa * wa) + 1 / (wb * wb)) / 2;
  Wide pa = wa;
  Wide pb = wb;
  for (const Wide& b2k : bernoulli()) {
    pa *= wa * wa;
    pb *= wb * wb;
    sum += b2k * (1 / pa - 1 / pb);
  }
  return sum;
}

// 1/a + ... + 1/b.
Wide reciprocals(std::int64_t a, std::int64_t b) {
  Wide sum = 0;
  if (b - a < kTermByTerm) {
    for (std::int64_t i = b; i >= a; --i)
      sum += 1 / Wide(i);
    return sum;
  }
  // f(x) = 1/x, f^(2k-1)(x) = −(2k−1)! / x^(2k).
  const Wide wa(a);
  const Wide wb(b);
  sum = log(wb / wa) + (1 / wa + 1 / wb) / 2;
  Wide pa = 1;
  Wide pb = 1;
  int two_k = 0;
  for (const Wide& b2k : bernoulli()) {
    two_k += 2;
    pa *= wa * wa;
    pb *= wb * wb;
    sum += b2k / two_k * (1 / pa - 1 / pb);
  }
  return sum;
}

}  // namespace

Exact reciprocal_squares_sum(std::int64_t n) {
  if (n <= kTermByTerm) return exact_of(reciprocal_squares(1, n));
  return exact_of(reciprocal_squares(1, kTermByTerm) + reciprocal_squares(kTermByTerm + 1, n));
}

Exact reciprocal_squares_limit() {
  const Exact pi = Exact::pi();
  return pi * pi / Exact(6);
}

Exact fraction_series_sum(std::int64_t n) {
  const std::int64_t m = n + 1;
  Wide h = m <= kTermByTerm ? reciprocals(1, m)
                            : reciprocals(1, kTermByTerm) + reciprocals(kTermByTerm + 1, m);
  return exact_of(h + Wide(2) / Wide(n + 2) - 2);
}

Exact square_root(const Exact& x) {
  const detail::Rational& r = ExactAccess::of(x);
  if (r.is_zero()) return Exact();
  const Wide w =
      Wide(boost::multiprecision::numerator(r)) / Wide(boost::multiprecision::denominator(r));
  return exact_of(sqrt(w));
}

}  // namespace exercitii
