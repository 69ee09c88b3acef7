// The exact decimal value of a real, for showing how a number is held: every binary real is a
// decimal fraction with finitely many digits, such as the single real nearest to 0.1, which is
// exactly 0.100000001490116119384765625.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/reals.h"

namespace exercitii {

// A decimal number as its digits and the place of its point: the value is 0.d1d2d3... * 10^point,
// the digits without leading or trailing zeros (none at all for zero).
struct DecimalDigits {
  std::string digits;
  std::int64_t point = 0;
  bool negative = false;
};

// Input: a finite value. Output: its exact digits; no rounding happens.
DecimalDigits exact_digits(Ext x);

// The digits of a number written in decimal, such as "-12.50e3", "0.1" or ".5": an optional sign,
// digits with an optional point, an optional exponent. Nothing is rounded, so that two texts of
// the same number give the same digits; a text that is not such a number gives nothing.
bool decimal_digits_of(std::string_view text, DecimalDigits& out);

// The magnitudes of a and b compared: negative, zero or positive as |a| is below, equal to or
// above |b|.
int compare_magnitudes(const DecimalDigits& a, const DecimalDigits& b);

// The value of x written with at most `significant` significant digits, cut (not rounded) and
// followed by "…" when digits were left out: in fixed notation ("0.100000001490116…") from
// 1e-5 to below 1e16, else with the console's exponent ("1.00000004008175…e+40").
std::string exact_decimal(Ext x, int significant);

}  // namespace exercitii
