/*
 * Turns an operation's nonzero fault flags into a thrown `RealFault`, out of line from the inlined
 * `check`.
 */
#include "numbers/ext_software.h"

namespace exercitii::software::detail {

void raise(unsigned flags) {
  if ((flags & ext80::kInvalid) != 0) throw RealFault(RealFaultKind::invalid);
  if ((flags & ext80::kDivideByZero) != 0) throw RealFault(RealFaultKind::divide_by_zero);
  // No test is left: even zero flags would throw the overflow, so callers test first.
  throw RealFault(RealFaultKind::overflow);
}

}  // namespace exercitii::software::detail
