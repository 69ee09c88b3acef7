// The problems of the exercises on whole numbers: choices 2, 3, 8, 9, 14, 15, 18, 19.
#include <array>
#include <cstdint>

#include "sheets/rows.h"
#include "sheets/wording.h"

namespace exercitii::sheet_rows {

namespace {

// A whole number from 32768 to `high`: typed for a 16-bit read, it is read as itself minus 65536,
// a negative number.
std::int64_t beyond_16_bits(Generator& g, std::int64_t high = 65535) {
  return g.between(32768, high);
}

std::int64_t either_sign(Generator& g, std::int64_t magnitude) {
  return g.chance(1, 2) ? magnitude : -magnitude;
}

// Choice 2: a whole number from -999 to 999, not 0.
std::vector<Typed> sign_school(Generator& g) {
  return {whole(either_sign(g, g.between(1, 999)))};
}

// Traps of choice 2, each read as the low 16 bits of the number typed: 32768 to 65535 is read as
// a negative number, -65535 to -32769 as a positive one, and a multiple of 65536 as 0, for which
// nothing is written.
std::vector<Typed> sign_trap(Generator& g) {
  switch (g.below(3)) {
    case 0:
      return {whole(beyond_16_bits(g))};
    case 1:
      return {whole(-beyond_16_bits(g) - 1)};
    default:
      return {whole(65536 * g.between(1, 3))};
  }
}

std::string sign_statement(std::span<const Typed> in) {
  return "Este numărul " + in[0].text() + " pozitiv sau negativ?";
}

constexpr Form kSignForms[] = {
    {"a este negativ", "negativ"},
    {"a este pozitiv", "pozitiv"},
    {"", "nici pozitiv, nici negativ: programul nu scrie nimic"},
};
constexpr Part kSignAnswer[] = {kSignForms};

// Choice 3: four distinct whole numbers from -20 to 99.
std::vector<Typed> descending_school(Generator& g) {
  return typed(distinct(g, 4, -20, 99));
}

// The trap of choice 3: one of the four from 32768 up, which the 16-bit read takes as negative.
std::vector<Typed> descending_trap(Generator& g) {
  std::vector<std::int64_t> numbers = distinct(g, 3, -20, 99);
  numbers.push_back(beyond_16_bits(g, 40000));
  shuffle(g, numbers);
  return typed(numbers);
}

std::string descending_statement(std::span<const Typed> in) {
  return "Scrieți în ordine descrescătoare numerele " + listed(in) + ".";
}

constexpr Form kDescendingForms[] = {{"{} {} {} {}", ""}};
constexpr Part kDescendingAnswer[] = {kDescendingForms};

// Choice 8: a number of three digits, one in five of them negative.
std::vector<Typed> largest_school(Generator& g) {
  const std::int64_t n = g.between(100, 999);
  return {whole(g.chance(1, 5) ? -n : n)};
}

// Traps of choice 8: a number of four or five digits. The exercise takes the hundreds and all
// above them as one digit, and the sum that makes the result can wrap: four digits in increasing
// order, such as 1234, are never written as their largest arrangement, nor five digits one of
// which is 4 or more, whose largest arrangement is beyond 32767.
std::vector<Typed> largest_trap(Generator& g) {
  if (g.chance(1, 3)) {
    std::int64_t n = 0;
    const auto has_a_large_digit = [](std::int64_t m) {
      for (; m > 0; m /= 10) {
        if (m % 10 >= 4) return true;
      }
      return false;
    };
    do {
      n = g.between(10000, 32767);
    } while (!has_a_large_digit(n));
    return {whole(n)};
  }
  std::int64_t n = 0;
  std::int64_t digit = 0;
  for (int k = 0; k < 4; ++k) {
    digit = g.between(digit + 1, 6 + k);
    n = n * 10 + digit;
  }
  return {whole(n)};
}

std::string largest_statement(std::span<const Typed> in) {
  return "Care este cel mai mare număr care se poate forma cu cifrele numărului " + in[0].text() +
         (in[0].negative() ? ", păstrând semnul?" : "?");
}

constexpr Form kLargestForms[] = {{"nr(max)={nr}", ""}};
constexpr Part kLargestAnswer[] = {kLargestForms};

// Choice 9: two distinct whole numbers from -50 to 50, or two numbers with one decimal below 16
// in magnitude, which the real format writes back as typed.
std::vector<Typed> larger_school(Generator& g) {
  if (g.chance(7, 10)) return typed(distinct(g, 2, -50, 50));
  const std::vector<std::int64_t> tenths = distinct(g, 2, -159, 159);
  return {{tenths[0], -1}, {tenths[1], -1}};
}

// Traps of choice 9, the larger number typed first or second:
// - a number from 8192 to 16383 with three decimals that no single real holds: it is written
//   as the single real nearest to it, 12345.678 as 12345.677734;
// - a number from 1e39 up, beyond the single reals: it is read as the largest of them.
std::vector<Typed> larger_trap(Generator& g) {
  std::array<Typed, 2> numbers{};
  if (g.chance(1, 2)) {
    const std::int64_t whole_part = g.between(8192, 16383);
    std::int64_t thousandths = 0;
    do {
      thousandths = g.between(1, 999);
    } while (thousandths % 125 == 0);
    numbers = {Typed{whole_part * 1000 + thousandths, -3}, whole(whole_part - g.between(1, 100))};
  } else {
    numbers = {Typed{g.between(1, 9), static_cast<int>(g.between(39, 45))},
               whole(g.between(1, 1000))};
  }
  if (g.chance(1, 2)) std::swap(numbers[0], numbers[1]);
  return {numbers.begin(), numbers.end()};
}

std::string larger_statement(std::span<const Typed> in) {
  return "Care este cel mai mare dintre numerele " + listed(in) + "?";
}

constexpr Form kLargerForms[] = {{"{}", ""}};
constexpr Part kLargerAnswer[] = {kLargerForms};

// Choice 14: the count, then the digits, the first not 0.
std::vector<Typed> digits_count_and(std::span<const std::int64_t> digits) {
  std::vector<Typed> inputs = {whole(static_cast<std::int64_t>(digits.size()))};
  for (const std::int64_t d : digits)
    inputs.push_back(whole(d));
  return inputs;
}

std::vector<std::int64_t> some_digits(Generator& g, std::size_t count, std::int64_t first_low) {
  std::vector<std::int64_t> digits = {g.between(first_low, 9)};
  while (digits.size() < count)
    digits.push_back(g.between(0, 9));
  return digits;
}

std::vector<Typed> number_from_digits_school(Generator& g) {
  return digits_count_and(some_digits(g, static_cast<std::size_t>(g.between(2, 5)), 1));
}

// The trap of choice 14: ten digits, the first from 3 up: the number passes 2^31 and wraps.
std::vector<Typed> number_from_digits_trap(Generator& g) {
  return digits_count_and(some_digits(g, 10, 3));
}

std::string number_from_digits_statement(std::span<const Typed> in) {
  return "Ce număr se formează cu cifrele " + listed(in.subspan(1)) + ", luate în această ordine?";
}

constexpr Form kNumberFromDigitsForms[] = {{"nr={nr}", ""}};
constexpr Part kNumberFromDigitsAnswer[] = {kNumberFromDigitsForms};

// A number of `count` digits, the first not 0.
std::int64_t with_digits(Generator& g, std::int64_t count) {
  std::int64_t low = 1;
  for (std::int64_t k = 1; k < count; ++k)
    low *= 10;
  return g.between(low, low * 10 - 1);
}

// Choice 15: a positive number of 1 to 9 digits, each count equally likely.
std::vector<Typed> count_digits_school(Generator& g) {
  return {whole(with_digits(g, g.between(1, 9)))};
}

// Traps of choice 15:
// - a negative number of 2 to 9 digits: the count stops at its first quotient, and says 1;
// - a number of ten digits from 2^31 to 2^32 - 1, read as a negative 32-bit number: 1 again;
// - a number of ten digits from 2^32 up whose low 32 bits, which are read, have nine digits or
//   fewer.
std::vector<Typed> count_digits_trap(Generator& g) {
  switch (g.below(3)) {
    case 0:
      return {whole(-with_digits(g, g.between(2, 9)))};
    case 1:
      return {whole(g.between(INT64_C(2147483648), INT64_C(4294967295)))};
    default:
      return {whole(g.between(1, 2) * (INT64_C(1) << 32) + g.between(0, 999999999))};
  }
}

std::string count_digits_statement(std::span<const Typed> in) {
  return "Câte cifre are numărul " + in[0].text() + "?";
}

constexpr Form kCountDigitsForms[] = {{"k={k}", ""}};
constexpr Part kCountDigitsAnswer[] = {kCountDigitsForms};

// Choice 18: a dividend from 10 to 500 and a divisor from 2 to 15.
std::vector<Typed> quotient_school(Generator& g) {
  return {whole(g.between(10, 500)), whole(g.between(2, 15))};
}

// Traps of choice 18:
// - a negative dividend that the divisor does not divide: the remainder takes the dividend's
//   sign, while in mathematics it lies between 0 and the divisor;
// - a divisor 0, or -32768 divided by -1, whose quotient needs 17 bits: the integer divide fault;
// - a dividend from 32768 up, read as a negative 16-bit number.
std::vector<Typed> quotient_trap(Generator& g) {
  switch (g.below(3)) {
    case 0: {
      const std::int64_t b = g.between(2, 9);
      std::int64_t a = 0;
      do {
        a = -g.between(10, 500);
      } while (a % b == 0);
      return {whole(a), whole(b)};
    }
    case 1:
      if (g.chance(1, 4)) return {whole(-32768), whole(-1)};
      return {whole(g.between(10, 500)), whole(0)};
    default:
      return {whole(beyond_16_bits(g)), whole(g.between(2, 15))};
  }
}

std::string quotient_statement(std::span<const Typed> in) {
  return "Aflați restul r și câtul c ale împărțirii lui " + in[0].text() + " la " + in[1].text() +
         ".";
}

constexpr Form kQuotientForms[] = {{"r={r}c={c}", ""}};
constexpr Part kQuotientAnswer[] = {kQuotientForms};

// Choice 19: a sum of two squares of numbers up to 12, or any number from 2 to 200.
std::vector<Typed> two_squares_school(Generator& g) {
  if (g.chance(2, 5)) return {whole(g.between(2, 200))};
  const std::int64_t i = g.between(1, 12);
  const std::int64_t j = g.between(i, 12);
  return {whole(i * i + j * j)};
}

// The trap of choice 19: an odd sum of two squares from 2^24 to 2^25, which no single real holds:
// the number is read as an even neighbour, and the pairs written are that neighbour's.
std::vector<Typed> two_squares_trap(Generator& g) {
  const auto i = static_cast<std::uint64_t>(g.between(1, 200));
  const std::uint64_t low = whole_square_root((UINT64_C(1) << 24U) - i * i) + 1;
  const std::uint64_t high = whole_square_root((UINT64_C(1) << 25U) - 1 - i * i);
  std::uint64_t j = 0;
  do {
    j = static_cast<std::uint64_t>(
        g.between(static_cast<std::int64_t>(low), static_cast<std::int64_t>(high)));
  } while ((i + j) % 2 == 0);
  return {whole(static_cast<std::int64_t>(i * i + j * j))};
}

std::string two_squares_statement(std::span<const Typed> in) {
  return "Scrieți numărul " + in[0].text() +
         " ca sumă i² + j², cu i și j numere naturale nenule, în toate felurile posibile.";
}

constexpr Form kTwoSquaresForms[] = {
    {"", "nu se poate scrie așa"},
    {"i={i} j={j}\n", "", true},
};
constexpr Part kTwoSquaresAnswer[] = {kTwoSquaresForms};

}  // namespace

const SheetExercise kSignOfNumber = {"sign_of_number", sign_school, sign_trap, sign_statement,
                                     kSignAnswer};
const SheetExercise kDescendingFour = {"descending_four", descending_school, descending_trap,
                                       descending_statement, kDescendingAnswer};
const SheetExercise kLargestFromDigits = {"largest_from_digits", largest_school, largest_trap,
                                          largest_statement, kLargestAnswer};
const SheetExercise kLargerOfTwo = {"larger_of_two", larger_school, larger_trap, larger_statement,
                                    kLargerAnswer};
const SheetExercise kNumberFromDigits = {"number_from_digits", number_from_digits_school,
                                         number_from_digits_trap, number_from_digits_statement,
                                         kNumberFromDigitsAnswer};
const SheetExercise kCountDigits = {"count_digits", count_digits_school, count_digits_trap,
                                    count_digits_statement, kCountDigitsAnswer};
const SheetExercise kQuotientAndRemainder = {"quotient_and_remainder", quotient_school,
                                             quotient_trap, quotient_statement, kQuotientAnswer};
const SheetExercise kSumsOfTwoSquares = {"sums_of_two_squares", two_squares_school,
                                         two_squares_trap, two_squares_statement,
                                         kTwoSquaresAnswer};

}  // namespace exercitii::sheet_rows
