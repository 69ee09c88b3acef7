// The syntax of the numbers read from the console: integers with their base told by a leading
// "0x" or "0", and reals with an optional point and exponent. The parsers take bytes from any
// source that can show the next byte and take it, so the console and a caller's own buffer share
// one implementation.
#pragma once

#include <cstdint>
#include <optional>

#include "numbers/reals.h"

namespace exercitii {

// How a read ended. `no_number` means the bytes after the blanks form no number; `end_of_input`
// means the input ended while blanks were skipped.
enum class ReadStatus { ok, no_number, end_of_input };

template <class T>
struct Parsed {
  ReadStatus status = ReadStatus::no_number;
  T value{};
};

namespace detail {

constexpr bool is_blank(int c) {
  return c == ' ' || (c >= 9 && c <= 13);
}
constexpr bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// The value of `c` as a digit of `base` (8, 10 or 16), or -1.
constexpr int digit_value(int c, std::uint32_t base) {
  int v = -1;
  if (c >= '0' && c <= '9') {
    v = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    v = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    v = c - 'A' + 10;
  }
  return v >= 0 && static_cast<std::uint32_t>(v) < base ? v : -1;
}

// Skips blanks; false when the input ends first.
template <class Source>
bool skip_blanks(Source& in) {
  for (;;) {
    const int c = in.peek();
    if (c < 0) return false;
    if (!is_blank(c)) return true;
    in.take();
  }
}

// The value of a real whose mantissa digits gave `v` and whose decimal exponent is `e`, scaled
// as the console does it: by 10^2466 first for very small exponents (2466 = 4932 / 2, see the
// definition), to zero below the extended range, to the largest double above it.
Ext scale_by_power_of_ten(Ext v, std::int64_t e);

// The store at the end of a real read: values beyond the single range are clamped to its
// largest value, so no infinity is ever read.
Single clamp_to_single(Ext v);

// v = v * 10 + digit, each step rounded to extended precision. Past about 4932 digits that would
// leave the extended range; such a digit cannot change the value any more and is dropped, and
// false tells the caller to account for it in the decimal exponent instead.
inline bool add_digit(Ext& v, int c) {
  const std::optional<Ext> tens = finite_product(v, 10);
  if (!tens) return false;
  const std::optional<Ext> next = finite_sum(*tens, c - '0');
  if (!next) return false;
  v = *next;
  return true;
}

// The mantissa digits of a real as they are read. While v * 10 + digit stays below 2^64 every
// step is exact in extended precision, so the digits are gathered in a 64-bit integer and give
// the same value as the rounded steps; from there on each step is the extended one.
class Mantissa {
 public:
  bool add_digit(int c) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (exact_ && whole_ <= (UINT64_MAX - digit) / 10) [[likely]] {
      whole_ = whole_ * 10 + digit;
      return true;
    }
    return add_rounded_digit(c);
  }
  Ext value() const { return exact_ ? Ext::from_whole(whole_) : v_; }

 private:
  // The digits from the twentieth or so on, each step rounded; apart, so that the digits before
  // them, nearly all that are ever typed, cost an integer step each, in line.
  bool add_rounded_digit(int c);

  std::uint64_t whole_ = 0;
  bool exact_ = true;
  Ext v_;
};

// Skips the blanks before a number and takes its sign, if any; false when the input ends among
// the blanks.
template <class Source>
bool start_number(Source& in, bool& negative) {
  if (!skip_blanks(in)) return false;
  const int c = in.peek();
  negative = c == '-';
  if (c == '-' || c == '+') in.take();
  return true;
}

}  // namespace detail

// Input: bytes from `in`, starting where the previous read stopped. Output: the 32-bit value of
// an integer, with the base detected from its first characters and the digits accumulated modulo
// 2^32. The first byte that is not part of the number stays in `in`. With no digit where one is
// required the status is `no_number` and the value 0; the bytes already taken stay taken.
template <class Source>
Parsed<Int32> parse_integer(Source& in) {
  Parsed<Int32> result;
  bool negative = false;
  if (!detail::start_number(in, negative)) {
    result.status = ReadStatus::end_of_input;
    return result;
  }
  int c = in.peek();
  std::uint32_t base = 10;
  if (c == '0') {
    in.take();
    c = in.peek();
    if (c == 'x' || c == 'X') {
      in.take();
      base = 16;
    } else if (c >= '0' && c <= '7') {
      base = 8;
    } else {
      result.status = ReadStatus::ok;
      return result;  // a lone 0, whatever its sign
    }
  }
  std::uint32_t value = 0;
  bool any_digit = false;
  for (;;) {
    const int digit = detail::digit_value(in.peek(), base);
    if (digit < 0) break;
    in.take();
    value = value * base + static_cast<std::uint32_t>(digit);
    any_digit = true;
  }
  if (!any_digit) return result;
  if (negative) value = 0U - value;
  result.status = ReadStatus::ok;
  result.value = Int32::from_bits(value);
  return result;
}

// Input: bytes from `in`. Output: a real with an optional sign, digits with an optional point,
// and an optional exponent, accumulated in extended precision and rounded once to a single real.
// A mantissa without digits, or an exponent letter without digits, is `no_number`.
template <class Source>
Parsed<Single> parse_real(Source& in) {
  Parsed<Single> result;
  bool negative = false;
  if (!detail::start_number(in, negative)) {
    result.status = ReadStatus::end_of_input;
    return result;
  }
  int c = 0;
  detail::Mantissa v;
  std::int64_t e = 0;
  bool any_digit = false;
  while (detail::is_digit(c = in.peek())) {
    in.take();
    if (!v.add_digit(c)) e += 1;
    any_digit = true;
  }
  if (c == '.') {
    in.take();
    while (detail::is_digit(c = in.peek())) {
      in.take();
      if (v.add_digit(c)) e -= 1;
      any_digit = true;
    }
  }
  if (!any_digit) return result;
  if (c == 'e' || c == 'E') {
    in.take();
    bool exponent_negative = false;
    c = in.peek();
    if (c == '-' || c == '+') {
      exponent_negative = c == '-';
      in.take();
    }
    // Exponent digits beyond the first that reaches 49320 are taken but change nothing. 49320 =
    // 493200 / 10: once X reaches it, one digit more takes it to the bound on E below.
    std::int64_t x = 0;
    bool any_exponent_digit = false;
    while (detail::is_digit(c = in.peek())) {
      in.take();
      if (x < 49320) x = x * 10 + (c - '0');
      any_exponent_digit = true;
    }
    if (!any_exponent_digit) return result;
    e = exponent_negative ? e - x : e + x;
    // 493200 = 100 * 4932, a hundred times the largest decimal exponent of the extended range:
    // far beyond -7397 to 4932, outside which every exponent gives zero or the largest double.
    if (e < -493200) e = -493200;
    if (e > 493200) e = 493200;
  }
  Ext scaled = detail::scale_by_power_of_ten(v.value(), e);
  if (negative) scaled = -scaled;
  result.status = ReadStatus::ok;
  result.value = detail::clamp_to_single(scaled);
  return result;
}

}  // namespace exercitii
