#include "numbers/number_reader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "numbers/real_format.h"

namespace exercitii::detail {

long double scale_by_power_of_ten(long double v, std::int64_t e) {
  // Exponents at the edge of the extended range are brought in by 10^2466 first, so that
  // subnormal extended values can still come out of the division below.
  constexpr std::int64_t kLowest = -4931;
  constexpr std::int64_t kHighest = 4932;
  constexpr std::int32_t kFirstStep = 2466;
  if (e <= kLowest) {
    v = v / power_of_ten(kFirstStep);
    e += kFirstStep;
  }
  if (e < kLowest) return 0.0L;
  if (e > kHighest) return static_cast<long double>(DBL_MAX);
  if (e == 0) return v;
  const long double p = power_of_ten(static_cast<std::int32_t>(e < 0 ? -e : e));
  if (e < 0) return v / p;
  const long double product = v * p;
  if (v > 1.0L && std::isinf(product)) return static_cast<long double>(DBL_MAX);
  return product;
}

Single clamp_to_single(long double v) {
  constexpr auto kLargest = static_cast<long double>(FLT_MAX);
  if (v < -kLargest) return Single::from_float(-FLT_MAX);
  if (v > kLargest) return Single::from_float(FLT_MAX);
  return Single::from_float(static_cast<float>(v));
}

}  // namespace exercitii::detail
