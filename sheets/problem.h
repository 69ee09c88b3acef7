// A problem of a worksheet: the exercise, the numbers a pupil types for it and its statement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace exercitii {

// A number as a pupil types it: `digits` times ten to the power `exponent`. A real is drawn so,
// as whole numbers, and only written out as text: no floating point stands between a seed and
// the text typed.
struct Typed {
  std::int64_t digits = 0;
  int exponent = 0;

  // The text typed, which the console reads back as this number: "42", "-2.5", "0.05", and with
  // an exponent where the number has more than six decimals or ends in zeros, "2e19", "3e-30".
  // Zeros that end the decimals are not written: 250 times 10^-2 is "2.5".
  std::string text() const;
  // The value whose magnitude `text` writes, and its sign.
  bool negative() const { return digits < 0; }
  Typed magnitude() const { return {digits < 0 ? -digits : digits, exponent}; }

  friend bool operator==(const Typed&, const Typed&) = default;
};

// A whole number as typed.
constexpr Typed whole(std::int64_t n) {
  return {n, 0};
}

struct Problem {
  int choice = 0;
  // Drawn among the numbers where the program's answer departs from the mathematics.
  bool trap = false;
  // The inputs, in the order in which the exercise reads them.
  std::vector<Typed> inputs;
  // The statement, in Romanian with diacritics.
  std::string statement;
};

// The lines a pupil types for the problem: the choice, then each input, each ended by a line
// break, as "6\n2\n-7\n3\n".
std::string typed_lines(const Problem& problem);

}  // namespace exercitii
