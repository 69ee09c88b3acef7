// Writing a real: a single real laid out in the console's real format, with up to six decimals
// in fixed notation or seven in scientific notation, chosen from an estimated decimal exponent.
#pragma once

#include <string>

#include "numbers/reals.h"

namespace exercitii {

// Input: any single real. Output: its text, such as "3.141593", "1e+08" or "-1234.567749".
// A NaN is the invalid operation and an infinity the overflow: neither has a text.
std::string format_real(Single x);

// Writing an integer: the value in decimal, with "-" before a negative value.
std::string format_integer(Int32 v);

}  // namespace exercitii
