// The syntax of the numbers read from the console: integers with their base told by a leading
// "0x" or "0", and reals with an optional point and exponent. The parsers take bytes from any
// source that shows the bytes it has at hand (see `detail::Cursor`), so the console and a
// caller's own buffer share one implementation.
#pragma once

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "numbers/power_of_ten.h"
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

// An integer read, and how it was written, for the steps of the read: its base, whether a "-"
// stands before its digits, and the magnitude of the digits before the wrap to 32 bits, counted
// up to 2^33, past which it says nothing more.
struct ParsedInteger : Parsed<Int32> {
  std::uint32_t base = 10;
  bool negative = false;
  std::uint64_t magnitude = 0;
};

namespace detail {

// A blank is a space or a byte from 9 to 13 (tab, line feed, vertical tab, form feed, return):
// one bit each of kBlanks, tested at once.
constexpr bool is_blank(int c) {
  constexpr std::uint64_t kBlanks = (std::uint64_t{1} << ' ') | 0x3E00U;
  return static_cast<unsigned>(c) <= ' ' && ((kBlanks >> c) & 1U) != 0;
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

// The bytes at hand that a parser has not taken yet: [next, end).
struct ByteWindow {
  const char* next;
  const char* end;
};

// A parser's view of its source: the window of bytes at hand, which the parser scans in
// registers, the source asked for more only once every byte of the window is taken. A source has
//   `ByteWindow window()`: the bytes at hand not yet taken, perhaps none;
//   `ByteWindow refill()`: called once every byte of the window is taken: the next bytes,
//     waiting for them if need be, or an empty window at the end of the input;
//   `void take_to(const char* next)`: the parser stopped before `next`, in its last window.
template <class Source>
class Cursor {
 public:
  explicit Cursor(Source& source) : source_(source), window_(source.window()) {}
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // The next byte, or -1 at the end of the input.
  [[gnu::always_inline]] int peek() {
    if (window_.next != window_.end) [[likely]]
      return static_cast<unsigned char>(*window_.next);
    window_ = source_.refill();
    return window_.next != window_.end ? static_cast<unsigned char>(*window_.next) : -1;
  }
  void take() { ++window_.next; }

  // The bytes at hand, for a scan of several at once; `take(n)` takes n of them.
  const char* next() const { return window_.next; }
  std::size_t at_hand() const { return static_cast<std::size_t>(window_.end - window_.next); }
  void take(std::size_t n) { window_.next += n; }

  // Tells the source where the parser stopped. Not done when a refill throws: the source then
  // keeps the state that its refill left.
  void done() { source_.take_to(window_.next); }

 private:
  Source& source_;
  ByteWindow window_;
};

// Skips blanks; false when the input ends first.
template <class Source>
[[gnu::always_inline]] inline bool skip_blanks(Cursor<Source>& in) {
  for (;;) {
    const int c = in.peek();
    if (c < 0) return false;
    if (!is_blank(c)) return true;
    in.take();
  }
}

// The value of a real whose mantissa digits gave `v` and whose decimal exponent is `e`, scaled
// as the console does it: by 10^2466 first for very small exponents, to zero below the extended
// range, to the largest double above it (see number_reader.cpp).
Ext scale_by_any_power_of_ten(Ext v, std::int64_t e);

// The same for every e, with the common ones in line, far from either end of the range: a whole
// number as it is, and decimals alone, a division by a power of ten that is exact.
[[gnu::always_inline]] inline Ext scale_by_power_of_ten(Ext v, std::int64_t e) {
  // Tested on e itself, which the compiler folds into the reads that make e, so that the
  // exponent made of -e always exists; a test of of(-e) alone compiles to a few instructions more
  // a number read.
  if (e < 0 && e >= -kLargestExactPowerOfTen) [[likely]]
    return divide_by_exact_power_of_ten(v, ExactPowerOfTen::of(-e).value());
  if (e == 0) return v;
  return scale_by_any_power_of_ten(v, e);
}

// The store at the end of a real read: values beyond the single range are clamped to its
// largest value, so no infinity is ever read. One comparison of the magnitude for both ends.
[[gnu::always_inline]] inline Single clamp_to_single(Ext v) {
  constexpr Ext largest = Single::largest();
  if (abs(v) > largest) [[unlikely]]
    return v.sign_bit() ? Single::from_float(-FLT_MAX) : Single::largest();
  return store(v);
}

// v = v * 10 + digit, each step rounded to extended precision. Past about 4932 digits that would
// leave the extended range; such a digit cannot change the value any more and is dropped, and
// false tells the caller to account for it in the decimal exponent instead. Out of line, with v
// in memory: the x87 unit's stack then carries nothing through the loops over the digits.
bool add_rounded_digit(Ext& v, int c);

// The digits at the start of 8 bytes, and their value as a whole number.
struct DigitRun {
  std::size_t count;
  std::uint64_t value;
};

// 10^k for k = 0 to 15, the factors that put runs of up to 15 digits before others.
inline constexpr auto kTens = [] {
  struct Table {
    std::uint64_t of[16];
  } t{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : t.of) {
    entry = power;
    power *= 10;
  }
  return t;
}();

// The 8 bytes from `p` as one number, the first byte lowest, on any processor.
inline std::uint64_t load_8_bytes(const char* p) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

// The whole number of the first `count` bytes of `w` (the first byte lowest), 1 to 8 digits, in a
// few operations on all 8 at once.
constexpr std::uint64_t digits_value(std::uint64_t w, std::size_t count) {
  // Each digit byte becomes its value, 0 to 9; the digits are moved to the top bytes, zeros
  // before them, then combined in pairs, fours and eights: 2561 = 10 * 2^8 + 1, 6553601 = 100 *
  // 2^16 + 1, 42949672960001 = 10^4 * 2^32 + 1, each product making ten (a hundred, ten
  // thousand) times the earlier digits plus the later.
  std::uint64_t d = (w ^ 0x3030303030303030U) << (8 * (8 - count));
  d = (d * 2561) >> 8;
  d = ((d & 0x00FF00FF00FF00FFU) * 6553601) >> 16;
  d = ((d & 0x0000FFFF0000FFFFU) * 42949672960001U) >> 32;
  return d;
}

// The leading digits of the 8 bytes `w` (the first byte lowest) and their value.
constexpr DigitRun leading_digits(std::uint64_t w) {
  // A byte is no digit when the high half of byte ^ '0' is nonzero, or when adding 6 makes it so
  // (10 to 15); a carry out of a byte of 0xFA or more, itself no digit, only reaches the bytes
  // after it, which no longer count.
  const std::uint64_t x = w ^ 0x3030303030303030U;
  const std::uint64_t not_digit = (x | (x + 0x0606060606060606U)) & 0xF0F0F0F0F0F0F0F0U;
  const auto count = static_cast<std::size_t>(not_digit == 0 ? 8 : std::countr_zero(not_digit) / 8);
  if (count == 0) return {0, 0};
  return {count, digits_value(w, count)};
}

// The mantissa of a real gives the value v of the rule: v = v * 10 + digit for every digit,
// before the point and after it, each operation rounded to extended precision. While v stays
// below 2^64 each step is exact, as a whole number below 2^64 fits the 64-bit significand, so
// neither the product nor the sum rounds: v is the digits' whole number, and widening that whole
// number once gives the same bits. So the digits are gathered in a 64-bit integer, and from the
// first that would take it past 2^64 - 1 on, each step is the rule's rounded one.

// The digits that stand next in `in`, added to `whole` while it stays below 2^64: eight bytes at a
// time while eight are at hand, else one by one. A run of digits is added at once when the whole
// number after it is below 2^64, and so is every one before it, each the next one's head. False
// when it stops before the digit that would take `whole` past 2^64 - 1. Each digit after the
// point lowers the decimal exponent `e` by one.
template <class Source>
[[gnu::always_inline]] inline bool take_whole_digits(Cursor<Source>& in, std::uint64_t& whole,
                                                     bool after_point, std::int64_t& e,
                                                     bool& any_digit) {
  for (;;) {
    std::uint64_t next = 0;
    if (in.at_hand() >= 8) {
      const DigitRun run = leading_digits(load_8_bytes(in.next()));
      if (run.count == 0) return true;
      if (!__builtin_mul_overflow(whole, kTens.of[run.count], &next) &&
          !__builtin_add_overflow(next, run.value, &next)) [[likely]] {
        whole = next;
        in.take(run.count);
        any_digit = true;
        if (after_point) e -= static_cast<std::int64_t>(run.count);
        if (run.count < 8) return true;
        continue;
      }
    }
    const int c = in.peek();
    if (!is_digit(c)) return true;
    if (__builtin_mul_overflow(whole, 10U, &next) ||
        __builtin_add_overflow(next, static_cast<std::uint64_t>(c - '0'), &next)) {
      return false;
    }
    whole = next;
    in.take();
    any_digit = true;
    if (after_point) e -= 1;
  }
}

// The rest of a mantissa whose whole number `whole` the next digit would take past 2^64 - 1:
// from that digit on, each step is the rounded one (see `add_rounded_digit`), and the point may
// still follow. A digit dropped before the point raises `e` by one, one kept after it lowers it.
template <class Source>
[[gnu::always_inline]] inline Ext take_rounded_digits(Cursor<Source>& in, std::uint64_t whole,
                                                      bool after_point, std::int64_t& e) {
  Ext v = Ext::from_whole(whole);
  for (;;) {
    int c = 0;
    while (is_digit(c = in.peek())) {
      in.take();
      const bool kept = add_rounded_digit(v, c);
      if (after_point && kept) e -= 1;
      if (!after_point && !kept) e += 1;
    }
    if (after_point || c != '.') return v;
    in.take();
    after_point = true;
  }
}

// The mantissa: digits, then optionally "." and more digits, the "." taken even when no digit
// follows it. Its value v, the decimal exponent that its digits after the point give, and whether
// there is any digit at all.
template <class Source>
[[gnu::always_inline]] inline Ext take_mantissa(Cursor<Source>& in, std::int64_t& e,
                                                bool& any_digit) {
  std::uint64_t whole = 0;
  if (!take_whole_digits(in, whole, false, e, any_digit)) [[unlikely]]
    return take_rounded_digits(in, whole, false, e);
  if (in.peek() != '.') return Ext::from_whole(whole);
  in.take();
  if (!take_whole_digits(in, whole, true, e, any_digit)) [[unlikely]]
    return take_rounded_digits(in, whole, true, e);
  return Ext::from_whole(whole);
}

// The mantissa in its common shape, told from the bytes at hand at once rather than byte after
// byte: at most 15 digits, with a point among them, before them, after them or none, and after
// them, at hand, a byte that is no digit and no exponent letter. Its value is the whole number of
// its digits, below 10^15 and so below 2^64, with the decimal exponent -(digits after the point):
// the whole number that take_whole_digits gathers for the same bytes, and the same exponent.
struct CommonMantissa {
  std::uint64_t whole;
  std::int64_t decimals;
  std::size_t length;  // the bytes of the mantissa, the point included
};

// The bytes of `w` (the first byte lowest) that are no digit, each told by its bit 7. For
// x = byte ^ '0', a digit is x from 0 to 9: x + 0x76 reaches 0x80 from 10 on, and x has bit 7
// itself for a byte above 127. An x of 0x8A or more carries into the next byte and may make its
// bit wrong; that byte is no digit, and the point (x = 0x1E) does not carry, so the bits are right
// up to the first byte after the digits, and up to the one after the point and its digits.
constexpr std::uint64_t non_digit_bits(std::uint64_t w) {
  const std::uint64_t x = w ^ 0x3030303030303030U;
  return (x | (x + 0x7676767676767676U)) & 0x8080808080808080U;
}

// The first byte told in the 16 bytes of `low` and `high`, or 16 for none.
constexpr std::size_t first_told(std::uint64_t low, std::uint64_t high) {
  if (low != 0) return static_cast<std::size_t>(std::countr_zero(low) / 8);
  return high != 0 ? 8 + static_cast<std::size_t>(std::countr_zero(high) / 8) : 16;
}

// The whole number of the `count` digits from `p` (0 to 15), with 16 bytes from `p` readable.
inline std::uint64_t whole_of_digits(const char* p, std::size_t count) {
  if (count == 0) return 0;
  if (count <= 8) return digits_value(load_8_bytes(p), count);
  return digits_value(load_8_bytes(p), 8) * kTens.of[count - 8] +
         digits_value(load_8_bytes(p + 8), count - 8);
}

// The common mantissa at `p`, of which `at_hand` bytes are at hand and 32 are readable; false
// for any other shape. The bytes told in the first 16 give where the digits end, and then, after
// a point, where its digits end: two scans of the same 16 bytes, neither waiting on the other's
// digits.
inline bool common_mantissa(const char* p, std::size_t at_hand, CommonMantissa& m) {
  const std::uint64_t low = non_digit_bits(load_8_bytes(p));
  const std::uint64_t high = non_digit_bits(load_8_bytes(p + 8));
  const std::size_t point = first_told(low, high);
  std::size_t end = point;
  std::size_t decimals = 0;
  if (point < 16 && p[point] == '.') {
    // The point's own bit cleared, the next one told is the byte after its digits.
    end = low != 0 ? first_told(low & (low - 1), high) : first_told(0, high & (high - 1));
    decimals = end - point - 1;
  }
  if (end >= 16 || end >= at_hand || point + decimals == 0 || (p[end] | 0x20) == 'e') return false;
  const std::size_t digits = point + decimals;
  if (decimals != 0 && digits <= 8) {
    // The digits after the point moved up to those before it, in one word: the point is one of
    // the first 8 bytes, and the 8 from the byte after it are readable.
    const std::uint64_t before = load_8_bytes(p) & ((std::uint64_t{1} << (8 * point)) - 1);
    m.whole = digits_value(before | (load_8_bytes(p + point + 1) << (8 * point)), digits);
  } else {
    m.whole =
        whole_of_digits(p, point) * kTens.of[decimals] + whole_of_digits(p + point + 1, decimals);
  }
  m.decimals = static_cast<std::int64_t>(decimals);
  m.length = end;
  return true;
}

// Skips the blanks before a number and takes its sign, if any; false when the input ends among
// the blanks.
template <class Source>
[[gnu::always_inline]] inline bool start_number(Cursor<Source>& in, bool& negative) {
  if (!skip_blanks(in)) return false;
  const int c = in.peek();
  negative = c == '-';
  if (c == '-' || c == '+') in.take();
  return true;
}

template <class Source>
[[gnu::always_inline]] inline ParsedInteger parse_integer_at(Cursor<Source>& in) {
  ParsedInteger result;
  if (!start_number(in, result.negative)) {
    result.status = ReadStatus::end_of_input;
    return result;
  }
  int c = in.peek();
  if (c == '0') {
    in.take();
    c = in.peek();
    if (c == 'x' || c == 'X') {
      in.take();
      result.base = 16;
    } else if (c >= '0' && c <= '7') {
      result.base = 8;
    } else {
      result.status = ReadStatus::ok;
      return result;  // a lone 0, whatever its sign
    }
  }
  // 2^33 is beyond 2^32 - 1, so a capped magnitude still tells a value that wraps, and a digit
  // more keeps it below 2^64: 2^33 * 16 + 15 < 2^38. A read that does not look at the magnitude
  // leaves it out of its code.
  constexpr std::uint64_t kEnough = std::uint64_t{1} << 33;
  std::uint32_t value = 0;
  bool any_digit = false;
  for (;;) {
    const int digit = digit_value(in.peek(), result.base);
    if (digit < 0) break;
    in.take();
    value = value * result.base + static_cast<std::uint32_t>(digit);
    result.magnitude =
        std::min(result.magnitude * result.base + static_cast<std::uint64_t>(digit), kEnough);
    any_digit = true;
  }
  if (!any_digit) return result;
  if (result.negative) value = 0U - value;
  result.status = ReadStatus::ok;
  result.value = Int32::from_bits(value);
  return result;
}

// The two stages of a real read. The first decides the common shape on the bytes at hand, in
// line; any other input, untouched, goes to the second, which follows the rule itself and takes
// every shape, in any pieces. No stage tries again what the one before it declined.

// Stage 1, the common shape on the bytes at hand alone, `window`, without asking its source for
// more: blanks, a sign or none, and the common mantissa with at least 32 bytes at hand from its
// start. True with `v`, the value before the store that the rule gives it (its whole number
// divided by the exact power of ten of its decimals, signed), below 10^15 in magnitude, and the
// window past the mantissa; false, with nothing taken, for anything else, such as a number near
// the end of the bytes at hand.
[[gnu::always_inline]] inline bool parse_common_real(ByteWindow& window, Ext& v) {
  const char* p = window.next;
  while (p != window.end && is_blank(static_cast<unsigned char>(*p)))
    ++p;
  if (window.end - p < 33) [[unlikely]]
    return false;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  CommonMantissa m;
  if (!common_mantissa(p, static_cast<std::size_t>(window.end - p), m)) return false;
  const Ext scaled = scale_by_power_of_ten(Ext::from_whole(m.whole), -m.decimals);
  v = negative ? -scaled : scaled;
  window.next = p + m.length;
  return true;
}

// The mantissa, then the exponent, of a real whose sign is taken (see parse_any_real).
template <class Source, class Finish>
[[gnu::always_inline]] inline auto parse_real_after_sign(Cursor<Source>& in, bool negative,
                                                         Finish finish)
    -> Parsed<decltype(finish(Ext()))> {
  using Value = decltype(finish(Ext()));
  std::int64_t e = 0;
  bool any_digit = false;
  const Ext v = take_mantissa(in, e, any_digit);
  int c = in.peek();
  if (!any_digit) return {ReadStatus::no_number, Value()};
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
    while (is_digit(c = in.peek())) {
      in.take();
      if (x < 49320) x = x * 10 + (c - '0');
      any_exponent_digit = true;
    }
    if (!any_exponent_digit) return {ReadStatus::no_number, Value()};
    e = exponent_negative ? e - x : e + x;
    // 493200 = 100 * 4932, a hundred times the largest decimal exponent of the extended range:
    // far beyond -7397 to 4932, outside which every exponent gives zero or the largest double.
    if (e < -493200) e = -493200;
    if (e > 493200) e = 493200;
  }
  const Ext scaled = scale_by_power_of_ten(v, e);
  return {ReadStatus::ok, finish(negative ? -scaled : scaled)};
}

// Stage 2, the rule for every input, out of line: the blanks, the sign, the mantissa (its whole
// number gathered while it stays below 2^64, each digit after that rounded) and the exponent, the
// source asked for more bytes whenever those at hand are taken. `finish(v)` of the value v before
// it is stored, or the read's failure.
template <class Source, class Finish>
[[gnu::noinline]] auto parse_any_real(Source& source, Finish finish)
    -> Parsed<decltype(finish(Ext()))> {
  using Value = decltype(finish(Ext()));
  Cursor<Source> in(source);
  bool negative = false;
  Parsed<Value> result{ReadStatus::end_of_input, Value()};
  if (start_number(in, negative)) result = parse_real_after_sign(in, negative, finish);
  in.done();
  return result;
}

// The real that the bytes of `in` give: `finish(v)` of its value v before it is stored (its
// mantissa scaled and signed, in extended precision), or the read's failure; the first stage in
// line, the second a call. The common shape's value is handed to `finish_common` instead, which
// may take it to lie far within the single range. The value goes straight to the finish, never
// through memory: the store for a read, the value itself for its proof.
template <class Source, class Finish, class FinishCommon>
[[gnu::always_inline]] inline auto parse_real_then(Source& in, Finish finish,
                                                   FinishCommon finish_common)
    -> Parsed<decltype(finish(Ext()))> {
  ByteWindow window = in.window();
  Ext v;
  if (parse_common_real(window, v)) [[likely]] {
    in.take_to(window.next);
    return {ReadStatus::ok, finish_common(v)};
  }
  return parse_any_real(in, finish);
}

}  // namespace detail

// Input: bytes from `in`, starting where the previous read stopped. Output: the 32-bit value of
// an integer, with the base detected from its first characters and the digits accumulated modulo
// 2^32. The first byte that is not part of the number stays in `in`. With no digit where one is
// required the status is `no_number` and the value 0; the bytes already taken stay taken.
template <class Source>
[[gnu::always_inline]] inline ParsedInteger parse_integer(Source& in) {
  detail::Cursor<Source> cursor(in);
  const ParsedInteger result = detail::parse_integer_at(cursor);
  cursor.done();
  return result;
}

// Input: bytes from `in`. Output: a real with an optional sign, digits with an optional point,
// and an optional exponent, accumulated in extended precision and rounded once to a single real;
// beyond the single range, its largest value of the same sign. A mantissa without digits, or an
// exponent letter without digits, is `no_number`.
template <class Source>
[[gnu::always_inline]] inline Parsed<Single> parse_real(Source& in) {
  // A value of the common shape, below 10^15, is never clamped: its store alone gives its single.
  return detail::parse_real_then(
      in, [](Ext v) { return detail::clamp_to_single(v); }, [](Ext v) { return store(v); });
}

}  // namespace exercitii
