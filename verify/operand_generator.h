// The operands of the differential check: random ones per class from a seed, and the edge values
// whose every pair a driver runs exhaustively.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "verify/operands.h"
#include "verify/operations.h"

namespace exercitii::verify {

// Operands for one operation, on which it is compared (`compared_on`), drawn from mixtures of:
// special values, subnormals and the edges of the extended, double and single ranges, exponents
// equal or near to each other (cancellation, alignment shifts around 64), significands with few
// leading bits (exact results and ties), runs of ones, whole numbers, widened singles and doubles,
// powers of ten, numbers made from decimal literals the way the reader makes them, and the
// encodings that arithmetic never makes (unnormals, pseudo-zeros, pseudo-infinities, pseudo-NaNs,
// pseudo-denormals). The singles of the shortcuts likewise: zeros, subnormals, infinities and
// NaNs, whole numbers, the ends of a binade, and a second single near the first (the same or the
// other sign, a few units away, exponents from 0 to past the 39 places that the sum of two
// singles holds exactly); their whole numbers near the single's value, at the edges of 2^24 and
// of the int range, small, or of any width; and every exponent of an exact power of ten.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}
  Operands next(const Operation& op);
  std::uint64_t random();

 private:
  Extended value();
  Extended near(Extended x);
  Extended not_canonical(bool negative);
  std::uint64_t significand_pattern();
  std::uint64_t raw(Takes takes);
  std::uint32_t single();
  std::uint32_t near_single(std::uint32_t x);
  std::uint32_t whole_number(std::uint32_t x);
  std::uint64_t state_;
};

const std::vector<Extended>& edge_values();
// Source bits for the widenings: every edge of the int32, single and double formats; and the
// raw operands of a shortcut: every pair of the edges of its kind.
const std::vector<std::uint64_t>& edge_raw(Takes takes);

// Calls `f` with the edge operands of `op` on which it is compared: every edge value, every
// pair of them for a binary operation, every edge source of a widening, the raw edges of a
// shortcut, with every edge value where it takes an extended operand too.
template <class F>
void for_each_edge_case(const Operation& op, F&& f) {
  const int extended = extended_operands(op.takes);
  static const std::vector<std::uint64_t> no_raw = {0};
  const std::vector<std::uint64_t>& raws = takes_raw(op.takes) ? edge_raw(op.takes) : no_raw;
  static const std::vector<Extended> no_value = {Extended{}};
  const std::vector<Extended>& values = extended >= 1 ? edge_values() : no_value;
  for (const std::uint64_t raw : raws) {
    for (const Extended a : values) {
      if (extended < 2) {
        if (compared_on(op, {a, {}, raw})) f(Operands{a, {}, raw});
        continue;
      }
      for (const Extended b : edge_values())
        if (compared_on(op, {a, b, raw})) f(Operands{a, b, raw});
    }
  }
}

// The seed of the random operands of the operation at `index` in the table, for the stream
// `stream` of a run split into several; any fixed mixture serves, as long as the streams differ.
constexpr std::uint64_t random_seed(std::size_t index, unsigned stream) {
  constexpr std::uint64_t kSalt = 0xC0FFEE;  // an arbitrary constant: the same runs every time
  // 2^64 divided by the golden ratio, which spreads the seeds of neighbouring indices apart.
  constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15U;
  return (std::uint64_t{stream} << 32) ^ (index * kGolden) ^ kSalt;
}

// Calls `f` with the random operands of part `part` of `parts` of `count` for the operation at
// `index`: the parts together draw `count` of them, each from its own seed.
template <class F>
void for_each_random_case(std::size_t index, std::uint64_t count, unsigned part, unsigned parts,
                          F&& f) {
  const Operation& op = operations()[index];
  Generator generator(random_seed(index, part));
  const std::uint64_t share = count / parts + (part < count % parts ? 1 : 0);
  for (std::uint64_t n = 0; n < share; ++n)
    f(generator.next(op));
}

}  // namespace exercitii::verify
