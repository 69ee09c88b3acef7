/*
 * Parses one real from a byte string in a single forward pass: blanks, sign, mantissa digits,
 * optional exponent. The digits build an unsigned extended value while a separate decimal exponent
 * tracks where the point belongs. One scaling by a power of ten then joins the two, and the sign
 * and the clamp to single range come last.
 */
#include "verify/reader_rule.h"

#include <cfloat>
#include <optional>

namespace exercitii::verify {

namespace {

bool is_blank(int c) {
  return c == 32 || (c >= 9 && c <= 13);
}
bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// 10^count: result = 1, base = 10; an even count squares the base and halves, an odd one
// multiplies the result by the base and counts one down.
Ext power_of_ten_by_squaring(std::int64_t count) {
  // For count 10 the base goes 10, 100, 10^4, 10^8 and the result 1, 100, 10^10. The count must
  // not be negative, or the loop would never reach zero.
  Ext result = 1;
  Ext base = 10;
  while (count != 0) {
    if (count % 2 == 0) {
      base = base * base;
      count /= 2;
    } else {
      result = base * result;
      count -= 1;
    }
  }
  return result;
}

// One digit of the mantissa: v = v * 10 + digit, each operation rounded. A digit that would take
// v beyond the extended range is dropped (false), and moves the point instead.
bool step(Ext& v, int digit) {
  const std::optional<Ext> product = finite_product(v, 10);
  if (!product) return false;
  const std::optional<Ext> sum = finite_sum(*product, digit);
  if (!sum) return false;
  v = *sum;
  return true;
}

Ext scale(Ext v, std::int64_t e) {
  const Ext largest_double = Ext::from_double(DBL_MAX);
  if (e <= -4931) {
    // Dividing in two parts keeps each power within extended range: e = -5000 divides by 10^2466
    // here, then by 10^2534 below.
    v = v / power_of_ten_by_squaring(2466);
    e = e + 2466;
  }
  if (e < -4931) return 0;
  if (e > 4932) return largest_double;
  const Ext p = power_of_ten_by_squaring(e < 0 ? -e : e);
  if (e < 0) return v / p;
  const std::optional<Ext> product = finite_product(v, p);
  return product ? *product : largest_double;
}

Single clamped_store(Ext v) {
  const Ext largest = Single::largest();
  if (v < -largest) return Single::from_float(-FLT_MAX);
  if (v > largest) return Single::largest();
  return store(v);
}

}  // namespace

RuleRead read_real_by_rule(std::string_view bytes) {
  std::size_t at = 0;
  const auto peek = [&]() -> int {
    // Going through unsigned char keeps byte 0xFF at 255, distinct from the -1 that marks the end.
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : -1;
  };
  RuleRead read;
  const auto fail = [&](ReadStatus status) {
    read.status = status;
    read.taken = at;
    return read;
  };
  while (is_blank(peek()))
    ++at;
  if (peek() < 0) return fail(ReadStatus::end_of_input);
  const bool negative = peek() == '-';
  if (peek() == '-' || peek() == '+') ++at;

  Ext v = 0;
  std::int64_t e = 0;
  bool any_digit = false;
  while (is_digit(peek())) {
    if (!step(v, peek() - '0')) e = e + 1;
    any_digit = true;
    ++at;
  }
  if (peek() == '.') {
    ++at;
    while (is_digit(peek())) {
      // A dropped fraction digit leaves e alone, since v did not grow by a place.
      if (step(v, peek() - '0')) e = e - 1;
      any_digit = true;
      ++at;
    }
  }
  if (!any_digit) return fail(ReadStatus::no_number);
  if (peek() == 'e' || peek() == 'E') {
    ++at;
    bool exponent_negative = false;
    if (peek() == '-' || peek() == '+') {
      exponent_negative = peek() == '-';
      ++at;
    }
    if (!is_digit(peek())) return fail(ReadStatus::no_number);
    std::int64_t x = 0;
    while (is_digit(peek())) {
      // x stops growing at 493199 at most, so it can't overflow, yet the remaining digits are
      // still taken.
      if (x < 49320) x = x * 10 + (peek() - '0');
      ++at;
    }
    e = exponent_negative ? e - x : e + x;
    if (e < -493200) e = -493200;
    if (e > 493200) e = 493200;
  }
  v = scale(v, e);
  if (negative) v = -v;
  read.status = ReadStatus::ok;
  read.extended = v;
  read.value = clamped_store(v);
  read.taken = at;
  return read;
}

}  // namespace exercitii::verify
