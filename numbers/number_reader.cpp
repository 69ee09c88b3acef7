#include "numbers/number_reader.h"

#include <cfloat>
#include <cstdint>
#include <optional>

#include "numbers/power_of_ten.h"

namespace exercitii::detail {

Ext scale_by_any_power_of_ten(Ext v, std::int64_t e) {
  // Exponents at the edge of the extended range are brought in by 10^2466 first, so that
  // subnormal extended values can still come out of the division below. 2466 = 4932 / 2, half
  // the largest decimal exponent of the extended range: 10^2466, and the 10^-e left for every e
  // from -7397 (= -4931 - 2466) to -4931, lie within the range.
  // 4932 and 4931 come from 16384 * log10(2) = 4932.07, the extended range in decimal: 10^4932
  // is the largest power of ten within it (its largest value is about 1.19e4932), and 10^-4931
  // the smallest normal one (its smallest normal value is about 3.36e-4932).
  constexpr std::int64_t kLowest = -4931;
  constexpr std::int64_t kHighest = 4932;
  constexpr std::int32_t kFirstStep = 2466;
  constexpr Ext largest_double = Ext::from_double(DBL_MAX);
  if (e <= kLowest) {
    v = v / power_of_ten(kFirstStep);
    e += kFirstStep;
  }
  if (e < kLowest) return 0;
  if (e > kHighest) return largest_double;
  if (e == 0) return v;
  const Ext p = power_of_ten(static_cast<std::uint32_t>(e < 0 ? -e : e));
  if (e < 0) return v / p;
  // P is at most 10^4932, within the range, so only a v above 1 can take the product out of it.
  const std::optional<Ext> product = finite_product(v, p);
  return product ? *product : largest_double;
}

bool add_rounded_digit(Ext& v, int c) {
  const std::optional<Ext> tens = finite_product(v, 10);
  if (!tens) return false;
  const std::optional<Ext> next = finite_sum(*tens, c - '0');
  if (!next) return false;
  v = *next;
  return true;
}

}  // namespace exercitii::detail
