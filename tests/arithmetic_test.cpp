// The number vocabulary: integer wrap-around and the integer divide fault, the extended
// operations and their real faults, the rounding store, conversions and the square root.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "numbers/reals.h"
#include "session.h"

namespace exercitii {
namespace {

TEST(Int16Wrap, SumsDifferencesProductsWrapModulo65536) {
  EXPECT_EQ(Int16(32767) + Int16(1), Int16(INT16_MIN));
  EXPECT_EQ(Int16(INT16_MIN) - Int16(1), Int16(32767));
  // 200 * 200 is 40000, past 32767, so 65536 comes off and leaves -25536.
  EXPECT_EQ(Int16(200) * Int16(200), Int16(-25536));
  EXPECT_EQ(Int16(300) * Int16(300), Int16(24464));
  // The left product is -4, and -4 * -32768 is 131072, exactly twice 65536, so nothing is left.
  EXPECT_EQ(Int16(4) * Int16(-1) * Int16(INT16_MIN), Int16(0));
  EXPECT_EQ(-Int16(INT16_MIN), Int16(INT16_MIN));
  EXPECT_LT(Int16(-1), Int16(0)) << "comparisons are signed";
}

TEST(Int32Wrap, SumsProductsAndShiftWrapModulo2To32) {
  EXPECT_EQ(Int32(INT32_MAX) + Int32(1), Int32(INT32_MIN));
  EXPECT_EQ(Int32(46341) * Int32(46341), Int32(-2147479015));
  // The operand is 2^31 - 3, whose square is 2^62 - 3 * 2^32 + 9, so only the 9 survives modulo
  // 2^32.
  EXPECT_EQ(Int32(2147483645) * Int32(2147483645), Int32(9));
  EXPECT_EQ(Int32(0x40000000).shifted_left(), Int32(INT32_MIN));
  EXPECT_EQ(Int32(Int16(-5)), Int32(-5)) << "widening keeps the sign";
  EXPECT_EQ(Int32(40000).low16(), Int16(-25536));
}

TEST(IntegerDivision, TruncatesAndRemainderTakesDividendSign) {
  EXPECT_EQ(Int16(-7) / Int16(2), Int16(-3));
  EXPECT_EQ(Int16(-7) % Int16(2), Int16(-1));
  EXPECT_EQ(Int16(7) % Int16(-2), Int16(1));
  EXPECT_EQ(Int16(INT16_MIN) / Int16(2), Int16(-16384));
  // The true quotient, 2^31, does not fit and wraps back to INT32_MIN. Plain signed division in
  // C++ leaves this case undefined, and the 16-bit type faults on its counterpart, so the two
  // widths must not share one rule.
  EXPECT_EQ(Int32(INT32_MIN) / Int32(-1), Int32(INT32_MIN));
  EXPECT_EQ(Int32(INT32_MIN) % Int32(-1), Int32(0));
  EXPECT_EQ(Int32(-9) / Int32(10), Int32(0));
}

TEST(IntegerDivideFault, ZeroDivisorAndSixteenBitOverflow) {
  EXPECT_THROW((void)(Int16(7) / Int16(0)), IntegerDivideFault);
  EXPECT_THROW((void)(Int16(7) % Int16(0)), IntegerDivideFault);
  EXPECT_THROW((void)(Int16(INT16_MIN) / Int16(-1)), IntegerDivideFault);
  EXPECT_THROW((void)(Int16(INT16_MIN) % Int16(-1)), IntegerDivideFault);
  EXPECT_THROW((void)(Int32(1) / Int32(0)), IntegerDivideFault);
  EXPECT_THROW((void)(Int32(1) % Int32(0)), IntegerDivideFault);
}

// Runs the operation and returns the kind of the RealFault it throws; any other exception passes
// through to the test framework. Without a fault the failure is recorded here, so the test fails
// even where the caller expected the invalid returned as a filler.
RealFaultKind fault_of(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const RealFault& fault) {
    return fault.kind();
  }
  ADD_FAILURE() << "no real fault";
  return RealFaultKind::invalid;
}

const Ext kNaN = Ext(std::numeric_limits<long double>::quiet_NaN());

TEST(RealFaults, DivisionComparisonAndStore) {
  const Single zero;
  EXPECT_EQ(fault_of([&] { (void)(Ext(1) / zero); }), RealFaultKind::divide_by_zero);
  EXPECT_EQ(fault_of([&] { (void)(Ext(-1) / Single::from_float(-0.0F)); }),
            RealFaultKind::divide_by_zero);
  EXPECT_EQ(fault_of([&] { (void)(Ext(0) / zero); }), RealFaultKind::invalid);
  // The product, 1e60, still fits the extended type; it is the store to a single, whose limit is
  // about 3.4e38, that overflows.
  EXPECT_EQ(fault_of([&] { (void)store(Ext(1e30L) * Ext(1e30L)); }), RealFaultKind::overflow);
  EXPECT_EQ(fault_of([&] { (void)(kNaN == Ext(0)); }), RealFaultKind::invalid);
  EXPECT_EQ(fault_of([&] { (void)(Ext(1) < kNaN); }), RealFaultKind::invalid);
  EXPECT_EQ(fault_of([&] { (void)to_int32(kNaN); }), RealFaultKind::invalid);
  // 1e19 lies beyond the signed 64-bit range, which ends near 9.22e18. Values merely too big for
  // 16 bits do not fault but lose their high bits.
  EXPECT_EQ(fault_of([&] { (void)to_int16(Ext(1e19L)); }), RealFaultKind::invalid);
}

TEST(RealFaults, NaNPassesThroughArithmeticAndStore) {
  const Ext sum = kNaN + Ext(1);
  // A NaN dividend takes precedence over the zero divisor: no fault is raised, unlike 1/0 or 0/0.
  EXPECT_TRUE(std::isnan((sum / Ext(0)).value()));
  EXPECT_TRUE(std::isnan(store(sum).value()));
}

TEST(RoundingStore, NearestEvenAndSilentUnderflow) {
  EXPECT_EQ(store(Ext(1e-30L) * Ext(1e-30L)).bits(), 0U);
  // From 2^24 on, singles are 2 apart, so 16777217 lies halfway between 16777216 and 16777218.
  EXPECT_EQ(store(Ext(16777216) + Ext(1)).value(), 16777216.0F) << "the tie goes to even";
  EXPECT_EQ(store(Ext(16777216) + Ext(3)).value(), 16777220.0F);
  EXPECT_EQ(store(Ext(1) / Ext(3)).value(), 1.0F / 3.0F);
  EXPECT_EQ(store(Ext(static_cast<long double>(FLT_MAX))).value(), FLT_MAX);
  // Just below the midpoint between the largest single and 2^128 still rounds down.
  EXPECT_EQ(store(Ext(std::ldexp(0x1.fffffefffffffffep+0L, 127))).value(), FLT_MAX);
  // This is the exact midpoint between FLT_MAX and 2^128; the tie goes to the even neighbour,
  // 2^128, which no single can hold.
  EXPECT_EQ(fault_of([&] { (void)store(Ext(std::ldexp(0x1.ffffffp+0L, 127))); }),
            RealFaultKind::overflow);
}

TEST(ConvertToInteger, TruncatesTowardZeroAndKeepsLowBits) {
  EXPECT_EQ(to_int16(Ext(2.9L)), Int16(2));
  EXPECT_EQ(to_int16(Ext(-2.9L)), Int16(-2));
  EXPECT_EQ(to_int16(Ext(65537)), Int16(1));
  EXPECT_EQ(to_int32(Ext(4294967295.5L)), Int32(-1));
  // -2^63 is the lowest value in the 64-bit range, so it converts without a fault, and its low 32
  // bits are all zero.
  EXPECT_EQ(to_int32(Ext(-9223372036854775808.0L)), Int32(0));
}

class SquareRoot : public ::testing::Test {
 protected:
  testing::StringInput in{""};
  testing::StringOutput out;
  testing::RecordingBox box;
  // Must stay the last member: members are initialised in declaration order, and the console is
  // built from the three above.
  Console con{in, out, box};
};

TEST_F(SquareRoot, ExtendedResultOfDoubleArgument) {
  EXPECT_EQ(con.sqrt(Ext(25)), Ext(5));
  EXPECT_EQ(con.sqrt(Ext(2)).value(), std::sqrt(2.0L));
  EXPECT_TRUE(box.reports.empty());
}

TEST_F(SquareRoot, NegativeZeroComesBackUnchanged) {
  const Ext r = con.sqrt(Ext(-0.0L));
  // The sign bit is tested because -0.0 compares equal to 0.0.
  EXPECT_TRUE(std::signbit(r.value()));
  EXPECT_TRUE(box.reports.empty());
}

TEST_F(SquareRoot, NegativeArgumentReportsDomainErrorAndGivesNaN) {
  con.write("x=");
  const Ext r = con.sqrt(Ext(-4));
  ASSERT_EQ(box.reports.size(), 1U);
  EXPECT_EQ(box.reports[0], "sqrt: DOMAIN error\n");
  EXPECT_EQ(out.text, "x=") << "what was written is shown before the report";
  EXPECT_TRUE(std::isnan(r.value()));
  // Stored outside the lambda, so the fault expected next can come only from writing the NaN.
  const Single stored = store(r);
  EXPECT_EQ(fault_of([&] { con.write(stored); }), RealFaultKind::invalid);
}

}  // namespace
}  // namespace exercitii
