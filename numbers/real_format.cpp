#include "numbers/real_format.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "numbers/power_of_ten.h"

namespace exercitii {

namespace {

// R0 to R20: the double nearest to 5 * 10^-(k+1), held exactly in extended precision. They are
// double constants because the format's constants are; for single reals the extended values
// nearest to the same numbers would give the same digits. Only R2 to R12 are used: k is
// kPrecision plus an estimate from kFixedLowest to kFixedHighest, or kPrecision.
constexpr std::array<double, 21> kRounding = {5e-1,  5e-2,  5e-3,  5e-4,  5e-5,  5e-6,  5e-7,
                                              5e-8,  5e-9,  5e-10, 5e-11, 5e-12, 5e-13, 5e-14,
                                              5e-15, 5e-16, 5e-17, 5e-18, 5e-19, 5e-20, 5e-21};

// Fixed notation covers the estimated exponents -4 to 6.
constexpr std::int32_t kFixedLowest = -4;
constexpr std::int32_t kFixedHighest = 6;
constexpr std::int32_t kPrecision = 6;

// Produces the next digit of m by truncation and leaves the rest of m, times ten, for the next.
char next_digit(Ext& m) {
  const Int32 digit = to_int32(m);
  m = (m - digit) * 10;
  return static_cast<char>('0' + digit.value());
}

void trim_decimals(std::string& text) {
  while (!text.empty() && text.back() == '0')
    text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

}  // namespace

std::string format_real(Single x) {
  const Ext value = x;
  if (value.is_nan()) throw RealFault(RealFaultKind::invalid);
  if (!value.is_finite()) throw RealFault(RealFaultKind::overflow);
  if (value.is_zero()) return "0";

  const bool negative = value.sign_bit();
  const Ext a = abs(value);
  const std::int32_t e2 = binary_exponent(a);
  // 2466 = floor(8192 * log10(2)) (8192 * 0.30103 = 2466.04): 2466 / 8192 lies a little below
  // log10(2), so the estimate is never too high for a >= 1.
  std::int32_t d = (e2 * 2466) / 8192;

  Ext m = a;
  if (d > 0) {
    m = a / detail::power_of_ten(d);
  } else if (d < 0) {
    m = a * detail::power_of_ten(-d);
  }
  if (m < 1) {
    m = m * 10;
    d = d - 1;
  }

  const bool fixed = kFixedLowest <= d && d <= kFixedHighest;
  const std::int32_t k = fixed ? d + kPrecision : kPrecision;
  m = m + Ext::from_double(kRounding[static_cast<std::size_t>(k)]);
  if (m >= 10) {
    m = m / 10;
    d = d + 1;
  }

  std::string text;
  if (negative) text += '-';
  if (fixed) {
    if (d >= 0) {
      for (std::int32_t i = 0; i <= d; ++i)
        text += next_digit(m);
    } else {
      text += '0';
    }
    text += '.';
    std::int32_t decimals = kPrecision;
    if (d < -1) {
      for (std::int32_t i = 0; i < -d - 1; ++i)
        text += '0';
      decimals -= -d - 1;
    }
    for (std::int32_t i = 0; i < decimals; ++i)
      text += next_digit(m);
    trim_decimals(text);
    return text;
  }

  text += next_digit(m);
  text += '.';
  for (std::int32_t i = 0; i < kPrecision; ++i)
    text += next_digit(m);
  trim_decimals(text);
  text += 'e';
  text += d < 0 ? '-' : '+';
  const std::int32_t magnitude = d < 0 ? -d : d;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

std::string format_integer(Int32 v) {
  std::array<char, 16> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v.value());
  return std::string(buffer.data(), result.ptr);
}

}  // namespace exercitii
