// The operands of one operation of the differential check, and the values on which the two
// implementations of `Ext` must throw the same faults as well.
#pragma once

#include <cstdint>

#include "numbers/ext80/ext80.h"
#include "numbers/single.h"

namespace exercitii::verify {

using ext80::Extended;

// What an operation takes: one or two extended operands; the source bits of a widening; or, for
// the shortcuts of the vocabulary, two singles, a single and a whole number, an extended operand
// and a whole number, an extended operand and the exponent of a power of ten, or one single.
enum class Takes : std::uint8_t {
  one,
  two,
  int32_bits,
  single_bits,
  double_bits,
  two_singles,
  single_and_int,
  one_and_int,
  one_and_exponent,
  one_single,
};

// How many extended operands an operation takes: `a`, and `b` for a binary one.
constexpr int extended_operands(Takes takes) {
  switch (takes) {
    case Takes::one:
    case Takes::one_and_int:
    case Takes::one_and_exponent:
      return 1;
    case Takes::two:
      return 2;
    default:
      return 0;
  }
}

// Whether an operation takes `raw` operands: a widening's source, or the singles and the whole
// numbers of a shortcut.
constexpr bool takes_raw(Takes takes) {
  return takes != Takes::one && takes != Takes::two;
}

// Two extended operands `a` and `b` (a unary operation uses `a`) and `raw`: the source bits of a
// widening (an int32, a single or a double, in its low bits), or the raw operands of a shortcut
// (`Raw`).
struct Operands {
  Extended a;
  Extended b;
  std::uint64_t raw = 0;
};

// The raw operands of a shortcut: a single in the low 32 bits, and in the high 32 a second
// single, a whole number or the exponent of a power of ten (the whole number and the exponent
// beside an extended operand leave the low bits 0).
struct Raw {
  std::uint64_t bits = 0;

  static constexpr Raw of(std::uint32_t first, std::uint32_t second) {
    return {first | std::uint64_t{second} << 32};
  }
  constexpr std::uint32_t first() const { return static_cast<std::uint32_t>(bits); }
  constexpr std::uint32_t second() const { return static_cast<std::uint32_t>(bits >> 32); }
  constexpr Single x() const { return Single::from_bits(first()); }
  constexpr Single y() const { return Single::from_bits(second()); }
  constexpr std::int32_t n() const { return static_cast<std::int32_t>(second()); }
};

// The value with its integer bit set as its exponent requires: the canonical encoding with the
// same exponent field, for operands taken from arbitrary bytes.
constexpr Extended canonical(Extended x) {
  if (ext80::exponent_field(x) == 0) {
    x.significand &= ~ext80::kIntegerBit;
  } else {
    x.significand |= ext80::kIntegerBit;
  }
  return x;
}

// Where the two `Ext` may differ, in one place: on a signaling NaN, which no operation of the
// program makes, and on the encodings that the unit refuses, which only `from_bits` makes. The
// bare operations of both formats agree on every encoding, and the check compares them on all;
// the faults that `Ext` throws are compared on the values this admits. Beyond it the software
// `Ext` throws the invalid operation that the format raises (also for the store of a signaling
// NaN), where the x87 one, which tells a fault from the operands and the result, throws none.
constexpr bool ext_faults_agree(Extended x) {
  return !ext80::is_signaling(x) && !ext80::is_unsupported(x);
}

}  // namespace exercitii::verify
