// The problems of the exercises on sequences and series: choices 10, 11, 12, 13, 16, 20, 21.
#include <array>
#include <cstdint>

#include "sheets/rows.h"
#include "sheets/wording.h"

namespace exercitii::sheet_rows {

namespace {

// Choice 10: n, p, k, then n numbers from 1 to 60.
std::vector<Typed> remainder_count_school(Generator& g) {
  const std::int64_t n = g.between(4, 7);
  const std::int64_t p = g.between(2, 9);
  std::vector<Typed> inputs = {whole(n), whole(p), whole(g.between(0, p - 1))};
  for (std::int64_t k = 0; k < n; ++k)
    inputs.push_back(whole(g.between(1, 60)));
  return inputs;
}

// Traps of choice 10, with a remainder k from 1 to p - 1 and one number that leaves it in
// mathematics but not for the program:
// - a negative number, whose remainder the program takes with the sign of the number;
// - a number from 32768 up, read as a negative 16-bit number.
std::vector<Typed> remainder_count_trap(Generator& g) {
  const std::int64_t n = g.between(4, 7);
  const std::int64_t p = g.between(3, 9);
  const std::int64_t k = g.between(1, p - 1);
  const bool negative = g.chance(1, 2);
  std::vector<Typed> inputs = {whole(n), whole(p), whole(k)};
  const auto at = static_cast<std::int64_t>(g.below(static_cast<std::uint64_t>(n)));
  for (std::int64_t place = 0; place < n; ++place) {
    if (place == at) {
      inputs.push_back(whole(negative ? k - p * g.between(1, 40 / p)
                                      : k + p * g.between((32768 + p - 1) / p, (65535 - k) / p)));
    } else {
      inputs.push_back(whole(negative ? g.between(-40, 40) : g.between(1, 60)));
    }
  }
  return inputs;
}

std::string remainder_count_statement(std::span<const Typed> in) {
  return "Câte dintre numerele " + listed(in.subspan(3)) + " dau restul " + in[2].text() +
         " la împărțirea cu " + in[1].text() + "?";
}

constexpr Form kRemainderCountForms[] = {{"nr={nr}", ""}};
constexpr Part kRemainderCountAnswer[] = {kRemainderCountForms};

// The terms of a sum, written out for at most four, else the first three, "…" and the last.
template <typename Term>
std::string series(std::int64_t n, Term term) {
  std::string text;
  for (std::int64_t t = 1; t <= n; ++t) {
    if (n > 4 && t == 4) {
      text += " + … + " + term(n);
      break;
    }
    text += (t > 1 ? " + " : "") + term(t);
  }
  return text;
}

// Choice 11: a bound from 2 to 10.
std::vector<Typed> reciprocal_squares_school(Generator& g) {
  return {whole(g.between(2, 10))};
}

// The trap of choice 11: a bound from 5000 up. Once 1/(i·i) is below half the step between the
// single reals next to the sum, about from i = 4096 on, the stored sum no longer grows.
std::vector<Typed> reciprocal_squares_trap(Generator& g) {
  return {whole(g.pick<std::int64_t>({5000, 10000, 20000, 50000, 100000, 1000000}))};
}

std::string reciprocal_squares_statement(std::span<const Typed> in) {
  return "Calculați suma E = " +
         series(in[0].digits,
                [](std::int64_t t) {
                  return t == 1 ? std::string("1") : "1/" + std::to_string(t) + "²";
                }) +
         ".";
}

constexpr Form kSumForms[] = {{"E={E}", ""}};
constexpr Part kSumAnswer[] = {kSumForms};

// Choice 12: three to five whole numbers from -6 to 6, or halves, some of them 0 but not all;
// every product of them is exact.
std::vector<Typed> product_school(Generator& g) {
  const std::int64_t n = g.between(3, 5);
  std::vector<Typed> numbers;
  bool nonzero = false;
  while (!nonzero) {
    numbers.clear();
    for (std::int64_t k = 0; k < n; ++k) {
      if (g.chance(1, 5)) {
        numbers.push_back(whole(0));
      } else if (g.chance(1, 5)) {
        numbers.push_back({g.pick<std::int64_t>({-25, -15, -5, 5, 15, 25}), -1});
      } else {
        numbers.push_back(whole(g.between(-6, 6)));
      }
      nonzero = nonzero || numbers.back().digits != 0;
    }
  }
  return counted(numbers);
}

// Traps of choice 12:
// - two or three numbers from 1e20 up: the product is beyond the single reals, an overflow;
// - two numbers whose product lies from 1e-44 to 1e-39, among the subnormal single reals, which
//   hold few digits: 1e-20 times 1e-21 is stored as 9.999666e-42.
std::vector<Typed> product_trap(Generator& g) {
  std::vector<Typed> numbers;
  if (g.chance(1, 2)) {
    const std::int64_t n = g.between(2, 3);
    for (std::int64_t k = 0; k < n; ++k)
      numbers.push_back({g.between(1, 9), static_cast<int>(g.between(20, 25))});
  } else {
    const std::int64_t e = g.between(41, 44);
    const std::int64_t first = g.between(15, 25);
    numbers.push_back({g.between(1, 9), -static_cast<int>(first)});
    numbers.push_back({g.between(-9, 9) | 1, -static_cast<int>(e - first)});
  }
  return counted(numbers);
}

std::string product_statement(std::span<const Typed> in) {
  return "Calculați produsul numerelor diferite de zero dintre " + listed(in.subspan(1)) + ".";
}

constexpr Form kProductForms[] = {{"p={p}", ""}};
constexpr Part kProductAnswer[] = {kProductForms};

// Choice 13: a bound from 1 to 8.
std::vector<Typed> fraction_series_school(Generator& g) {
  return {whole(g.between(1, 8))};
}

// The trap of choice 13: a bound of 10^5 to 10^8. Every term is rounded where the sum is stored,
// and the errors add up over the terms; from 16777216 on, the single real counter no longer grows
// and the sum stops there.
std::vector<Typed> fraction_series_trap(Generator& g) {
  return {whole(g.pick<std::int64_t>({100000, 1000000, 10000000, 100000000}))};
}

std::string fraction_series_statement(std::span<const Typed> in) {
  return "Calculați suma E = " +
         series(in[0].digits,
                [](std::int64_t t) {
                  return std::to_string(t) + "/(" + std::to_string(t + 1) + "·" +
                         std::to_string(t + 2) + ")";
                }) +
         ".";
}

// Choice 16: three numbers among those whose reciprocals are short decimals, with either sign.
std::vector<Typed> three_reciprocals_school(Generator& g) {
  std::vector<Typed> numbers;
  for (int k = 0; k < 3; ++k) {
    const std::int64_t n = g.pick<std::int64_t>({1, 2, 4, 5, 8, 10});
    numbers.push_back(whole(g.chance(1, 4) ? -n : n));
  }
  return numbers;
}

// Traps of choice 16:
// - one of the three is 0: the division by zero;
// - one is below 1e-39, a subnormal single real: its reciprocal is beyond the single reals, and
//   storing the sum is the overflow, although the sum is a number.
std::vector<Typed> three_reciprocals_trap(Generator& g) {
  std::vector<Typed> numbers = three_reciprocals_school(g);
  Typed& odd = numbers[static_cast<std::size_t>(g.below(3))];
  odd = g.chance(1, 2) ? whole(0) : Typed{g.between(1, 9), -static_cast<int>(g.between(40, 44))};
  return numbers;
}

std::string three_reciprocals_statement(std::span<const Typed> in) {
  return "Calculați E = 1/" + operand(in[0]) + " + 1/" + operand(in[1]) + " + 1/" + operand(in[2]) +
         ".";
}

// Choice 20: three to five numbers, the first from 1 to 20, the others mostly so, some 0 or
// negative; the means are halves, quarters and so on, all exact.
std::vector<Typed> halving_mean_school(Generator& g) {
  const std::int64_t n = g.between(3, 5);
  std::vector<Typed> numbers = {whole(g.between(1, 20))};
  while (static_cast<std::int64_t>(numbers.size()) < n)
    numbers.push_back(whole(g.chance(1, 5) ? g.between(-5, 0) : g.between(1, 20)));
  return counted(numbers);
}

// The trap of choice 20: 2^24 - 2m and an odd number above 2m. Their mean is a half above 2^23,
// where the single reals are whole numbers: it is stored rounded to an even neighbour.
std::vector<Typed> halving_mean_trap(Generator& g) {
  const std::int64_t m = g.between(1, 20);
  return counted({whole((INT64_C(1) << 24) - 2 * m), whole(g.between(m + 1, 49) * 2 + 1)});
}

std::string halving_mean_statement(std::span<const Typed> in) {
  return "Se dau, pe rând, numerele " + listed(in.subspan(1)) +
         ". Media începe cu primul număr; fiecare număr următor mai mare decât zero face media "
         "cu media de până atunci: se adună cu ea, iar suma se împarte la 2. Ce medie se obține?";
}

constexpr Form kHalvingMeanForms[] = {{"Ma={Ma}", ""}};
constexpr Part kHalvingMeanAnswer[] = {kHalvingMeanForms};

// Choice 21: four to six digits from 1 to 9.
std::vector<Typed> odd_even_school(Generator& g) {
  const std::int64_t n = g.between(4, 6);
  std::vector<Typed> numbers;
  for (std::int64_t k = 0; k < n; ++k)
    numbers.push_back(whole(g.between(1, 9)));
  return counted(numbers);
}

// Traps of choice 21, both wraps of 16 bits:
// - two numbers from 200 to 400 in even places: their product passes 32767;
// - two numbers from 17000 to 20000 in odd places: their sum passes 32767.
std::vector<Typed> odd_even_trap(Generator& g) {
  std::vector<Typed> numbers;
  if (g.chance(1, 2)) {
    const std::int64_t n = g.between(4, 5);
    for (std::int64_t place = 1; place <= n; ++place)
      numbers.push_back(whole(place % 2 == 0 ? g.between(200, 400) : g.between(1, 9)));
  } else {
    const std::int64_t n = g.between(3, 4);
    for (std::int64_t place = 1; place <= n; ++place)
      numbers.push_back(whole(place % 2 == 1 ? g.between(17000, 20000) : g.between(1, 9)));
  }
  return counted(numbers);
}

std::string odd_even_statement(std::span<const Typed> in) {
  return "Pentru numerele " + listed(in.subspan(1)) +
         ", luate în această ordine, calculați suma s a celor de pe pozițiile impare și "
         "produsul p al celor de pe pozițiile pare.";
}

constexpr Form kOddEvenForms[] = {{"s={s}p={p}", ""}};
constexpr Part kOddEvenAnswer[] = {kOddEvenForms};

}  // namespace

const SheetExercise kRemainderCount = {"remainder_count", remainder_count_school,
                                       remainder_count_trap, remainder_count_statement,
                                       kRemainderCountAnswer};
const SheetExercise kReciprocalSquaresSum = {"reciprocal_squares_sum", reciprocal_squares_school,
                                             reciprocal_squares_trap, reciprocal_squares_statement,
                                             kSumAnswer};
const SheetExercise kNonzeroProduct = {"nonzero_product", product_school, product_trap,
                                       product_statement, kProductAnswer};
const SheetExercise kFractionSeriesSum = {"fraction_series_sum", fraction_series_school,
                                          fraction_series_trap, fraction_series_statement,
                                          kSumAnswer};
const SheetExercise kThreeReciprocals = {"three_reciprocals", three_reciprocals_school,
                                         three_reciprocals_trap, three_reciprocals_statement,
                                         kSumAnswer};
const SheetExercise kHalvingMean = {"halving_mean", halving_mean_school, halving_mean_trap,
                                    halving_mean_statement, kHalvingMeanAnswer};
const SheetExercise kOddSumEvenProduct = {"odd_sum_even_product", odd_even_school, odd_even_trap,
                                          odd_even_statement, kOddEvenAnswer};

}  // namespace exercitii::sheet_rows
