// The proof that the console's reader of reals gives, for every input, what the rule gives when
// each step is done as it is written (verify/reader_rule.h): the same status, the same bytes
// taken, the same extended value before the store, all 80 bits of it, and the same single real
// after it. Each input is read with all its bytes at hand, through the reads on a caller's
// buffer too, delivered in pieces of a few bytes, as a console gets a line at a time, and once
// more with other numbers after it, as in a file of many.
//
// The reader gathers the mantissa digits in a 64-bit integer while their value stays below 2^64
// and scans the bytes at hand several at once; its value depends on the digits, on where the
// point and the exponent put them and on where the bytes at hand end. The classes below are each
// exhaustive over what they enumerate, and together cover every way those can combine:
//   syntax: every string of up to 6 bytes (4 in the quick form) over one byte of each kind that
//     the syntax tells apart (0, 7, 9, the point, e, E, +, -, space, line break, x, a byte above
//     127), every failed read of up to that length among them;
//   short: every string of up to 6 digits (4), with the point in every place and with none;
//   structure: every length of up to 19 digits, with every count of leading zeros, the point in
//     every place and none, with and without a minus, the digits of each kind (nines, a one and
//     zeros, the leading digits of 2^64 - 1, 2^64, 2^63, 2^53 and 2^24, and random digits), each
//     with every exponent of a table (none, small, at the single range's ends) and every tail of
//     a table (none, a line break, a blank and another number);
//   boundary: every whole number within 10^4 (300 in the quick form) of 2^64 - 1, of its 18- and
//     19-digit heads and of its 21-digit extension, with the point and leading zeros in a few
//     places, and 2^64 - 1 followed by every one and two digits;
//   long: mantissas of 20 to 40 digits, and of 64, 100, 1000, 4930 to 4935, 5000 and 10000
//     digits, of each kind, with the point in a few places and exponents that bring them back
//     into the single range;
//   exponents: mantissas of each kind against every decimal exponent of the ranges that meet a
//     bound (-7400 to -7390, -4935 to -4927, -2470 to -2460, -60 to 60, 4925 to 4940, 49315 to
//     49325, 493195 to 493205, 10^9), given by the exponent part, by decimals, or both;
//   generated: a count of random numbers (10^8 unless told; 10^5 in the quick form) drawn from
//     the syntax, with blanks, signs, leading zeros, digits of any length, points, exponents and
//     tails of every kind, and delivered in pieces of a random size.
//
// Usage: exercitii_verify_reader quick|all [generated count] [threads]
// Built with either extended format, it checks the format it is built with. Writes the inputs
// compared per class and their time, the first mismatches in full, and exits 1 when there is any.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "numbers/buffer_reads.h"
#include "numbers/number_reader.h"
#include "verify/reader_rule.h"

namespace exercitii::verify {
namespace {

// The bytes of a text handed to the parser `piece` at a time (all of them for 0). Each piece is
// copied to a buffer of its own with digits after it, so that a parser that looked beyond the
// bytes at hand would read a different number.
class PieceSource {
 public:
  PieceSource(std::string_view text, std::size_t piece)
      : text_(text), piece_(piece == 0 ? text.size() : piece) {
    deliver(0);
  }
  detail::ByteWindow window() const { return {next_, buffer_.data() + length_}; }
  detail::ByteWindow refill() {
    deliver(start_ + length_);
    return window();
  }
  void take_to(const char* next) { next_ = next; }
  std::size_t taken() const { return start_ + static_cast<std::size_t>(next_ - buffer_.data()); }

 private:
  void deliver(std::size_t start) {
    start_ = start;
    length_ = std::min(piece_, text_.size() - start);
    buffer_.assign(text_.substr(start, length_));
    buffer_.append(16, '9');
    next_ = buffer_.data();
  }

  std::string_view text_;
  std::size_t piece_;
  std::string buffer_;
  std::size_t start_ = 0;
  std::size_t length_ = 0;
  const char* next_ = nullptr;
};

struct ReadResult {
  ReadStatus status = ReadStatus::no_number;
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;
  std::uint32_t single = 0;
  std::size_t taken = 0;

  bool operator==(const ReadResult&) const = default;
};

ReadResult by_rule(std::string_view text) {
  const RuleRead r = read_real_by_rule(text);
  ReadResult o;
  o.status = r.status;
  o.taken = r.taken;
  if (r.status == ReadStatus::ok) {
    o.sign_exponent = r.extended.sign_exponent();
    o.significand = r.extended.significand();
    o.single = r.value.bits();
  }
  return o;
}

ReadResult by_reader(std::string_view text, std::size_t piece) {
  PieceSource source(text, piece);
  const auto value = [](Ext v) { return v; };
  const Parsed<Ext> r = detail::parse_real_then(source, value, value);
  ReadResult o;
  o.status = r.status;
  o.taken = source.taken();
  if (r.status == ReadStatus::ok) {
    o.sign_exponent = r.value.sign_exponent();
    o.significand = r.value.significand();
    o.single = detail::clamp_to_single(r.value).bits();
  }
  return o;
}

// The reads on a caller's buffer, which show the single and the failure alone.
ReadResult by_buffer_read(std::string_view text, const ReadResult& rule) {
  const BufferRead<float> r = read_single(text);
  ReadResult o = rule;
  o.taken = r.taken;
  if (r.failed != (rule.status != ReadStatus::ok)) o.status = ReadStatus::end_of_input;
  if (r.value) o.single = Single::from_float(*r.value).bits();
  if (r.value.has_value() != (rule.status == ReadStatus::ok)) o.single = ~rule.single;
  return o;
}

std::string shown(std::string_view text) {
  std::ostringstream os;
  os << '"';
  for (const char c : text.substr(0, 120)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127 && c != '"' && c != '\\') {
      os << c;
    } else {
      os << "\\x" << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(byte)
         << std::dec;
    }
  }
  os << (text.size() > 120 ? "...\" (" + std::to_string(text.size()) + " bytes)" : "\"");
  return os.str();
}

std::string shown(const ReadResult& o) {
  std::ostringstream os;
  const char* status = o.status == ReadStatus::ok          ? "ok"
                       : o.status == ReadStatus::no_number ? "no number"
                                                           : "end of input";
  os << status << ", extended " << std::hex << o.sign_exponent << ':' << o.significand
     << ", single " << o.single << std::dec << ", taken " << o.taken;
  return os.str();
}

class Proof {
 public:
  explicit Proof(unsigned threads) : threads_(threads) {}

  // Checks one text read whole, through the buffer reads, and in each of `pieces`; then the
  // same text with more bytes after it, read whole and through the buffer reads.
  void check(std::string_view text, std::initializer_list<std::size_t> pieces = {1}) {
    const ReadResult rule = by_rule(text);
    compare(text, "whole", rule, by_reader(text, 0));
    compare(text, "buffer read", rule, by_buffer_read(text, rule));
    for (const std::size_t piece : pieces)
      compare(text, "pieces of " + std::to_string(piece), rule, by_reader(text, piece));
    // A read with fewer than 33 bytes at hand from its sign on is left to the rule's own stage;
    // with these 39 bytes after the text, every read of a number in the text is tried in its
    // common shape first.
    const std::string followed = std::string(text) + "\n-1234.5678901 77 +.5e3 8.25\t0.125 9e9 ";
    const ReadResult followed_rule = by_rule(followed);
    compare(followed, "whole, bytes after it", followed_rule, by_reader(followed, 0));
    compare(followed, "buffer read, bytes after it", followed_rule,
            by_buffer_read(followed, followed_rule));
    ++checked_;
  }

  // Runs `each(index, text)` for every index below `count`, spread over the threads, and writes
  // the class's count and time.
  void run(const char* name, std::uint64_t count,
           const std::function<void(std::uint64_t, Proof&)>& each) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t before = checked_;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads_; ++t) {
      workers.emplace_back([&, t] {
        for (std::uint64_t i = t; i < count; i += threads_)
          each(i, *this);
      });
    }
    for (std::thread& w : workers)
      w.join();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const std::lock_guard<std::mutex> lock(lock_);
    std::cout << std::left << std::setw(11) << name << std::right << std::setw(12)
              << checked_ - before << " inputs  " << std::fixed << std::setprecision(1)
              << took.count() << " s\n";
  }

  std::uint64_t mismatches() const { return mismatches_; }
  std::uint64_t checked() const { return checked_; }

 private:
  void compare(std::string_view text, const std::string& how, const ReadResult& rule,
               const ReadResult& reader) {
    if (reader == rule) return;
    const std::lock_guard<std::mutex> lock(lock_);
    if (mismatches_++ < 20) {
      std::cout << "mismatch, " << how << ": " << shown(text) << "\n  rule:   " << shown(rule)
                << "\n  reader: " << shown(reader) << '\n';
    }
  }

  unsigned threads_;
  std::atomic<std::uint64_t> checked_{0};
  std::atomic<std::uint64_t> mismatches_{0};
  std::mutex lock_;
};

// A small generator of its own (splitmix64), so that a run is the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31);
  }
  // Below n, n > 0.
  std::uint64_t below(std::uint64_t n) { return next() % n; }
  char digit() { return static_cast<char>('0' + below(10)); }

 private:
  std::uint64_t state_;
};

// The digits of each kind, `n` of them.
enum class Kind { nines, one_and_zeros, max64, two64, two63, two53, two24, random, count };

std::string digits_of(Kind kind, std::size_t n, Random& random) {
  const auto head = [&](std::string_view number) {
    std::string s(number.substr(0, std::min(n, number.size())));
    while (s.size() < n)
      s += random.digit();
    return s;
  };
  switch (kind) {
    case Kind::nines:
      return std::string(n, '9');
    case Kind::one_and_zeros:
      return std::string(1, '1').append(n - 1, '0');
    case Kind::max64:
      return head("18446744073709551615");
    case Kind::two64:
      return head("18446744073709551616");
    case Kind::two63:
      return head("9223372036854775808");
    case Kind::two53:
      return head("9007199254740992");
    case Kind::two24:
      return head("16777216");
    case Kind::random:
    case Kind::count:
      break;
  }
  std::string s(1, static_cast<char>('1' + random.below(9)));
  while (s.size() < n)
    s += random.digit();
  return s;
}

// `digits` with the point before digit `point` (none for npos).
std::string with_point(const std::string& digits, std::size_t point) {
  if (point == std::string::npos) return digits;
  return digits.substr(0, point) + "." + digits.substr(point);
}

void syntax_class(Proof& proof, std::size_t longest) {
  static constexpr char kBytes[] = {'0', '7', '9', '.', 'e', 'E', '+', '-', ' ', '\n', 'x', '\x80'};
  constexpr std::uint64_t kKinds = sizeof kBytes;
  std::uint64_t count = 0;
  std::uint64_t strings = 1;
  for (std::size_t length = 0; length <= longest; ++length) {
    count += strings;
    strings *= kKinds;
  }
  proof.run("syntax", count, [&](std::uint64_t index, Proof& p) {
    // Index 0 is the empty string, then those of one byte, of two, and so on.
    std::size_t length = 0;
    std::uint64_t first = 0;
    std::uint64_t of_length = 1;
    while (index >= first + of_length) {
      first += of_length;
      of_length *= kKinds;
      ++length;
    }
    std::uint64_t rest = index - first;
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) {
      text[i] = kBytes[rest % kKinds];
      rest /= kKinds;
    }
    p.check(text, {1, 2, 3});
  });
}

void short_class(Proof& proof, std::size_t longest) {
  // For each length, the index of its first input: 10^length numbers, each with length + 2
  // placings of the point (before each digit, after the last, none).
  std::vector<std::uint64_t> firsts = {0};
  std::uint64_t numbers = 10;
  for (std::size_t length = 1; length <= longest; ++length) {
    firsts.push_back(firsts.back() + numbers * (length + 2));
    numbers *= 10;
  }
  proof.run("short", firsts.back(), [&](std::uint64_t index, Proof& p) {
    std::size_t length = 1;
    while (index >= firsts[length])
      ++length;
    const std::uint64_t rest = index - firsts[length - 1];
    const std::uint64_t point = rest % (length + 2);
    std::uint64_t value = rest / (length + 2);
    std::string digits(length, '0');
    for (std::size_t i = length; i-- > 0;) {
      digits[i] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
    p.check(with_point(digits, point == length + 1 ? std::string::npos : point));
  });
}

void structure_class(Proof& proof, std::size_t random_draws) {
  static const char* const kExponents[] = {"",     "e0",  "e-1",  "E+2",  "e38",
                                           "e-38", "e39", "e-45", "e-46", "e-50"};
  static const char* const kTails[] = {"", "\n", " 7\n"};
  struct Structure {
    std::size_t length, zeros, point;
    bool minus;
  };
  std::vector<Structure> structures;
  for (std::size_t length = 1; length <= 19; ++length)
    for (std::size_t zeros = 0; zeros <= length; ++zeros)
      for (std::size_t point = 0; point <= length + 1; ++point)
        for (const bool minus : {false, true})
          structures.push_back(
              {length, zeros, point == length + 1 ? std::string::npos : point, minus});
  const std::uint64_t kinds = static_cast<std::uint64_t>(Kind::count) + random_draws - 1;
  const std::uint64_t per_structure = kinds * std::size(kExponents) * std::size(kTails);
  proof.run("structure", structures.size() * per_structure, [&](std::uint64_t index, Proof& p) {
    const Structure& s = structures[index / per_structure];
    std::uint64_t rest = index % per_structure;
    const char* tail = kTails[rest % std::size(kTails)];
    rest /= std::size(kTails);
    const char* exponent = kExponents[rest % std::size(kExponents)];
    rest /= std::size(kExponents);
    const auto kind = static_cast<Kind>(std::min<std::uint64_t>(rest, kinds - random_draws));
    Random random(index);
    const std::size_t significant = s.length - s.zeros;
    const std::string digits =
        std::string(s.zeros, '0') + (significant > 0 ? digits_of(kind, significant, random) : "");
    std::string text = s.minus ? "-" : "";
    text += with_point(digits, s.point);
    text += exponent;
    text += tail;
    p.check(text, {1, 3, 8});
  });
}

// The decimal digits of a whole number plus `delta` (of either sign, the sum not negative),
// carried digit by digit from the last.
std::string add_to_digits(std::string digits, std::int64_t delta) {
  std::int64_t carry = delta;
  for (std::size_t i = digits.size(); i-- > 0 && carry != 0;) {
    std::int64_t d = (digits[i] - '0') + carry;
    carry = d >= 0 ? d / 10 : -((9 - d) / 10);
    d -= carry * 10;
    digits[i] = static_cast<char>('0' + d);
  }
  for (; carry > 0; carry /= 10)
    digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  return digits.substr(first);
}

void boundary_class(Proof& proof, std::int64_t reach) {
  const std::string max64 = "18446744073709551615";
  const std::vector<std::string> centres = {max64.substr(0, 18), max64.substr(0, 19), max64,
                                            max64 + "0"};
  struct Placing {
    std::size_t zeros;
    int point;  // -1: none; else digits before the point, counted from the end when negative
  };
  static constexpr Placing kPlacings[] = {{0, -1}, {0, 0}, {0, 10}, {0, -3}, {1, -1}, {25, 5}};
  const std::uint64_t span = static_cast<std::uint64_t>(2 * reach + 1);
  const std::uint64_t per_centre = span * std::size(kPlacings);
  proof.run("boundary", centres.size() * per_centre + 110, [&](std::uint64_t index, Proof& p) {
    if (index >= centres.size() * per_centre) {
      // 2^64 - 1 followed by every one and two digits.
      const std::uint64_t k = index - centres.size() * per_centre;
      const std::string more = k < 10 ? std::string(1, static_cast<char>('0' + k))
                                      : std::string{static_cast<char>('0' + (k - 10) / 10),
                                                    static_cast<char>('0' + (k - 10) % 10)};
      p.check(max64 + more, {1, 7, 8});
      return;
    }
    const std::string& centre = centres[index / per_centre];
    const std::uint64_t rest = index % per_centre;
    const Placing& placing = kPlacings[rest % std::size(kPlacings)];
    const auto delta = static_cast<std::int64_t>(rest / std::size(kPlacings)) - reach;
    const std::string digits = std::string(placing.zeros, '0') + add_to_digits(centre, delta);
    std::size_t point = std::string::npos;
    if (placing.point >= 0) point = static_cast<std::size_t>(placing.point);
    if (placing.point < -1) point = digits.size() - static_cast<std::size_t>(-placing.point);
    p.check(with_point(digits, std::min(point, digits.size())) + "\n", {1, 5, 8, 9});
  });
}

void long_class(Proof& proof) {
  std::vector<std::size_t> lengths;
  for (std::size_t n = 20; n <= 40; ++n)
    lengths.push_back(n);
  for (const std::size_t n :
       {64U, 100U, 1000U, 4930U, 4931U, 4932U, 4933U, 4934U, 4935U, 5000U, 10000U})
    lengths.push_back(n);
  // The point: none, first, after the first digit, in the middle, last; the exponent: none, or
  // the one that brings the value back to about its first digit.
  constexpr std::uint64_t kPoints = 5;
  constexpr std::uint64_t kExponents = 2;
  const std::uint64_t kinds = static_cast<std::uint64_t>(Kind::count) + 1;
  const std::uint64_t per_length = kinds * kPoints * kExponents;
  proof.run("long", lengths.size() * per_length, [&](std::uint64_t index, Proof& p) {
    const std::size_t n = lengths[index / per_length];
    std::uint64_t rest = index % per_length;
    const bool scaled = rest % kExponents == 1;
    rest /= kExponents;
    const std::uint64_t point_kind = rest % kPoints;
    rest /= kPoints;
    Random random(index);
    // The last kind: zeros and then a one.
    const std::string digits = rest == static_cast<std::uint64_t>(Kind::count)
                                   ? std::string(n - 1, '0') + "1"
                                   : digits_of(static_cast<Kind>(rest), n, random);
    const std::size_t points[] = {std::string::npos, 0, 1, n / 2, n};
    const std::size_t point = points[point_kind];
    const std::size_t before = point == std::string::npos ? n : point;
    std::string text = with_point(digits, point);
    if (scaled) text += "e-" + std::to_string(before - 1);
    p.check(text, {1, 8});
  });
}

void exponent_class(Proof& proof) {
  std::vector<std::int64_t> exponents;
  const auto span = [&](std::int64_t from, std::int64_t to) {
    for (std::int64_t e = from; e <= to; ++e)
      exponents.push_back(e);
  };
  span(-7400, -7390);
  span(-4935, -4927);
  span(-2470, -2460);
  span(-60, 60);
  span(4925, 4940);
  span(49315, 49325);
  span(493195, 493205);
  exponents.push_back(1000000000);
  exponents.push_back(-1000000000);
  static const char* const kMantissas[] = {"1",
                                           "9",
                                           "0",
                                           "12345",
                                           "18446744073709551615",
                                           "18446744073709551616",
                                           "0.0000000000000000000000000000001",
                                           "1000000000000000000000000000000",
                                           "3.4028235",
                                           "1.17549435",
                                           "1.40129846"};
  // How the exponent is written: all in the exponent part, in the exponent part with leading
  // zeros and a plus, or partly as decimals (up to 40 zeros after the point).
  constexpr std::uint64_t kForms = 3;
  const std::uint64_t per_exponent = std::size(kMantissas) * kForms;
  proof.run("exponents", exponents.size() * per_exponent, [&](std::uint64_t index, Proof& p) {
    const std::int64_t e = exponents[index / per_exponent];
    const std::uint64_t rest = index % per_exponent;
    const std::string mantissa = kMantissas[rest % std::size(kMantissas)];
    const std::uint64_t form = rest / std::size(kMantissas);
    const std::string magnitude = std::to_string(e < 0 ? -e : e);
    std::string text;
    if (form == 0) {
      text = mantissa + "e" + (e < 0 ? "-" : "") + magnitude;
    } else if (form == 1) {
      text = mantissa + "E" + (e < 0 ? "-00" : "+00") + magnitude;
    } else {
      // Up to 40 of the exponent's negative part as zeros after the point: "0.000" + digits.
      const std::int64_t moved = e < 0 ? std::min<std::int64_t>(-e, 40) : 0;
      const std::string digits = mantissa.find('.') == std::string::npos ? mantissa : "7";
      text = "0." + std::string(static_cast<std::size_t>(moved), '0') + digits + "e" +
             std::to_string(e + moved + static_cast<std::int64_t>(digits.size()) + 1);
    }
    p.check(text, {1, 8});
  });
}

// One number drawn from the syntax, with every part of every kind.
std::string generated(Random& random) {
  static constexpr char kBlanks[] = {' ', '\t', '\n', '\v', '\f', '\r'};
  static constexpr char kTails[] = {'\n', ' ', '.', 'e', 'E', '+', '-', 'x', ',', '\x80', '5'};
  std::string text;
  while (random.below(8) == 0)
    text += kBlanks[random.below(std::size(kBlanks))];
  // A minus, a plus or no sign: one of `choices`, the last choices for none.
  const auto sign = [&](std::uint64_t choices) {
    const std::uint64_t pick = random.below(choices);
    if (pick == 0) text += '-';
    if (pick == 1) text += '+';
  };
  sign(4);
  const auto digit_run = [&]() {
    // Mostly up to 12 digits, often up to 24, at times up to 400.
    const std::uint64_t kind = random.below(16);
    std::uint64_t n = kind < 10   ? random.below(13)
                      : kind < 15 ? random.below(25)
                                  : random.below(401);
    std::string s;
    if (random.below(6) == 0) {
      for (std::uint64_t z = random.below(30); z > 0; --z)
        s += '0';
    }
    if (random.below(10) == 0) {
      s += digits_of(static_cast<Kind>(random.below(static_cast<std::uint64_t>(Kind::count))),
                     1 + random.below(21), random);
      n = random.below(4);
    }
    for (; n > 0; --n)
      s += random.digit();
    return s;
  };
  text += digit_run();
  if (random.below(2) == 0) {
    text += '.';
    text += digit_run();
  }
  if (random.below(3) == 0) {
    text += random.below(2) == 0 ? 'e' : 'E';
    sign(3);
    const std::uint64_t kind = random.below(8);
    if (kind == 0) {
      // Sometimes no digit at all.
    } else if (kind < 6) {
      text += std::to_string(random.below(60));
    } else if (kind == 6) {
      static constexpr std::int64_t kNear[] = {4932, 4931, 7397, 2466, 49320, 493200};
      text += std::to_string(kNear[random.below(std::size(kNear))] - 3 +
                             static_cast<std::int64_t>(random.below(7)));
    } else {
      for (std::uint64_t n = 1 + random.below(12); n > 0; --n)
        text += random.digit();
    }
  }
  if (random.below(4) != 0) text += kTails[random.below(std::size(kTails))];
  return text;
}

void generated_class(Proof& proof, std::uint64_t count) {
  proof.run("generated", count, [&](std::uint64_t index, Proof& p) {
    Random random(index * 0x2545F4914F6CDD1DU + 1);
    const std::string text = generated(random);
    p.check(text, {1 + random.below(16)});
  });
}

}  // namespace
}  // namespace exercitii::verify

int main(int argc, char** argv) {
  using namespace exercitii::verify;
  const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
  if (argc < 2 || (!quick && std::strcmp(argv[1], "all") != 0)) {
    std::cerr << "usage: exercitii_verify_reader quick|all [generated count] [threads]\n";
    return 2;
  }
  const std::uint64_t count = argc > 2 ? std::strtoull(argv[2], nullptr, 10)
                              : quick  ? 100000U
                                       : 100000000U;
  unsigned threads = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10))
                              : std::thread::hardware_concurrency();
  if (threads == 0) threads = 1;
  const auto start = std::chrono::steady_clock::now();
  Proof proof(threads);
  syntax_class(proof, quick ? 4 : 6);
  short_class(proof, quick ? 4 : 6);
  structure_class(proof, quick ? 2 : 20);
  boundary_class(proof, quick ? 300 : 10000);
  long_class(proof);
  exponent_class(proof);
  generated_class(proof, count);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << proof.checked() << " inputs, " << proof.mismatches() << " mismatches, " << std::fixed
            << std::setprecision(1) << took.count() << " s\n";
  return proof.mismatches() == 0 ? 0 : 1;
}
