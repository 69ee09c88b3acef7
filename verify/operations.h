// The operations of the differential check, in one table: each with its name, what it takes,
// and its runners on the software format and on the x87 unit, both at the level of the bare
// operation (result bits and fault flags) and at the level of `Ext` (the fault it throws).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "numbers/ext_x87.h"
#include "verify/operands.h"

namespace exercitii::verify {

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

struct Operation {
  const char* name;
  Takes takes;
  bool gives_extended;  // whether the result is an extended value, which a chain can reuse
  // The bare operation in software, its flags in `out.flags`.
  void (*software)(const Operands& in, Outcome& out);
  // The bare operation on the unit, given the operands loaded after its status is cleared; the
  // caller reads the status after it.
  void (*hardware)(x87::Hardware a, x87::Hardware b, std::uint64_t raw, Outcome& out);
  // The fault that each `Ext` throws for the operation, or 0; none for a widening.
  int (*software_thrown)(Extended a, Extended b);
  int (*hardware_thrown)(Extended a, Extended b);
};

// Every operation the check compares; a driver numbers them by their place here.
std::span<const Operation> operations();

constexpr bool is_binary(const Operation& op) {
  return op.takes == Takes::two;
}
constexpr bool is_widening(const Operation& op) {
  return op.takes != Takes::one && op.takes != Takes::two;
}

}  // namespace exercitii::verify
