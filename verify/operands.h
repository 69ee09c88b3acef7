// The operands of one operation of the differential check, and the values on which the two
// implementations of `Ext` must throw the same faults as well.
#pragma once

#include <cstdint>

#include "numbers/ext80/ext80.h"

namespace exercitii::verify {

using ext80::Extended;

// What an operation takes: one or two extended operands, or the source bits of a widening.
enum class Takes : std::uint8_t { one, two, int32_bits, single_bits, double_bits };

// Two extended operands `a` and `b` (a unary operation uses `a`) and `raw`, the source bits of a
// widening (an int32, a single or a double, in its low bits).
struct Operands {
  Extended a;
  Extended b;
  std::uint64_t raw = 0;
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
