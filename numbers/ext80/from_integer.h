// Integers widened to extended: exact, as every integer of up to 64 bits fits the significand.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/ext80/format.h"
#include "numbers/ext80/internals.h"

namespace exercitii::ext80 {

constexpr Extended from_int64(std::int64_t v) {
  if (v == 0) return detail::zero(false);
  const bool sign = v < 0;
  const std::uint64_t magnitude =
      sign ? 0U - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  const int shift = std::countl_zero(magnitude);
  return detail::pack(sign, kBias + 63 - shift, magnitude << shift);
}

constexpr Extended from_uint64(std::uint64_t v) {
  if (v == 0) return detail::zero(false);
  const int shift = std::countl_zero(v);
  return detail::pack(false, kBias + 63 - shift, v << shift);
}

}  // namespace exercitii::ext80
