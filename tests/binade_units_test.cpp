// Whole numbers of units within one binade of the singles: the single k units above another, the
// units from one to the next binade and the units between two, each nothing outside the positive
// normal singles of one binade.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "numbers/binade_units.h"

namespace exercitii {
namespace {

constexpr std::uint32_t kOne = 0x3F800000U;             // 1, the first single of its binade
constexpr std::uint32_t kBelowTwo = 0x3FFFFFFFU;        // 2 - 2^-23, the last
constexpr std::uint32_t kTwo = 0x40000000U;             // 2, the next binade
constexpr std::uint32_t kSmallestNormal = 0x00800000U;  // 2^-126
constexpr std::uint32_t kLargest = 0x7F7FFFFFU;         // (2 - 2^-23) * 2^127
constexpr std::uint32_t kNone = 0xFFFFFFFFU;            // stands for nothing in the tables

struct Above {
  std::uint32_t x;
  std::int64_t k;
  std::uint32_t expected;
};

TEST(BinadeUnits, UnitsAboveStayInTheBinade) {
  const Above cases[] = {
      {kOne, 0, kOne},
      {kOne, 1, kOne + 1},
      {kOne, (1 << 23) - 1, kBelowTwo},
      {kOne, 1 << 23, kNone},  // 2 is in the next binade
      {kOne, -1, kNone},       // 1 - 2^-24 is in the one below
      {kBelowTwo, -((1 << 23) - 1), kOne},
      {kBelowTwo, 1, kNone},
      {0x3FC00000U, 5, 0x3FC00005U},  // 1.5, five units up
      {0x3FC00000U, -5, 0x3FBFFFFBU},
      {kSmallestNormal, 7, kSmallestNormal + 7},
      {kSmallestNormal, -1, kNone},  // the subnormals have no binade
      {kLargest, 0, kLargest},
      {kLargest, 1, kNone},  // the infinity
      {kOne, INT64_MAX, kNone},
      {kOne, INT64_MIN, kNone},
      {kOne, std::int64_t{1} << 40, kNone},
      // No binade: zeros, a subnormal, a negative value, the infinity and a NaN.
      {0x00000000U, 1, kNone},
      {0x80000000U, 1, kNone},
      {0x00000001U, 1, kNone},
      {0xBF800000U, 1, kNone},
      {0x7F800000U, 0, kNone},
      {0x7FC00000U, 0, kNone},
  };
  for (const Above& c : cases) {
    const std::optional<Single> above = units_above(Single::from_bits(c.x), c.k);
    EXPECT_EQ(above ? above->bits() : kNone, c.expected) << std::hex << c.x << " + " << c.k;
  }
}

struct Between {
  std::uint32_t x;
  std::uint32_t y;
  std::int64_t expected;  // or kNone
};

TEST(BinadeUnits, UnitsBetweenTwoSinglesOfOneBinade) {
  const Between cases[] = {
      {kOne, kOne, 0},
      {kOne, kOne + 1, 1},
      {kOne + 1, kOne, -1},
      {kOne, kBelowTwo, (1 << 23) - 1},
      {kBelowTwo, kOne, -((1 << 23) - 1)},
      {kOne, kTwo, kNone},
      {kTwo, kBelowTwo, kNone},
      {kLargest, kLargest - 3, -3},
      {kSmallestNormal, kSmallestNormal + 2, 2},
      {0x00000001U, 0x00000002U, kNone},  // subnormals
      {0xBF800000U, 0xBF800001U, kNone},  // negative
      {kOne, 0xBF800000U, kNone},
      {0x7F800000U, 0x7F800000U, kNone},
      {0x7FC00000U, 0x7FC00001U, kNone},
  };
  for (const Between& c : cases) {
    const std::optional<std::int32_t> units =
        units_between(Single::from_bits(c.x), Single::from_bits(c.y));
    EXPECT_EQ(units ? *units : std::int64_t{kNone}, c.expected) << std::hex << c.x << " to " << c.y;
  }
}

TEST(BinadeUnits, UnitsToTheNextBinade) {
  const Between cases[] = {
      {kOne, 0, 1 << 23},      {kOne + 1, 0, (1 << 23) - 1},
      {kBelowTwo, 0, 1},       {kSmallestNormal, 0, 1 << 23},
      {kLargest, 0, 1},  // the next binade would be 2^128
      {0x00000000U, 0, kNone}, {0x007FFFFFU, 0, kNone},
      {0xBF800000U, 0, kNone}, {0x7F800000U, 0, kNone},
      {0x7FC00000U, 0, kNone},
  };
  for (const Between& c : cases) {
    const std::optional<std::int32_t> units = units_to_next_binade(Single::from_bits(c.x));
    EXPECT_EQ(units ? *units : std::int64_t{kNone}, c.expected) << std::hex << c.x;
  }
}

// In every binade, the units between a single and the one k units above it are k, and k units
// above it lie in the binade exactly while k is below the units to the next binade.
TEST(BinadeUnits, UnitsBetweenUndoUnitsAbove) {
  for (std::uint32_t exponent = 1; exponent <= 254; ++exponent) {
    for (const std::uint32_t fraction : {0x000000U, 0x000001U, 0x400000U, 0x7FFFFEU, 0x7FFFFFU}) {
      const Single x = Single::from_bits((exponent << 23) | fraction);
      for (const std::int64_t k : {-0x400000, -3, -1, 0, 1, 2, 0x3FFFFF}) {
        const std::optional<Single> y = units_above(x, k);
        const std::int64_t units = std::int64_t{fraction} + k;
        ASSERT_EQ(y.has_value(), units >= 0 && units < (1 << 23)) << exponent << " " << k;
        if (k >= 0) {
          EXPECT_EQ(y.has_value(), k < units_to_next_binade(x).value());
        }
        if (y) {
          EXPECT_EQ(units_between(x, *y), k);
        }
      }
    }
  }
}

}  // namespace
}  // namespace exercitii
