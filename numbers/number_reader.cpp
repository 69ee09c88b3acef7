#include "numbers/number_reader.h"

#include <cfloat>
#include <cstdint>
#include <optional>

#include "numbers/real_format.h"

namespace exercitii::detail {

Ext scale_by_power_of_ten(Ext v, std::int64_t e) {
  // Exponents at the edge of the extended range are brought in by 10^2466 first, so that
  // subnormal extended values can still come out of the division below. 2466 = 4932 / 2, half
  // the largest decimal exponent of the extended range: 10^2466, and the 10^-e left for every e
  // from -7397 (= -4931 - 2466) to -4931, lie within the range.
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
  const Ext p = power_of_ten(static_cast<std::int32_t>(e < 0 ? -e : e));
  if (e < 0) return v / p;
  // P is at most 10^4932, within the range, so only a v above 1 can take the product out of it.
  const std::optional<Ext> product = finite_product(v, p);
  return product ? *product : largest_double;
}

bool Mantissa::add_rounded_digit(int c) {
  if (exact_) {
    v_ = Ext::from_whole(whole_);
    exact_ = false;
  }
  return detail::add_digit(v_, c);
}

Single clamp_to_single(Ext v) {
  // One comparison of the magnitude for both ends of the range.
  constexpr Ext largest = Single::largest();
  if (abs(v) > largest) return v.sign_bit() ? Single::from_float(-FLT_MAX) : Single::largest();
  return store(v);
}

}  // namespace exercitii::detail
