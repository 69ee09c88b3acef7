// The operands of the differential check: random ones per class from a seed, and the edge values
// whose every pair a driver runs exhaustively.
#pragma once

#include <cstdint>
#include <vector>

#include "verify/operands.h"
#include "verify/operations.h"

namespace exercitii::verify {

// Operands for one operation, drawn from mixtures of: special values, subnormals and the edges
// of the extended, double and single ranges, exponents equal or near to each other
// (cancellation, alignment shifts around 64), significands with few leading bits (exact results
// and ties), runs of ones, whole numbers, widened singles and doubles, powers of ten, numbers
// made from decimal literals the way the reader makes them, and the encodings that arithmetic
// never makes (unnormals, pseudo-zeros, pseudo-infinities, pseudo-NaNs, pseudo-denormals).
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
  std::uint64_t state_;
};

const std::vector<Extended>& edge_values();
// Source bits for the widenings: every edge of the int32, single and double formats.
const std::vector<std::uint64_t>& edge_raw(Takes takes);

}  // namespace exercitii::verify
