// The real vocabulary: the extended operations and their real faults, comparisons of singles,
// the rounding store, conversions and the square root.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ios>
#include <optional>
#include <ostream>
#include <vector>

#include "numbers/exact_powers_of_ten.h"
#include "numbers/power_of_ten.h"
#include "numbers/reals.h"
#include "session.h"

namespace exercitii {
namespace {

RealFaultKind fault_of(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const RealFault& fault) {
    return fault.kind();
  }
  ADD_FAILURE() << "no real fault";
  return RealFaultKind::invalid;
}

const Ext kNaN = Ext::quiet_nan();
// 10^30 and 10^-30, near enough for the faults they show.
const Ext kHuge = Ext(1000000000) * 1000000000 * 1000000000 * 1000;
const Ext kTiny = Ext(1) / kHuge;
// 2^63, exact.
const Ext kTwo63 = Ext::from_bits(0x403E, 0x8000000000000000U);

TEST(RealFaults, DivisionComparisonAndStore) {
  const Single zero;
  EXPECT_EQ(fault_of([&] { (void)(Ext(1) / zero); }), RealFaultKind::divide_by_zero);
  EXPECT_EQ(fault_of([&] { (void)(Ext(-1) / Single::from_float(-0.0F)); }),
            RealFaultKind::divide_by_zero);
  EXPECT_EQ(fault_of([&] { (void)(Ext(0) / zero); }), RealFaultKind::invalid);
  EXPECT_EQ(fault_of([&] { (void)store(kHuge * kHuge); }), RealFaultKind::overflow);
  EXPECT_EQ(fault_of([&] { (void)(kNaN == Ext(0)); }), RealFaultKind::invalid);
  EXPECT_EQ(fault_of([&] { (void)(Ext(1) < kNaN); }), RealFaultKind::invalid);
  EXPECT_EQ(fault_of([&] { (void)to_int32(kNaN); }), RealFaultKind::invalid);
  EXPECT_EQ(fault_of([&] { (void)to_int16(Ext(10) * 1000000000 * 1000000000); }),
            RealFaultKind::invalid);
}

TEST(RealFaults, NaNPassesThroughArithmeticAndStore) {
  const Ext sum = kNaN + Ext(1);
  EXPECT_TRUE((sum / Ext(0)).is_nan());
  EXPECT_TRUE(Ext(store(sum)).is_nan());
}

// The constructors and the named values of `Ext` are constant expressions in either
// implementation, with the encodings of the values they name: checked as the suite compiles.
namespace constant_expressions {
constexpr Ext kThree = Ext(Single(3));
static_assert(kThree.sign_exponent() == 0x4000 && kThree.significand() == 0xC000000000000000U);
constexpr Ext kMinusFive = Ext(Int16(-5));
static_assert(kMinusFive.sign_exponent() == 0xC001 && kMinusFive.sign_bit());
static_assert(Ext(Int32(1)).sign_exponent() == 0x3FFF && Ext(0).is_zero());
static_assert(Ext::from_whole(UINT64_MAX).significand() == UINT64_MAX);
static_assert(Ext::from_double(0.5).sign_exponent() == 0x3FFE);
static_assert(Ext::from_bits(0x7FFF, 0x8000000000000000U).is_finite() == false);
static_assert(Ext::quiet_nan().is_nan() && Ext::quiet_nan().significand() == 0xC000000000000000U);
}  // namespace constant_expressions

// Two single reals compared from their bits give what their widened values give, over the
// values whose order the bits do not show at once: both zeros, the subnormals, the infinities,
// and a NaN on either side, which is the invalid operation.
TEST(SingleComparisons, AgreeWithTheWidenedValues) {
  const std::uint32_t values[] = {0x00000000U, 0x80000000U, 0x00000001U, 0x80000001U, 0x007FFFFFU,
                                  0x00800000U, 0x3F800000U, 0xBF800000U, 0x3F800001U, 0x4B800000U,
                                  0x7F7FFFFFU, 0xFF7FFFFFU, 0x7F800000U, 0xFF800000U};
  for (const std::uint32_t xb : values) {
    for (const std::uint32_t yb : values) {
      const Single x = Single::from_bits(xb);
      const Single y = Single::from_bits(yb);
      const Ext wx = x;
      const Ext wy = y;
      EXPECT_EQ(x == y, wx == wy) << std::hex << xb << " == " << yb;
      EXPECT_EQ(x != y, wx != wy) << std::hex << xb << " != " << yb;
      EXPECT_EQ(x < y, wx < wy) << std::hex << xb << " < " << yb;
      EXPECT_EQ(x <= y, wx <= wy) << std::hex << xb << " <= " << yb;
      EXPECT_EQ(x > y, wx > wy) << std::hex << xb << " > " << yb;
      EXPECT_EQ(x >= y, wx >= wy) << std::hex << xb << " >= " << yb;
    }
  }
  const Single nan = store(Ext::quiet_nan());
  const Single one = Single(1);
  const auto invalid = [](const std::function<bool()>& compare) {
    try {
      compare();
    } catch (const RealFault& f) {
      return f.kind() == RealFaultKind::invalid;
    }
    return false;
  };
  EXPECT_TRUE(invalid([&] { return nan == one; }));
  EXPECT_TRUE(invalid([&] { return one != nan; }));
  EXPECT_TRUE(invalid([&] { return nan < one; }));
  EXPECT_TRUE(invalid([&] { return one <= nan; }));
  EXPECT_TRUE(invalid([&] { return nan > nan; }));
  EXPECT_TRUE(invalid([&] { return one >= nan; }));
}

// Two singles are identical when their storage is: the zeros differ, though they compare equal,
// and a NaN is identical to itself without the fault that comparing it is.
TEST(SingleComparisons, IdenticalIsTheStorageNotTheValue) {
  const Single zero;
  const Single minus_zero = Single::from_bits(0x80000000U);
  const Single nan = store(Ext::quiet_nan());
  EXPECT_TRUE(zero == minus_zero);
  EXPECT_FALSE(identical(zero, minus_zero));
  EXPECT_TRUE(identical(nan, nan));
  EXPECT_TRUE(identical(Single(3), store(Ext(1) + 2)));
  EXPECT_FALSE(identical(Single(3), Single::from_bits(Single(3).bits() + 1)));
}

// What an operation of `Ext` gave: its encoding, or the fault it threw.
struct Outcome {
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;
  int fault = -1;  // the RealFaultKind thrown, or -1 for none
  friend bool operator==(const Outcome&, const Outcome&) = default;
};
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << std::hex << o.sign_exponent << ":" << o.significand << " fault " << std::dec
            << o.fault;
}
template <class F>
Outcome outcome_of(F&& operation) {
  Outcome o;
  try {
    const Ext r = operation();
    o.sign_exponent = r.sign_exponent();
    o.significand = r.significand();
  } catch (const RealFault& fault) {
    o.fault = static_cast<int>(fault.kind());
  }
  return o;
}

// Singles of every exponent field, zeros, subnormals, the infinities and NaNs included, with a
// few fractions each: the first and last bits, alternate bits and none.
std::vector<std::uint32_t> singles_of_every_exponent() {
  std::vector<std::uint32_t> values;
  for (std::uint32_t exponent = 0; exponent <= 0xFF; ++exponent) {
    for (const std::uint32_t fraction : {0x000000U, 0x000001U, 0x400000U, 0x7FFFFFU, 0x2AAAAAU}) {
      values.push_back((exponent << 23) | fraction);
    }
  }
  return values;
}

// The sum, the difference and the product of two singles, and the sum and the difference of a
// single and a whole number, are those of their widened values, bit for bit and fault for fault:
// for every pair of exponents (so every distance between them, on either side of the 39 places
// that the sum of two singles holds exactly, and products from the smallest to the largest) and
// for both signs of each, cancellation to zero and the NaNs, infinities and zeros included.
TEST(SingleSums, AgreeWithTheWidenedValues) {
  const std::vector<std::uint32_t> values = singles_of_every_exponent();
  for (const std::uint32_t xb : values) {
    for (const std::uint32_t yb : values) {
      for (const std::uint32_t signs : {0U, 1U, 2U, 3U}) {
        const Single x = Single::from_bits(xb | ((signs & 1U) << 31));
        const Single y = Single::from_bits(yb | ((signs >> 1) << 31));
        const Ext wx = x;
        const Ext wy = y;
        ASSERT_EQ(outcome_of([&] { return x + y; }), outcome_of([&] { return wx + wy; }))
            << std::hex << x.bits() << " + " << y.bits();
        ASSERT_EQ(outcome_of([&] { return x - y; }), outcome_of([&] { return wx - wy; }))
            << std::hex << x.bits() << " - " << y.bits();
        ASSERT_EQ(outcome_of([&] { return x * y; }), outcome_of([&] { return wx * wy; }))
            << std::hex << x.bits() << " * " << y.bits();
      }
    }
  }
  const int wholes[] = {0,         1,        -1,        2,         16777215,  16777216,
                        -16777216, 16777217, -16777217, 123456789, INT32_MAX, INT32_MIN};
  for (const std::uint32_t xb : values) {
    for (const int y : wholes) {
      const Single x = Single::from_bits(xb ^ (static_cast<std::uint32_t>(y & 1) << 31));
      ASSERT_EQ(outcome_of([&] { return x + y; }), outcome_of([&] { return Ext(x) + Ext(y); }))
          << std::hex << x.bits() << " + " << std::dec << y;
      ASSERT_EQ(outcome_of([&] { return x - y; }), outcome_of([&] { return Ext(x) - Ext(y); }))
          << std::hex << x.bits() << " - " << std::dec << y;
    }
  }
}

// A single real compared with a whole number gives what their widened values give, a NaN the
// invalid operation, for singles of every exponent and both signs against whole numbers within
// the single reals' exact range and beyond it.
TEST(SingleComparisons, WithAWholeNumberAgreeWithTheWidenedValues) {
  const auto truth = [](auto&& compare) {
    try {
      return compare() ? 1 : 0;
    } catch (const RealFault& fault) {
      return 2 + static_cast<int>(fault.kind());
    }
  };
  const int wholes[] = {0, 1, -1, 2, 16777216, -16777216, 16777217, INT32_MAX, INT32_MIN};
  for (const std::uint32_t bits : singles_of_every_exponent()) {
    for (const std::uint32_t sign : {0U, 0x80000000U}) {
      const Single x = Single::from_bits(bits | sign);
      const Ext wx = x;
      for (const int y : wholes) {
        const Ext wy = y;
        ASSERT_EQ(truth([&] { return x == y; }), truth([&] { return wx == wy; })) << x.bits();
        ASSERT_EQ(truth([&] { return x != y; }), truth([&] { return wx != wy; })) << x.bits();
        ASSERT_EQ(truth([&] { return x < y; }), truth([&] { return wx < wy; })) << x.bits();
        ASSERT_EQ(truth([&] { return x <= y; }), truth([&] { return wx <= wy; })) << x.bits();
        ASSERT_EQ(truth([&] { return x > y; }), truth([&] { return wx > wy; })) << x.bits();
        ASSERT_EQ(truth([&] { return x >= y; }), truth([&] { return wx >= wy; })) << x.bits();
      }
    }
  }
}

// Both zeros, the smallest and the largest subnormal, a pseudo-denormal, the smallest normal and
// the largest finite value, both infinities, a quiet and a signaling NaN.
std::vector<Ext> extended_edges() {
  return {Ext(0),
          -Ext(0),
          Ext::from_bits(0x0000, 0x0000000000000001U),
          Ext::from_bits(0x8000, 0x7FFFFFFFFFFFFFFFU),
          Ext::from_bits(0x0000, 0x8000000000000001U),
          Ext::from_bits(0x0001, 0x8000000000000000U),
          Ext::from_bits(0x7FFE, 0xFFFFFFFFFFFFFFFFU),
          Ext::from_bits(0x7FFF, 0x8000000000000000U),
          Ext::from_bits(0xFFFF, 0x8000000000000000U),
          Ext::quiet_nan(),
          Ext::from_bits(0x7FFF, 0xA000000000000000U)};
}

// The division by an exact power of ten is the division by that power, bit for bit and fault for
// fault, for every power from 10 to 10^27 and dividends of every exponent field: quotients that
// round either way, that become subnormal or zero, and a zero, a subnormal, a pseudo-denormal,
// the infinities and the NaNs as dividends.
TEST(ExactPowersOfTen, DivisionAgreesWithTheQuotient) {
  std::vector<Ext> dividends = extended_edges();
  std::uint64_t state = 0x9E3779B97F4A7C15U;
  for (std::uint32_t exponent = 1; exponent < 0x7FFF; exponent += 7) {
    for (int i = 0; i < 4; ++i) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      const std::uint64_t significand = 0x8000000000000000U | state;
      const auto sign = static_cast<std::uint16_t>((i & 1) << 15);
      dividends.push_back(Ext::from_bits(static_cast<std::uint16_t>(sign | exponent), significand));
    }
  }
  for (std::uint64_t whole = 1; whole < (std::uint64_t{1} << 50); whole = whole * 3 + 1) {
    dividends.push_back(Ext::from_whole(whole));
  }
  for (int exponent = 1; exponent <= kLargestExactPowerOfTen; ++exponent) {
    const ExactPowerOfTen k = ExactPowerOfTen::of(exponent).value();
    const Ext power = detail::power_of_ten(static_cast<std::uint32_t>(exponent));
    for (const Ext v : dividends) {
      ASSERT_EQ(outcome_of([&] { return divide_by_exact_power_of_ten(v, k); }),
                outcome_of([&] { return v / power; }))
          << std::hex << v.sign_exponent() << ":" << v.significand() << " / 10^" << std::dec
          << exponent;
    }
  }
}

// Only the exponents of the exact powers make a divisor: 10^0, 10^28 and beyond, and negative
// exponents do not, so no exponent reads outside the tables of powers.
TEST(ExactPowersOfTen, OnlyTheExponentsOneToTwentySevenMakeADivisor) {
  for (const std::int64_t k :
       {std::int64_t{1}, std::int64_t{2}, std::int64_t{26}, std::int64_t{27}})
    EXPECT_EQ(ExactPowerOfTen::of(k).value().exponent(), k);
  for (const std::int64_t k : {std::int64_t{0}, std::int64_t{28}, std::int64_t{-1},
                               std::int64_t{-27}, std::int64_t{4294967297}, INT64_MIN, INT64_MAX})
    EXPECT_FALSE(ExactPowerOfTen::of(k).has_value()) << k;
  static_assert(ExactPowerOfTen(1).exponent() == 1 && ExactPowerOfTen(27).exponent() == 27);
}

// The binary exponent of every finite nonzero value, subnormals and a pseudo-denormal included,
// and none for a zero, an infinity or a NaN, in either implementation.
TEST(BinaryExponent, OfEveryFiniteNonzeroValueAndOfNothingElse) {
  struct Case {
    Ext value;
    std::optional<std::int32_t> exponent;
  };
  const Case cases[] = {
      {Ext(1), 0},
      {Ext(-3), 1},
      {Ext(Single::from_bits(0x3F7FFFFFU)), -1},  // just below 1
      {Ext::from_bits(0x7FFE, 0xFFFFFFFFFFFFFFFFU), 16383},
      {Ext::from_bits(0x0001, 0x8000000000000000U), -16382},
      {Ext::from_bits(0x0000, 0x0000000000000001U), -16445},  // the smallest subnormal
      {Ext::from_bits(0x8000, 0x4000000000000000U), -16383},
      {Ext::from_bits(0x0000, 0x8000000000000000U), -16382},  // a pseudo-denormal
      {Ext(0), std::nullopt},
      {-Ext(0), std::nullopt},
      {Ext::from_bits(0x7FFF, 0x8000000000000000U), std::nullopt},
      {Ext::from_bits(0xFFFF, 0x8000000000000000U), std::nullopt},
      {Ext::quiet_nan(), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(binary_exponent(c.value), c.exponent)
        << std::hex << c.value.sign_exponent() << ":" << c.value.significand();
  }
}

// A division by a whole number is the division by its widened value, bit for bit and fault for
// fault, the division by 0 included, for dividends of every kind: the edges of the format, and
// singles of every exponent widened.
TEST(DivisionByAWholeNumber, AgreesWithTheWidenedDivisor) {
  std::vector<Ext> dividends = extended_edges();
  for (const std::uint32_t bits : singles_of_every_exponent()) {
    dividends.push_back(Single::from_bits(bits));
    dividends.push_back(Single::from_bits(bits | 0x80000000U));
  }
  const int divisors[] = {0, 1, -1, 2, -2, 3, 10, 16777217, INT32_MAX, INT32_MIN};
  for (const Ext v : dividends) {
    for (const int n : divisors) {
      ASSERT_EQ(outcome_of([&] { return v / n; }), outcome_of([&] { return v / Ext(n); }))
          << std::hex << v.sign_exponent() << ":" << v.significand() << " / " << std::dec << n;
    }
  }
}

TEST(RoundingStore, NearestEvenAndSilentUnderflow) {
  EXPECT_EQ(store(kTiny * kTiny).bits(), 0U);
  EXPECT_EQ(store(Ext(16777216) + Ext(1)).value(), 16777216.0F) << "the tie goes to even";
  EXPECT_EQ(store(Ext(16777216) + Ext(3)).value(), 16777220.0F);
  EXPECT_EQ(store(Ext(1) / Ext(3)).value(), 1.0F / 3.0F);
  EXPECT_EQ(store(Ext(Single::largest())).value(), FLT_MAX);
  // Just below the midpoint between the largest single and 2^128 still rounds down.
  EXPECT_EQ(store(Ext::from_bits(0x407E, 0xFFFFFF7FFFFFFFFFU)).value(), FLT_MAX);
  EXPECT_EQ(fault_of([&] { (void)store(Ext::from_bits(0x407E, 0xFFFFFF8000000000U)); }),
            RealFaultKind::overflow);
  // The same on the negative side; an infinity is stored as it is, with no fault.
  EXPECT_EQ(store(Ext::from_bits(0xC07E, 0xFFFFFF7FFFFFFFFFU)).value(), -FLT_MAX);
  EXPECT_EQ(fault_of([&] { (void)store(Ext::from_bits(0xC07E, 0xFFFFFF8000000000U)); }),
            RealFaultKind::overflow);
  EXPECT_EQ(store(Ext::from_bits(0x7FFF, 0x8000000000000000U)).bits(), 0x7F800000U);
  EXPECT_EQ(store(Ext::from_bits(0xFFFF, 0x8000000000000000U)).bits(), 0xFF800000U);
}

TEST(ConvertToInteger, TruncatesTowardZeroAndKeepsLowBits) {
  EXPECT_EQ(to_int16(Ext(29) / 10), Int16(2));
  EXPECT_EQ(to_int16(Ext(-29) / 10), Int16(-2));
  EXPECT_EQ(to_int16(Ext(65537)), Int16(1));
  EXPECT_EQ(to_int32(Ext(65536) * 65536 - Ext(1) / 2), Int32(-1));
  EXPECT_EQ(to_int32(-kTwo63), Int32(0));
  EXPECT_EQ(fault_of([&] { (void)to_int32(kTwo63); }), RealFaultKind::invalid);
}

class SquareRoot : public ::testing::Test {
 protected:
  testing::StringInput in{""};
  testing::StringOutput out;
  testing::RecordingBox box;
  Console con{in, out, box};
};

TEST_F(SquareRoot, ExtendedResultOfDoubleArgument) {
  EXPECT_EQ(con.sqrt(Ext(25)), Ext(5));
  // The extended root of 2: 1.6a09e667f3bcc908b2fb... in hexadecimal, cut after 64 bits.
  EXPECT_EQ(con.sqrt(Ext(2)).significand(), 0xB504F333F9DE6484U);
  EXPECT_TRUE(box.reports.empty());
}

TEST_F(SquareRoot, NegativeZeroComesBackUnchanged) {
  const Ext r = con.sqrt(-Ext(0));
  EXPECT_TRUE(r.is_zero());
  EXPECT_TRUE(r.sign_bit());
  EXPECT_TRUE(box.reports.empty());
}

TEST_F(SquareRoot, NegativeArgumentReportsDomainErrorAndGivesNaN) {
  con.write("x=");
  const Ext r = con.sqrt(Ext(-4));
  ASSERT_EQ(box.reports.size(), 1U);
  EXPECT_EQ(box.reports[0], "sqrt: DOMAIN error\n");
  EXPECT_EQ(out.text, "x=") << "what was written is shown before the report";
  EXPECT_TRUE(r.is_nan());
  const Single stored = store(r);
  EXPECT_EQ(fault_of([&] { con.write(stored); }), RealFaultKind::invalid);
}

}  // namespace
}  // namespace exercitii
