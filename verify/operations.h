// The operations of the differential check, in one table: each with its name, what it takes,
// and its runners on the software format and, where the build has the unit, on the x87 unit.
// A row is one of two kinds. A bare operation of the format is compared on every encoding, by
// its result bits and fault flags, and by the fault that `Ext` throws for it where the two `Ext`
// are to agree. An operation that only `Ext` has (the negation, the store, the conversions to 32
// and 16 bits, the sums and products of the reader, the tests of a value) is compared by its
// result and its fault, on the values where the two `Ext` are to agree, all of which it takes.
//
// Every shortcut of the vocabulary, a shorter way to the bits of a longer one, is a row too: the
// sums and the product of two singles and the division by an exact power of ten as bare
// operations of the format (the shortcut in software against the unit); the division of `Ext`
// by an `int` as an operation of `Ext` (the x87 one's shortcut against the software one); and
// the sums and comparisons of a single with a whole number, the comparisons of two singles and
// the units of a binade as shortcuts, run as the software `Ext` runs them and the long way, on
// the widened values, by the x87 `Ext`.
//
// The software runners build on every processor, so that a build without the unit replays what
// the unit made (case_file.h); the unit's runners exist only where the build has it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "numbers/reals.h"  // IWYU pragma: keep (EXERCITII_HAS_X87_EXTENDED)
#include "verify/operands.h"

#ifdef EXERCITII_HAS_X87_EXTENDED
#include "numbers/ext_x87.h"
#endif

namespace exercitii::verify {

// What one implementation made: the result bits (an extended value in `sign_exponent` and
// `bits`, a narrower value, an integer or a truth value in `bits`), the fault flags of a bare
// operation, whether an operation of `Ext` gave no value (a finite sum beyond the range), and
// the fault that `Ext` threw (0 for none, else 1 + RealFaultKind).
struct Result {
  std::uint16_t sign_exponent = 0;
  std::uint64_t bits = 0;
  unsigned flags = 0;
  bool empty = false;
  int thrown = 0;
  friend bool operator==(const Result&, const Result&) = default;
};

enum class Level : std::uint8_t { bare, ext };

struct Operation {
  const char* name = nullptr;
  Takes takes = Takes::one;
  Level level = Level::bare;
  bool gives_extended = true;  // whether the result is an extended value, which a chain can reuse
  // The bare operation in software, its flags in `out.flags`; none for an operation of `Ext`.
  void (*software)(const Operands& in, Result& out) = nullptr;
  // The operation of the software `Ext`: the fault it throws (`out.thrown`), and for an
  // operation of `Ext` its result too; none for a widening, which throws nothing.
  void (*software_ext)(const Operands& in, Result& out) = nullptr;
#ifdef EXERCITII_HAS_X87_EXTENDED
  // The bare operation on the unit, given the operands loaded after its status is cleared; the
  // caller reads the status after it.
  void (*hardware)(x87::Hardware a, x87::Hardware b, std::uint64_t raw, Result& out) = nullptr;
  // The same as `software_ext` with the x87 `Ext`; for a shortcut, the long way.
  void (*hardware_ext)(const Operands& in, Result& out) = nullptr;
#endif
};

// Every operation the check compares; a driver numbers them by their place here.
std::span<const Operation> operations();

constexpr bool is_binary(const Operation& op) {
  return op.takes == Takes::two;
}
constexpr bool is_widening(const Operation& op) {
  return op.takes == Takes::int32_bits || op.takes == Takes::single_bits ||
         op.takes == Takes::double_bits;
}

// Whether the faults of `Ext` (and for an operation of `Ext` its result) are compared on the
// operands.
bool ext_compared(const Operation& op, const Operands& in);

// Whether the operation is compared on the operands at all: a bare one on every encoding, an
// operation of `Ext` where `ext_compared`.
bool compared_on(const Operation& op, const Operands& in);

// What the software format makes of the operands.
Result run_software(const Operation& op, const Operands& in);

// The results of the two implementations where they differ.
struct Mismatch {
  Result software;
  Result hardware;
};

// One line for a report: the operation, its operands and both results.
std::string describe(const Operation& op, const Operands& in, const Mismatch& mismatch);

}  // namespace exercitii::verify
