// The differential check of the extended format: one operation run by the software format and
// by the x87 unit on the same operand bits, the result bits and the faults compared.
//
// API, for any driver of the check (the quick test, the long run, a fuzz target):
//   - `Operation`: the operation classes, numbered 0 to kOperationCount - 1, so that a driver can
//     take the number from its own data (`operation_from_index`).
//   - `Operands`: two extended operands `a` and `b` (a unary operation uses `a`) and `raw`, the
//     source bits of a widening (an int32, a single or a double, in its low bits).
//   - `canonical(x)`: the value with its integer bit set as its exponent requires; operands that
//     come from arbitrary bytes go through it, since neither implementation takes other
//     encodings (they never arise from arithmetic).
//   - `compare(op, operands)`: runs both and returns the mismatch, or nothing when every bit and
//     every fault agree. Two levels are compared: the bare operation (result bits and the fault
//     flags, as the unit sets them), and for operands that are not signaling NaNs, the fault
//     that each implementation of `Ext` throws.
//   - `describe(op, operands, mismatch)`: one line for a report.
//   - `Generator`: operands per class from a seed, from a distribution that reaches every case,
//     and `edge_values()`, the values whose every pair a driver runs exhaustively.
// Only where the x87 unit exists (x86, with its 80-bit extended format); it is not thread-safe per
// object, but distinct threads may run it at once (the unit's status is per thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numbers/ext80/ext80.h"

namespace exercitii::verify {

enum class Operation : std::uint8_t {
  add,
  subtract,
  multiply,
  divide,
  square_root,
  to_single,
  to_double,
  to_int64,
  equal,
  less,
  less_equal,
  from_int32,
  from_single,
  from_double,
};
inline constexpr std::size_t kOperationCount = 14;

constexpr Operation operation_from_index(std::size_t i) {
  return static_cast<Operation>(i % kOperationCount);
}
const char* name(Operation op);
// Whether the operation takes `b`, and whether it takes `raw` instead of `a`.
bool is_binary(Operation op);
bool is_widening(Operation op);

struct Operands {
  ext80::Extended a;
  ext80::Extended b;
  std::uint64_t raw = 0;
};

// What one implementation made: the result bits (an extended value in `sign_exponent` and
// `bits`, a narrower value, an integer or a truth value in `bits`), the fault flags of the bare
// operation, and the fault that `Ext` threw (0 for none, else 1 + RealFaultKind).
struct Outcome {
  std::uint16_t sign_exponent = 0;
  std::uint64_t bits = 0;
  unsigned flags = 0;
  int thrown = 0;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

struct Mismatch {
  Outcome software;
  Outcome hardware;
};

ext80::Extended canonical(ext80::Extended x);

Outcome run_software(Operation op, const Operands& operands);
Outcome run_hardware(Operation op, const Operands& operands);
std::optional<Mismatch> compare(Operation op, const Operands& operands);
std::string describe(Operation op, const Operands& operands, const Mismatch& mismatch);

// Operands for one class, drawn from mixtures of: special values, subnormals and the edges of
// the extended, double and single ranges, exponents equal or near to each other (cancellation,
// alignment shifts around 64), significands with few leading bits (exact results and ties),
// runs of ones, whole numbers, widened singles and doubles, powers of ten, and numbers made
// from decimal literals the way the reader makes them.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}
  Operands next(Operation op);
  std::uint64_t random();

 private:
  ext80::Extended value();
  ext80::Extended near(ext80::Extended x);
  std::uint64_t significand_pattern();
  std::uint64_t raw(Operation op);
  std::uint64_t state_;
};

const std::vector<ext80::Extended>& edge_values();
// Source bits for the widenings: every edge of the int32, single and double formats.
const std::vector<std::uint64_t>& edge_raw(Operation op);

}  // namespace exercitii::verify
