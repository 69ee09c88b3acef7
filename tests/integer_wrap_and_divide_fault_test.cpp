// The integer vocabulary: 16- and 32-bit sums, differences and products that wrap around,
// divisions that truncate, and the integer divide fault.
#include <gtest/gtest.h>

#include <cstdint>

#include "numbers/faults.h"
#include "numbers/integers.h"

namespace exercitii {
namespace {

TEST(Int16Wrap, SumsDifferencesProductsWrapModulo65536) {
  EXPECT_EQ(Int16(32767) + Int16(1), Int16(INT16_MIN));
  EXPECT_EQ(Int16(INT16_MIN) - Int16(1), Int16(32767));
  // 40000 is past 32767, so it comes back as 40000 - 65536 = -25536.
  EXPECT_EQ(Int16(200) * Int16(200), Int16(-25536));
  EXPECT_EQ(Int16(300) * Int16(300), Int16(24464));
  // The first product is -4, and -4 * -32768 = 131072 is exactly twice 65536, which leaves 0.
  EXPECT_EQ(Int16(4) * Int16(-1) * Int16(INT16_MIN), Int16(0));
  EXPECT_EQ(-Int16(INT16_MIN), Int16(INT16_MIN));
  EXPECT_LT(Int16(-1), Int16(0)) << "comparisons are signed";
}

TEST(Int32Wrap, SumsProductsAndShiftWrapModulo2To32) {
  EXPECT_EQ(Int32(INT32_MAX) + Int32(1), Int32(INT32_MIN));
  EXPECT_EQ(Int32(46341) * Int32(46341), Int32(-2147479015));
  // The factor is 2^31 - 3, whose square is 2^62 - 3 * 2^32 + 9: only the 9 survives modulo 2^32.
  EXPECT_EQ(Int32(2147483645) * Int32(2147483645), Int32(9));
  EXPECT_EQ(Int32(0x40000000).shifted_left(), Int32(INT32_MIN));
  EXPECT_EQ(Int32(Int16(-5)), Int32(-5)) << "widening keeps the sign";
  EXPECT_EQ(Int32(40000).low16(), Int16(-25536));
}

TEST(IntegerDivision, TruncatesAndRemainderTakesDividendSign) {
  EXPECT_EQ(Int16(-7) / Int16(2), Int16(-3));
  // The remainder fits the truncated quotient: -7 - (-3 * 2) = -1.
  EXPECT_EQ(Int16(-7) % Int16(2), Int16(-1));
  EXPECT_EQ(Int16(7) % Int16(-2), Int16(1));
  EXPECT_EQ(Int16(INT16_MIN) / Int16(2), Int16(-16384));
  // The quotient 2^31 wraps here, whereas the same division at 16 bits raises the fault.
  EXPECT_EQ(Int32(INT32_MIN) / Int32(-1), Int32(INT32_MIN));
  EXPECT_EQ(Int32(INT32_MIN) % Int32(-1), Int32(0));
  EXPECT_EQ(Int32(-9) / Int32(10), Int32(0));
}

TEST(IntegerDivideFault, ZeroDivisorAndSixteenBitOverflow) {
  EXPECT_THROW((void)(Int16(7) / Int16(0)), IntegerDivideFault);
  EXPECT_THROW((void)(Int16(7) % Int16(0)), IntegerDivideFault);
  EXPECT_THROW((void)(Int16(INT16_MIN) / Int16(-1)), IntegerDivideFault);
  // The remainder alone would be 0, but it faults with its quotient, 32768, which 16 bits cannot
  // hold.
  EXPECT_THROW((void)(Int16(INT16_MIN) % Int16(-1)), IntegerDivideFault);
  EXPECT_THROW((void)(Int32(1) / Int32(0)), IntegerDivideFault);
  EXPECT_THROW((void)(Int32(1) % Int32(0)), IntegerDivideFault);
}

}  // namespace
}  // namespace exercitii
