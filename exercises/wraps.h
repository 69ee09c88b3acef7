// The step that tells a whole-number result that wrapped around: the exact result, which a wider
// integer holds, left the range of the 16-bit or 32-bit type, and only its low bits were kept.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace exercitii {

inline std::int64_t wide(Int32 v) {
  return v.value();
}

// Announces that `what`, whose exact value is `exact`, was kept as `kept`, when it wrapped.
inline void tell_wrap(Console& con, std::string_view what, std::int64_t exact, Int32 kept) {
  if (exact > INT32_MAX) {
    con.step<StepKind::wrap32_up>(what, kept);
  } else if (exact < INT32_MIN) {
    con.step<StepKind::wrap32_down>(what, kept);
  }
}

inline void tell_wrap(Console& con, std::string_view what, std::int64_t exact, Int16 kept) {
  if (exact > INT16_MAX) {
    con.step<StepKind::wrap16_up>(what, kept);
  } else if (exact < INT16_MIN) {
    con.step<StepKind::wrap16_down>(what, kept);
  }
}

}  // namespace exercitii
