/*
 * Each function stores the result on trial and catches the fault of an overflow, so that a step
 * tells it before the caller's own store raises it.
 */
#include "exercises/departures.h"

namespace exercitii {

void tell_overflow(Console& con, std::string_view what, Ext result) {
  if (!result.is_finite()) return;
  try {
    static_cast<void>(store(result));
  } catch (const RealFault&) {
    con.step<StepKind::fault_store_overflow>(what, exactly(result));
  }
}

void tell_store(Console& con, std::string_view what, const Exact& math, Ext result) {
  // An `Exact` cannot hold a NaN or an infinity, so these end here without a step.
  if (!result.is_finite()) return;
  // 2^-126, the smallest normal single real.
  const Ext smallest_normal = Ext(Single::from_bits(0x00800000U));
  Single stored;
  try {
    stored = store(result);
  } catch (const RealFault&) {
    con.step<StepKind::fault_store_overflow>(what, exactly(result));
    return;
  }
  const Exact kept(stored);
  if (kept == math) return;
  // Zero is tested first: it too lies below 2^-126 and would pass for a subnormal.
  if (Ext(stored).is_zero()) {
    con.step<StepKind::math_store_zero>(what, math);
  } else if (abs(Ext(stored)) < smallest_normal) {
    con.step<StepKind::math_store_subnormal>(what, math, kept, stored);
  } else {
    con.step<StepKind::math_store_rounded>(what, math, kept, stored);
  }
}

}  // namespace exercitii
