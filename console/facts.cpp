/*
 * Formats a fact's value from `bits` for a single, from `value` for both integer types.
 */
#include "console/facts.h"

#include "numbers/real_format.h"

namespace exercitii {

std::string text_of(const FactValue& v) {
  if (v.type == NumberType::single) return format_real(Single::from_bits(v.bits));
  return format_integer(Int32(v.value));
}

}  // namespace exercitii
