#include "exact/exact.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exact/value.h"
#include "numbers/exact_decimal.h"

namespace exercitii {

namespace {

using detail::Rational;
using detail::Whole;

Whole power_of_ten(std::int64_t k) {
  Whole p = 1;
  Whole base = 10;
  // By squaring: k can be a few thousand.
  for (auto count = static_cast<std::uint64_t>(k); count != 0; count >>= 1U) {
    if ((count & 1U) != 0) p *= base;
    base *= base;
  }
  return p;
}

// The decimal digits of a whole number that is not negative. Boost's own str() writes a number of
// one limb through a string stream, which would bring the streams and their locales into the
// page; this takes eighteen digits at a time through a 64-bit integer instead.
std::string decimal_digits(Whole n) {
  constexpr std::uint64_t kBlock = 1000000000000000000ULL;
  std::vector<std::uint64_t> blocks;
  const Whole block(kBlock);
  while (n >= block) {
    Whole q;
    Whole r;
    boost::multiprecision::divide_qr(n, block, q, r);
    blocks.push_back(r.convert_to<std::uint64_t>());
    n = std::move(q);
  }
  std::string text = std::to_string(n.convert_to<std::uint64_t>());
  for (auto k = blocks.size(); k-- > 0;) {
    const std::string digits = std::to_string(blocks[k]);
    text.append(18 - digits.size(), '0').append(digits);
  }
  return text;
}

// |x| * 10^k for a whole k of either sign, exactly.
Rational scaled(const Rational& x, std::int64_t k) {
  return k >= 0 ? x * Rational(power_of_ten(k)) : x / Rational(power_of_ten(-k));
}

}  // namespace

Exact::Exact(std::int64_t whole) : v_(std::make_shared<const Value>(Value{Rational(whole)})) {}

Exact::Exact(Ext x) {
  // The value is significand * 2^(e - 16383 - 63), with e = 1 for the subnormal encodings, whose
  // exponent field is 0: 16383 is the bias of the extended format, 63 the bits after the point.
  const int field = x.sign_exponent() & 0x7FFF;
  const int e = (field == 0 ? 1 : field) - 16383 - 63;
  Rational r = Rational(Whole(x.significand()));
  if (e >= 0) {
    r *= Rational(Whole(1) << e);
  } else {
    r /= Rational(Whole(1) << -e);
  }
  if (x.sign_bit()) r = -r;
  v_ = std::make_shared<const Value>(Value{std::move(r)});
}

Exact Exact::fraction(std::int64_t numerator, std::int64_t denominator) {
  return Exact(std::make_shared<const Value>(Value{Rational(numerator, denominator)}));
}

bool Exact::from_decimal(std::string_view text, Exact& out) {
  DecimalDigits d;
  if (!decimal_digits_of(text, d)) return false;
  if (d.digits.empty()) {
    out = Exact();
    return true;
  }
  // Beyond 10^±4000 a number is far outside every real of the program; the steps say so
  // without its exact value.
  const std::int64_t exponent = d.point - static_cast<std::int64_t>(d.digits.size());
  if (exponent > 4000 || exponent < -4000) return false;
  Rational r = scaled(Rational(Whole(d.digits)), exponent);
  if (d.negative) r = -r;
  out = Exact(std::make_shared<const Value>(Value{std::move(r)}));
  return true;
}

Exact Exact::pi() {
  static const Exact kPi = [] {
    Exact p;
    from_decimal("3.141592653589793238462643383279502884197", p);
    return p;
  }();
  return kPi;
}

Exact operator+(const Exact& x, const Exact& y) {
  return Exact(
      std::make_shared<const Exact::Value>(Exact::Value{ExactAccess::of(x) + ExactAccess::of(y)}));
}
Exact operator-(const Exact& x, const Exact& y) {
  return Exact(
      std::make_shared<const Exact::Value>(Exact::Value{ExactAccess::of(x) - ExactAccess::of(y)}));
}
Exact operator*(const Exact& x, const Exact& y) {
  return Exact(
      std::make_shared<const Exact::Value>(Exact::Value{ExactAccess::of(x) * ExactAccess::of(y)}));
}
Exact operator/(const Exact& x, const Exact& y) {
  return Exact(
      std::make_shared<const Exact::Value>(Exact::Value{ExactAccess::of(x) / ExactAccess::of(y)}));
}
Exact operator-(const Exact& x) {
  return Exact(std::make_shared<const Exact::Value>(Exact::Value{-ExactAccess::of(x)}));
}
bool operator==(const Exact& x, const Exact& y) {
  return ExactAccess::of(x) == ExactAccess::of(y);
}
bool operator<(const Exact& x, const Exact& y) {
  return ExactAccess::of(x) < ExactAccess::of(y);
}

int Exact::sign() const {
  return ExactAccess::of(*this).sign();
}

bool Exact::is_whole() const {
  return boost::multiprecision::denominator(ExactAccess::of(*this)) == 1;
}

Exact Exact::truncated() const {
  // cpp_int's division truncates toward zero.
  const Whole q = boost::multiprecision::numerator(ExactAccess::of(*this)) /
                  boost::multiprecision::denominator(ExactAccess::of(*this));
  return Exact(std::make_shared<const Value>(Value{Rational(q)}));
}

void Exact::school_division(const Exact& x, const Exact& d, Exact& q, Exact& r) {
  Exact t = (x / d).truncated();
  Exact rest = x - d * t;
  // The truncated quotient leaves a remainder of the dividend's sign; a negative one moves the
  // quotient one step away from the divisor's sign.
  if (rest.sign() < 0) {
    t = d.sign() > 0 ? t - Exact(1) : t + Exact(1);
    rest = x - d * t;
  }
  q = t;
  r = rest;
}

std::string Exact::text(int significant) const {
  const Rational& x = ExactAccess::of(*this);
  if (x.sign() == 0) return "0";
  const Rational a = abs(x);
  // e with 10^e <= a < 10^(e+1), from an estimate by the binary lengths: log10(2) < 0.30103.
  const std::int64_t bits =
      static_cast<std::int64_t>(boost::multiprecision::msb(boost::multiprecision::numerator(a))) -
      static_cast<std::int64_t>(boost::multiprecision::msb(boost::multiprecision::denominator(a)));
  std::int64_t e = bits * 30103 / 100000;
  while (scaled(a, -e) >= Rational(10))
    ++e;
  while (scaled(a, -e) < Rational(1))
    --e;
  // The significant digits: a * 10^(significant - 1 - e), rounded to nearest, halves up.
  const Rational s = scaled(a, significant - 1 - e);
  const Whole& n = boost::multiprecision::numerator(s);
  const Whole& d = boost::multiprecision::denominator(s);
  Whole q = n / d;
  const Whole rest = n - q * d;
  const bool exact = rest == 0;
  if (2 * rest >= d) ++q;
  if (q == power_of_ten(significant)) {
    q /= 10;
    ++e;
  }
  std::string digits = decimal_digits(q);
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string text = exact ? "" : "≈ ";
  if (x.sign() < 0) text += '-';
  if (e >= -5 && e < 15) {
    if (e < 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-e - 1), '0');
      text += digits;
    } else {
      const auto whole_digits = static_cast<std::size_t>(e + 1);
      if (digits.size() <= whole_digits) {
        text += digits;
        text.append(whole_digits - digits.size(), '0');
      } else {
        text.append(digits, 0, whole_digits).append(".").append(digits, whole_digits);
      }
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (digits.size() > 1) text.append(".").append(digits, 1);
  const std::string magnitude = std::to_string(e < 0 ? -e : e);
  return text + (e < 0 ? "e-" : "e+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

}  // namespace exercitii
