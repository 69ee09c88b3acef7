// The steps that tell where the program departs from mathematics: a whole number that wrapped
// around, a real that a store rounded or made 0, and the operation that raised a fault, named with
// its operands. Each is told only while an observer follows the run (Console::explain); the exact
// values they compute feed no answer.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "exact/exact.h"

namespace exercitii {

inline std::int64_t wide(Int16 v) {
  return v.value();
}
inline std::int64_t wide(Int32 v) {
  return v.value();
}

// A whole-number result for a step: its exact value where it left the range of its type, `kept`
// otherwise, so that a step never shows an equality that holds only after the wrap.
template <class Whole>
StepValue exact_or_kept(std::int64_t exact, Whole kept) {
  if (exact != wide(kept)) return StepValue(exact);
  return StepValue(kept);
}

// The step of a result `what`, whose exact value is `exact`, kept as `kept`, when it wrapped.
inline void tell_wrap(Console& con, std::string_view what, std::int64_t exact, Int32 kept) {
  if (exact != wide(kept)) con.step<StepKind::math_wrap32>(exact, what, kept);
}
inline void tell_wrap(Console& con, std::string_view what, std::int64_t exact, Int16 kept) {
  if (exact != wide(kept)) con.step<StepKind::math_wrap16>(exact, what, kept);
}

// Before the whole-number division `what` = x : y, the step of the fault that it raises, if any:
// a divisor of 0, or in 16 bits -32768 : (-1), whose quotient does not fit. In 32 bits that
// quotient wraps instead, to -2147483648, which `tell_wrap` tells.
inline void tell_division(Console& con, std::string_view what, Int16 x, Int16 y) {
  if (y == 0) {
    con.step<StepKind::fault_integer_by_zero>(what, x, factor(y));
  } else if (x == Int16(INT16_MIN) && y == Int16(-1)) {
    con.step<StepKind::fault_integer_too_large>(what, x, factor(y));
  }
}
inline void tell_division(Console& con, std::string_view what, Int32 x, Int32 y) {
  if (y == 0) con.step<StepKind::fault_integer_by_zero>(what, x, factor(y));
}

// Before the real division `what` = x / y, the step of the fault that it raises, if any.
inline void tell_real_division(Console& con, std::string_view what, Ext x, Ext y) {
  if (!y.is_zero() || x.is_nan()) return;
  if (x.is_zero()) {
    con.step<StepKind::fault_real_zero_by_zero>(what);
  } else {
    con.step<StepKind::fault_real_by_zero>(what, factor(exactly(x)));
  }
}

// Before `result` is stored as the value of `what`, whose value in mathematics is `math`: the
// step of the overflow that the store raises, or of what the store keeps where it is not `math`:
// 0, a subnormal with fewer digits, or the nearest single real.
void tell_store(Console& con, std::string_view what, const Exact& math, Ext result);

// Before `result` is stored as the value of `what`: the step of the overflow that the store
// raises, if it does.
void tell_overflow(Console& con, std::string_view what, Ext result);

}  // namespace exercitii
