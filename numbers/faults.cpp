/*
 * Maps each arithmetic fault to a fixed string literal, so reading the text of a caught fault
 * neither allocates nor throws.
 */
#include "numbers/faults.h"

#include <string>

namespace exercitii {

std::string real_fault_report(RealFaultKind kind) {
  // The temporary's literal is copied into the string, so report and exception share one wording.
  return RealFault(kind).what();
}

const char* RealFault::what() const noexcept {
  switch (kind_) {
    case RealFaultKind::invalid:
      return "Floating Point: Invalid";
    case RealFaultKind::divide_by_zero:
      return "Floating Point: Divide by Zero";
    case RealFaultKind::overflow:
      return "Floating Point: Overflow";
  }
  // Reached only if the kind holds a value outside the three enumerators.
  return "Floating Point: Exception Raised";
}

const char* IntegerDivideFault::what() const noexcept {
  return "integer divide fault";
}

}  // namespace exercitii
