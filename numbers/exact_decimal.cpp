#include "numbers/exact_decimal.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace exercitii {

namespace {

// A whole number in base 10^9, its lowest limb first.
class Whole {
 public:
  explicit Whole(std::uint64_t v) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
      v /= kBase;
    } while (v != 0);
  }

  // Multiplies by m, which is below 2^32: a limb times m plus the carry stays below 2^64.
  void multiply(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * m + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  // Multiplies by base^count, taking `per_step` factors of the base at once, whose power
  // `power_of_step` is below 2^32.
  void multiply_by_power(std::uint32_t base, std::int64_t count, int per_step,
                         std::uint32_t power_of_step) {
    for (; count >= per_step; count -= per_step)
      multiply(power_of_step);
    for (; count > 0; --count)
      multiply(base);
  }

  std::string decimal() const {
    std::string text = std::to_string(limbs_.back());
    for (std::size_t k = limbs_.size() - 1; k-- > 0;) {
      const std::string limb = std::to_string(limbs_[k]);
      text.append(9 - limb.size(), '0');
      text += limb;
    }
    return text;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

// The digits without their leading and trailing zeros; each leading zero taken off moves the
// point one place.
void trim(DecimalDigits& d) {
  const std::size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  d.digits.erase(0, first);
  d.point -= static_cast<std::int64_t>(first);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

DecimalDigits exact_digits(Ext x) {
  DecimalDigits d;
  d.negative = x.sign_bit();
  if (x.is_zero()) return d;
  // The value is significand * 2^(e - 16383 - 63), with e = 1 for the subnormal encodings, whose
  // exponent field is 0: 16383 is the bias of the extended format, 63 the bits after the point.
  const int field = x.sign_exponent() & 0x7FFF;
  const std::int64_t e = (field == 0 ? 1 : field) - 16383 - 63;
  Whole whole(x.significand());
  std::int64_t fraction_digits = 0;
  if (e >= 0) {
    whole.multiply_by_power(2, e, 31, 0x80000000U);
  } else {
    // significand / 2^k = significand * 5^k / 10^k; 5^13 = 1220703125 is below 2^32.
    whole.multiply_by_power(5, -e, 13, 1220703125U);
    fraction_digits = -e;
  }
  d.digits = whole.decimal();
  d.point = static_cast<std::int64_t>(d.digits.size()) - fraction_digits;
  trim(d);
  return d;
}

bool decimal_digits_of(std::string_view text, DecimalDigits& out) {
  DecimalDigits d;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) d.negative = text[at++] == '-';
  bool any = false;
  for (; at < text.size() && is_digit(text[at]); ++at, any = true) {
    d.digits += text[at];
    ++d.point;
  }
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && is_digit(text[at]); ++at, any = true)
      d.digits += text[at];
  }
  if (!any) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    if (at == text.size() || !is_digit(text[at])) return false;
    // An exponent beyond a billion says as much as one of a billion.
    std::int64_t exponent = 0;
    for (; at < text.size() && is_digit(text[at]); ++at)
      exponent = std::min<std::int64_t>(exponent * 10 + (text[at] - '0'), 1000000000);
    d.point += negative ? -exponent : exponent;
  }
  if (at != text.size()) return false;
  trim(d);
  out = d;
  return true;
}

int compare_magnitudes(const DecimalDigits& a, const DecimalDigits& b) {
  if (a.digits.empty() || b.digits.empty()) {
    return (a.digits.empty() ? 0 : 1) - (b.digits.empty() ? 0 : 1);
  }
  if (a.point != b.point) return a.point < b.point ? -1 : 1;
  const int order = a.digits.compare(b.digits);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string exact_decimal(Ext x, int significant) {
  const DecimalDigits d = exact_digits(x);
  if (d.digits.empty()) return "0";
  const auto kept_count =
      std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(significant));
  const std::string kept = d.digits.substr(0, kept_count);
  const char* cut = kept_count < d.digits.size() ? "…" : "";
  std::string text = d.negative ? "-" : "";
  if (d.point >= -4 && d.point <= significant) {
    if (d.point <= 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-d.point), '0');
      text += kept;
    } else {
      const auto whole_digits = static_cast<std::size_t>(d.point);
      std::string whole = kept.substr(0, std::min(whole_digits, kept.size()));
      whole.append(whole_digits - whole.size(), '0');
      text += whole;
      if (kept.size() > whole_digits) text.append(".").append(kept, whole_digits);
    }
    return text + cut;
  }
  text += kept.substr(0, 1);
  if (kept.size() > 1) text.append(".").append(kept, 1);
  text += cut;
  const std::int64_t exponent = d.point - 1;
  const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
  return text + (exponent < 0 ? "e-" : "e+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

}  // namespace exercitii
