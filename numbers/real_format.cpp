#include "numbers/real_format.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "numbers/power_of_ten.h"

namespace exercitii {

namespace {

// Fixed notation covers the estimated exponents -4 to 6; six decimals, or six after the first
// digit in scientific notation.
constexpr std::int32_t kFixedLowest = -4;
constexpr std::int32_t kFixedHighest = 6;
constexpr std::int32_t kPrecision = 6;

// R0 to R20: the double nearest to 5 * 10^-(k+1), held exactly in extended precision. They are
// double constants because the format's constants are; for single reals the extended values
// nearest to the same numbers would give the same digits.
constexpr std::array<double, 21> kRounding = {5e-1,  5e-2,  5e-3,  5e-4,  5e-5,  5e-6,  5e-7,
                                              5e-8,  5e-9,  5e-10, 5e-11, 5e-12, 5e-13, 5e-14,
                                              5e-15, 5e-16, 5e-17, 5e-18, 5e-19, 5e-20, 5e-21};

// Of the 21, a single real reaches R2 to R12 alone: fixed notation rounds with k = d + 6 for its
// estimates d from -4 to 6, scientific notation with k = 6. The others belong to the format,
// whose precision and notations could reach them, and are kept with it.
constexpr std::int32_t kFirstReached = kPrecision + kFixedLowest;
constexpr std::int32_t kLastReached = kPrecision + kFixedHighest;
static_assert(kFirstReached == 2 && kLastReached == 12);
static_assert(kFirstReached <= kPrecision && kPrecision <= kLastReached);

// The value to write, as a mantissa m and the decimal exponent d of its first digit: the value
// is m * 10^d, with m from 1 to below 10 once the last digit is rounded (and d then final).
struct Digits {
  Ext m;
  std::int32_t d;
};

// Step 1, the value to digits: d estimated from the binary exponent and m = a / 10^d, one power of
// ten too far when m comes out below 1. For a >= 1 the estimate can be one too low, which leaves m
// at 10 or more (all values from 10 to just below 16 give d = 0); step 3 corrects that.
Digits scale(Ext a) {
  // a is finite and not zero (format_real), so it has a binary exponent.
  const std::int32_t e2 = binary_exponent(a).value();
  // 2466 = floor(8192 * log10(2)) (8192 * 0.30103 = 2466.04): 2466 / 8192 lies a little below
  // log10(2), so the estimate is never too high for a >= 1.
  Digits digits{a, (e2 * 2466) / 8192};
  if (digits.d > 0) {
    digits.m = detail::divide_by_power_of_ten(a, static_cast<std::uint32_t>(digits.d));
  } else if (digits.d < 0) {
    digits.m = a * detail::power_of_ten(static_cast<std::uint32_t>(-digits.d));
  }
  if (digits.m < 1) {
    digits.m = digits.m * 10;
    digits.d = digits.d - 1;
  }
  return digits;
}

// Step 2, the notation, from the estimate: fixed from 10^-4 to the 16777215 of an estimate of 6.
bool is_fixed(std::int32_t d) {
  return kFixedLowest <= d && d <= kFixedHighest;
}

// Step 3: half a unit of the last digit written added, Rk with k = d + 6 in fixed notation (the
// sixth decimal of the value) and k = 6 in scientific notation (the seventh digit after the
// first); a mantissa of 10 or more then moves one place.
void round_last_digit(Digits& digits, bool fixed) {
  const std::int32_t k = fixed ? digits.d + kPrecision : kPrecision;
  digits.m = digits.m + Ext::from_double(kRounding[static_cast<std::size_t>(k)]);
  if (digits.m >= 10) {
    digits.m = divide_by_exact_power_of_ten(digits.m, ExactPowerOfTen(1));
    digits.d = digits.d + 1;
  }
}

// Produces the next digit of m by truncation and leaves the rest of m, times ten, for the next.
char next_digit(Ext& m) {
  const Int32 digit = to_int32(m);
  m = (m - digit) * 10;
  return static_cast<char>('0' + digit.value());
}

// The text of a number while its digits are produced, in room of its own: at most 15 bytes in
// fixed notation (8 digits, the point, 6 decimals) and 13 in scientific notation (a digit, the
// point, 6 decimals, e, a sign and 2 digits of the exponent, whose magnitude stays below 100 for
// a single real). It has nothing to free, so that producing a digit, which may fault, needs no
// cleanup of the text around it.
class Text {
 public:
  Text& operator+=(char c) {
    if (size_ < bytes_.size()) bytes_[size_++] = c;
    return *this;
  }
  bool empty() const { return size_ == 0; }
  char back() const { return bytes_[size_ - 1]; }
  void pop_back() { --size_; }
  std::string str() const { return std::string(bytes_.data(), size_); }

 private:
  std::array<char, 32> bytes_{};
  std::size_t size_ = 0;
};

void trim_decimals(Text& text) {
  while (!text.empty() && text.back() == '0')
    text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

// Step 4, fixed notation: the digits before the point (a 0 for d < 0), the point, and six
// decimals, the first -d - 1 of them zeros for d < -1; trailing zeros and a bare point trimmed.
//   3.14159274 (d = 0) -> 3.141593    123.456001 (d = 2) -> 123.456001    100 (d = 2) -> 100
//   0.0001234 (d = -4) -> 0.000123    16777215 (d = 7 once rounded) -> 16777215
std::string fixed_text(Digits digits) {
  Text text;
  if (digits.d >= 0) {
    for (std::int32_t i = 0; i <= digits.d; ++i)
      text += next_digit(digits.m);
  } else {
    text += '0';
  }
  text += '.';
  std::int32_t decimals = kPrecision;
  if (digits.d < -1) {
    for (std::int32_t i = 0; i < -digits.d - 1; ++i)
      text += '0';
    decimals -= -digits.d - 1;
  }
  for (std::int32_t i = 0; i < decimals; ++i)
    text += next_digit(digits.m);
  trim_decimals(text);
  return text.str();
}

// Step 4, scientific notation: one digit, the point and six decimals, trimmed as in fixed
// notation, then e, the exponent's sign and at least two of its digits.
//   16777216 (d = 7) -> 1.677722e+07    100000000 -> 1e+08    0.00001234 (d = -5) -> 1.234e-05
std::string scientific_text(Digits digits) {
  Text text;
  text += next_digit(digits.m);
  text += '.';
  for (std::int32_t i = 0; i < kPrecision; ++i)
    text += next_digit(digits.m);
  trim_decimals(text);
  text += 'e';
  text += digits.d < 0 ? '-' : '+';
  const std::int32_t magnitude = digits.d < 0 ? -digits.d : digits.d;
  if (magnitude < 10) text += '0';
  std::array<char, 12> exponent{};
  const auto written = std::to_chars(exponent.data(), exponent.data() + exponent.size(), magnitude);
  for (const char* c = exponent.data(); c != written.ptr; ++c)
    text += *c;
  return text.str();
}

}  // namespace

std::string format_real(Single x) {
  const Ext value = x;
  if (value.is_nan()) throw RealFault(RealFaultKind::invalid);
  if (!value.is_finite()) throw RealFault(RealFaultKind::overflow);
  if (value.is_zero()) return "0";
  Digits digits = scale(abs(value));
  const bool fixed = is_fixed(digits.d);
  round_last_digit(digits, fixed);
  const std::string text = fixed ? fixed_text(digits) : scientific_text(digits);
  return value.sign_bit() ? "-" + text : text;
}

std::string format_integer(Int32 v) {
  std::array<char, 16> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v.value());
  return std::string(buffer.data(), result.ptr);
}

}  // namespace exercitii
