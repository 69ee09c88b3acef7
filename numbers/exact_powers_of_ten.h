// The powers of ten that the 80-bit extended format holds exactly, 10^0 to 10^27, made once for
// both implementations of `Ext`: each builds its own table of them from these encodings
// (ext_x87.h, ext80/divide.h), and so does power_of_ten.h. And `ExactPowerOfTen`, the exponent of
// such a power as a divisor, which only the exponents 1 to 27 make.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "numbers/ext80/format.h"

namespace exercitii {

// 10^27 = 5^27 * 2^27 is the largest power of ten that extended precision holds exactly: 5^27
// (about 7.45e18) fits in the 64-bit significand, 5^28 does not.
inline constexpr std::int32_t kLargestExactPowerOfTen = 27;

// 10^k for k from 0 to 27, indexed by k: 10^k = 5^k * 2^k, so the significand is 5^k moved under
// the top bit, and the exponent is that of its top bit plus k.
inline constexpr std::array<ext80::Extended, kLargestExactPowerOfTen + 1> kExactPowersOfTen = [] {
  std::array<ext80::Extended, kLargestExactPowerOfTen + 1> table{};
  std::uint64_t five = 1;  // 5^k
  for (std::size_t k = 0; k < table.size(); ++k) {
    const int top_bit = 63 - std::countl_zero(five);
    table[k] = {static_cast<std::uint16_t>(ext80::kBias + top_bit + static_cast<int>(k)),
                five << (63 - top_bit)};
    if (k + 1 < table.size()) five *= 5;
  }
  return table;
}();

// The exponent k of a divisor 10^k that extended precision holds exactly, from 1 to 27; no other
// value can be made. `of(k)` checks k as the program runs, and the constructor checks a constant
// as the program is compiled: `ExactPowerOfTen(1)` is the divisor 10.
class ExactPowerOfTen {
 public:
  consteval explicit ExactPowerOfTen(int k) : k_(k) {
    if (k < 1 || k > kLargestExactPowerOfTen) throw "an exact power of ten is 10^1 to 10^27";
  }
  static constexpr std::optional<ExactPowerOfTen> of(std::int64_t k) {
    if (k < 1 || k > kLargestExactPowerOfTen) return std::nullopt;
    return ExactPowerOfTen(static_cast<int>(k), Checked{});
  }

  constexpr int exponent() const { return k_; }
  // 10^k itself.
  constexpr ext80::Extended encoding() const {
    return kExactPowersOfTen[static_cast<std::size_t>(k_)];
  }

 private:
  struct Checked {};
  constexpr ExactPowerOfTen(int k, Checked) : k_(k) {}
  int k_;
};

}  // namespace exercitii
