// Reading a real the slow way, one step after the other as the rule is written, for the proof
// that the console's reader gives the same bits: every mantissa digit a rounded v = v * 10 +
// digit, the power of ten made by repeated squaring for each read, the sign, the clamped store.
// Nothing of the reader is used but the operations of `Ext`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numbers/number_reader.h"

namespace exercitii::verify {

struct RuleRead {
  ReadStatus status = ReadStatus::no_number;
  // The value before the store, scaled and signed; zero when the read fails.
  Ext extended;
  // The single real stored, when the read succeeds.
  Single value;
  // The bytes taken, blanks included.
  std::size_t taken = 0;
};

// Input: bytes, whose end is the end of the input. Output: what reading one real from them does.
RuleRead read_real_by_rule(std::string_view bytes);

}  // namespace exercitii::verify
