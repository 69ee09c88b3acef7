#include "sheets/problem.h"

namespace exercitii {

std::string Typed::text() const {
  std::int64_t d = digits;
  int e = exponent;
  while (e < 0 && d % 10 == 0) {
    d /= 10;
    ++e;
  }
  // The magnitude as an unsigned number, so that no negation overflows.
  const std::uint64_t m =
      d < 0 ? UINT64_C(0) - static_cast<std::uint64_t>(d) : static_cast<std::uint64_t>(d);
  std::string text = d < 0 ? "-" : "";
  std::string figures = std::to_string(m);
  if (e == 0) return text + figures;
  // 2e19, 3e-30: the exponent form, which the console reads as well.
  if (e > 0 || e < -6) return text + figures + "e" + std::to_string(e);
  // -2.5, 0.05: a point |e| figures from the right, zeros in front where it needs them.
  const auto decimals = static_cast<std::size_t>(-e);
  if (figures.size() <= decimals) figures.insert(0, decimals + 1 - figures.size(), '0');
  figures.insert(figures.size() - decimals, 1, '.');
  return text + figures;
}

std::string typed_lines(const Problem& problem) {
  std::string lines = std::to_string(problem.choice) + "\n";
  for (const Typed& input : problem.inputs)
    lines += input.text() + "\n";
  return lines;
}

}  // namespace exercitii
