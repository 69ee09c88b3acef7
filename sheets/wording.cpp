/*
 * Builds the Romanian wording of exercise statements from typed numbers and prepares the numbers
 * that go into them. The functions keep no state of their own; a draw works through the generator
 * the caller passes in.
 */
#include "sheets/wording.h"

#include <algorithm>

namespace exercitii {

std::string listed(std::span<const Typed> numbers) {
  std::string text;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    if (k > 0) text += k + 1 == numbers.size() ? " și " : ", ";
    text += numbers[k].text();
  }
  return text;
}

std::string equation(std::span<const Typed> coefficients) {
  static constexpr std::string_view kPowers[] = {"", "x", "x²"};
  std::string text;
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    const Typed& c = coefficients[k];
    // Powers fall from left to right: with {2, -7, 3}, k = 0 is x² and k = 2 the constant.
    const std::size_t power = coefficients.size() - 1 - k;
    if (c.digits == 0 && k > 0) continue;
    const std::string magnitude = c.magnitude().text();
    if (text.empty()) {
      if (c.negative()) text += "−";
    } else {
      text += c.negative() ? " − " : " + ";
    }
    // A constant 1 must still be written: {1, 0, 1} gives "x² + 1 = 0".
    if (power == 0 || magnitude != "1") text += magnitude;
    if (power > 0 && magnitude.find('e') != std::string::npos) text += "·";
    text += kPowers[std::min<std::size_t>(power, 2)];
  }
  // Only an empty list leaves no text here, since a leading 0 is written by the loop.
  return (text.empty() ? "0" : text) + " = 0";
}

std::string operand(const Typed& number) {
  if (!number.negative()) return number.text();
  std::string text = "(";
  text += number.text();
  text += ')';
  return text;
}

std::vector<std::int64_t> distinct(Generator& g, std::size_t count, std::int64_t low,
                                   std::int64_t high) {
  std::vector<std::int64_t> numbers;
  // Repeats are drawn again, so the range must hold at least `count` different values or the loop
  // never ends.
  while (numbers.size() < count) {
    const std::int64_t n = g.between(low, high);
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  }
  return numbers;
}

std::vector<Typed> typed(std::span<const std::int64_t> numbers) {
  std::vector<Typed> inputs;
  inputs.reserve(numbers.size());
  for (const std::int64_t n : numbers)
    inputs.push_back(whole(n));
  return inputs;
}

std::vector<Typed> counted(std::vector<Typed> numbers) {
  // The size is taken before the insertion, so the count leaves itself out: {4, 9} becomes {2, 4,
  // 9}.
  numbers.insert(numbers.begin(), whole(static_cast<std::int64_t>(numbers.size())));
  return numbers;
}

std::vector<Typed> counted(std::span<const std::int64_t> numbers) {
  return counted(typed(numbers));
}

std::uint64_t whole_square_root(std::uint64_t n) {
  // Bisection over [low, high): low * low <= n < high * high; 2^32 squared passes every n.
  std::uint64_t low = 0;
  std::uint64_t high = UINT64_C(1) << 32U;
  while (high - low > 1) {
    const std::uint64_t middle = low + (high - low) / 2;
    // `middle` stays below 2^32, so its square fits in 64 bits. For n = 10 the search closes on
    // low = 3, high = 4.
    if (middle * middle <= n) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace exercitii
