/*
 * Turns the software format's fault flags into one thrown RealFault.
 */
#include "numbers/reals.h"

#include "numbers/extended_soft.h"

namespace exercitii::software::detail {

// Call only with a flag set: zero would also throw overflow.
void raise(unsigned flags) {
  if ((flags & soft::kInvalid) != 0) throw RealFault(RealFaultKind::invalid);
  if ((flags & soft::kDivideByZero) != 0) throw RealFault(RealFaultKind::divide_by_zero);
  throw RealFault(RealFaultKind::overflow);
}

}  // namespace exercitii::software::detail
