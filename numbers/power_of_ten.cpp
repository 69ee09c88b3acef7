#include "numbers/power_of_ten.h"

#include <array>
#include <cstdint>

namespace exercitii::detail {

namespace {

Ext power_of_ten_by_squaring(std::uint32_t count) {
  Ext result = 1;
  Ext base = 10;
  while (count != 0) {
    if (count % 2 == 0) {
      base = base * base;
      count /= 2;
    } else {
      result = base * result;
      count -= 1;
    }
  }
  return result;
}

}  // namespace

Ext inexact_power_of_ten(std::uint32_t count) {
  // The powers up to 10^63, which the writer needs for the smallest singles (down to 10^-45 and
  // below), computed once by the same squaring.
  constexpr std::uint32_t kKept = 64;
  static const std::array<Ext, kKept> kept = [] {
    std::array<Ext, kKept> table;
    for (std::uint32_t k = 0; k < kKept; ++k)
      table[k] = power_of_ten_by_squaring(k);
    return table;
  }();
  if (count < kKept) return kept[count];
  return power_of_ten_by_squaring(count);
}

}  // namespace exercitii::detail
