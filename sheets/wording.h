// The pieces of the statements: lists of numbers and equations written as a textbook writes
// them, and the draws that several exercises share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "sheets/generator.h"
#include "sheets/problem.h"

namespace exercitii {

// "3, -1, 7 și 2"; a single number alone.
std::string listed(std::span<const Typed> numbers);

// The polynomial of the coefficients, highest power first, equal to zero: {2, -7, 3} gives
// "2x² − 7x + 3 = 0", {1, 0, -4} "x² − 4 = 0", {2, 4} "2x + 4 = 0". A coefficient 1 is not
// written; a term whose coefficient is 0 is left out, except the first, which stands as typed
// ("0x² + 5x + 3 = 0"); a coefficient in the exponent form is joined by "·" ("1e20·x").
std::string equation(std::span<const Typed> coefficients);

// A number as a term of a sum of fractions: in parentheses where it is negative, "(-2)".
std::string operand(const Typed& number);

// `count` distinct whole numbers from `low` to `high`, in the order drawn.
std::vector<std::int64_t> distinct(Generator& g, std::size_t count, std::int64_t low,
                                   std::int64_t high);

// `items` in an order drawn at random, each order equally likely: Fisher and Yates, each place
// from the last taking one of the items not yet placed.
template <typename T>
void shuffle(Generator& g, std::span<T> items) {
  for (std::size_t k = items.size(); k > 1; --k)
    std::swap(items[k - 1], items[static_cast<std::size_t>(g.below(k))]);
}
template <typename T>
void shuffle(Generator& g, std::vector<T>& items) {
  shuffle(g, std::span<T>(items));
}
template <typename T, std::size_t N>
void shuffle(Generator& g, std::array<T, N>& items) {
  shuffle(g, std::span<T>(items));
}

// The whole numbers as typed.
std::vector<Typed> typed(std::span<const std::int64_t> numbers);

// The count of the numbers, then the numbers: what the exercises that read a list read.
std::vector<Typed> counted(std::vector<Typed> numbers);
std::vector<Typed> counted(std::span<const std::int64_t> numbers);

// The largest whole number whose square is at most `n`.
std::uint64_t whole_square_root(std::uint64_t n);

}  // namespace exercitii
