// Whole numbers of units within one binade of the single reals. From 2^e up to 2^(e+1) the
// positive normal singles are evenly spaced by one unit, u = 2^(e-23), and their bits count the
// units: x + k*u is the single whose bits are those of x plus k, as long as it stays in the
// binade. The series sums that take stretches of passes at once add their steady amounts so
// (exercises/series/steady_passes.h).
#pragma once

#include <cstdint>
#include <optional>

#include "numbers/single.h"
#include "numbers/single_bits.h"

namespace exercitii {

namespace detail {

// 2^23 units from the first single of a binade, 2^e, to the next binade.
inline constexpr std::int64_t kUnitsInABinade = std::int64_t{1} << 23;

// The exponent field of a positive normal single, 1 to 254, which tells its binade; 0 for every
// other single.
constexpr std::uint32_t binade_of(Single x) {
  const SingleBits fields{x.bits()};
  return !fields.sign() && fields.is_normal() ? fields.exponent() : 0;
}

// The units of x above the first single of its binade, 0 to 2^23 - 1: its fraction field.
constexpr std::int64_t units_into_binade(Single x) {
  return SingleBits{x.bits()}.fraction();
}

}  // namespace detail

// x + k*u, for u the unit of x's binade. Nothing unless x is a positive normal single and
// x + k*u lies in its binade, at or above 2^e and below 2^(e+1); k may be negative.
constexpr std::optional<Single> units_above(Single x, std::int64_t k) {
  const std::uint32_t binade = detail::binade_of(x);
  if (binade == 0 || k <= -detail::kUnitsInABinade || k >= detail::kUnitsInABinade) {
    return std::nullopt;
  }
  const std::int64_t units = detail::units_into_binade(x) + k;
  if (units < 0 || units >= detail::kUnitsInABinade) return std::nullopt;
  return Single::from_bits((binade << 23) | static_cast<std::uint32_t>(units));
}

// (2^(e+1) - x) / u, the units from x up to the next binade, 1 to 2^23. Nothing unless x is a
// positive normal single.
constexpr std::optional<std::int32_t> units_to_next_binade(Single x) {
  if (detail::binade_of(x) == 0) return std::nullopt;
  return static_cast<std::int32_t>(detail::kUnitsInABinade - detail::units_into_binade(x));
}

// (y - x) / u, the units of their binade from x up to y, negative for a y below x. Nothing unless
// x and y are positive normal singles of one binade.
constexpr std::optional<std::int32_t> units_between(Single x, Single y) {
  const std::uint32_t binade = detail::binade_of(x);
  if (binade == 0 || detail::binade_of(y) != binade) return std::nullopt;
  return static_cast<std::int32_t>(detail::units_into_binade(y) - detail::units_into_binade(x));
}

}  // namespace exercitii
