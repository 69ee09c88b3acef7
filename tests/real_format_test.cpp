// Writing a real: the estimated exponent, the rounding constants, the notation and the trimming.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <string>

#include "numbers/buffer_reads.h"
#include "numbers/power_of_ten.h"
#include "numbers/real_format.h"

namespace exercitii {
namespace {

struct WriteCase {
  float value;
  const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.text;
}

class WriteReal : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteReal, WritesExactText) {
  EXPECT_EQ(format_real(Single::from_float(GetParam().value)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    FixedNotation, WriteReal,
    ::testing::Values(WriteCase{3.14159274F, "3.141593"}, WriteCase{0.1F, "0.1"},
                      WriteCase{100.0F, "100"}, WriteCase{1234567.0F, "1234567"},
                      WriteCase{2.5F, "2.5"}, WriteCase{-0.5F, "-0.5"},
                      WriteCase{123.456F, "123.456001"}, WriteCase{100.0F / 3.0F, "33.333332"},
                      WriteCase{1.0F / 3.0F, "0.333333"}, WriteCase{2.0F / 3.0F, "0.666667"},
                      WriteCase{-1234.5678F, "-1234.567749"}, WriteCase{0.0001234F, "0.000123"},
                      WriteCase{1.0F, "1"}, WriteCase{10.0F, "10"}, WriteCase{15.5F, "15.5"}));

// Up to 16777215 the estimate stays at 6 or below and the notation fixed, with eight digits.
INSTANTIATE_TEST_SUITE_P(EightDigitsStayFixed, WriteReal,
                         ::testing::Values(WriteCase{12345678.0F, "12345678"},
                                           WriteCase{16777215.0F, "16777215"},
                                           WriteCase{10000000.0F, "10000000"},
                                           WriteCase{999999.9F, "999999.875"}));

INSTANTIATE_TEST_SUITE_P(
    ScientificNotation, WriteReal,
    ::testing::Values(WriteCase{16777216.0F, "1.677722e+07"}, WriteCase{100000000.0F, "1e+08"},
                      WriteCase{0.00001234F, "1.234e-05"}, WriteCase{1e-10F, "1e-10"},
                      WriteCase{3.4e38F, "3.4e+38"}, WriteCase{FLT_MAX, "3.402823e+38"},
                      WriteCase{-FLT_MAX, "-3.402823e+38"}));

// An estimate one too low leaves m at 10 or more: it is rounded one digit further right and
// then cut after the seventh digit.
INSTANTIATE_TEST_SUITE_P(EstimateOneTooLow, WriteReal,
                         ::testing::Values(WriteCase{123456784.0F, "1.234567e+08"}));

// 0.0001 is stored below itself and its estimate is -5, so it is written in scientific notation.
INSTANTIATE_TEST_SUITE_P(SmallestFixedBoundary, WriteReal,
                         ::testing::Values(WriteCase{0.0001F, "1e-04"}));

INSTANTIATE_TEST_SUITE_P(Subnormal, WriteReal,
                         ::testing::Values(WriteCase{1.40129846e-45F, "1.401298e-45"}));

// A tie in the seventh decimal goes the way the double rounding constant sends it.
INSTANTIATE_TEST_SUITE_P(TiesFollowTheConstants, WriteReal,
                         ::testing::Values(WriteCase{0.0078125F, "0.007813"},
                                           WriteCase{99999.9921875F, "99999.992187"}));

INSTANTIATE_TEST_SUITE_P(Zero, WriteReal,
                         ::testing::Values(WriteCase{0.0F, "0"}, WriteCase{-0.0F, "0"}));

TEST(WriteRealFaults, NaNIsInvalid) {
  try {
    (void)write_real(Single::from_bits(0x7FC00000U).value());
    FAIL() << "a NaN has no text";
  } catch (const RealFault& fault) {
    EXPECT_EQ(fault.kind(), RealFaultKind::invalid);
  }
}

TEST(WriteInteger, WritesPlainDecimal) {
  EXPECT_EQ(format_integer(Int32(0)), "0");
  EXPECT_EQ(format_integer(Int32(Int16(INT16_MIN))), "-32768");
  EXPECT_EQ(format_integer(Int32(INT32_MAX)), "2147483647");
  EXPECT_EQ(format_integer(Int32(INT32_MIN)), "-2147483648");
}

// Every power up to 10^4932, the largest within the extended range, those kept as constants and
// those kept once computed included, is the repeated squaring's: result = 1 and base = 10, an
// even count squaring the base and halving, an odd one multiplying the result by the base.
TEST(PowerOfTen, EveryPowerIsTheRepeatedSquaring) {
  for (std::uint32_t k = 0; k <= 4932; ++k) {
    Ext result = 1;
    Ext base = 10;
    for (std::uint32_t count = k; count != 0;) {
      if (count % 2 == 0) {
        base = base * base;
        count /= 2;
      } else {
        result = base * result;
        count -= 1;
      }
    }
    const Ext p = detail::power_of_ten(k);
    EXPECT_EQ(p.sign_exponent(), result.sign_exponent()) << k;
    EXPECT_EQ(p.significand(), result.significand()) << k;
  }
}

TEST(PowerOfTen, RepeatedSquaringIsExactWhereExtendedIsExact) {
  // 10^27 is the largest power of ten whose digits fit in a 64-bit significand.
  Ext expected = 1;
  for (std::uint32_t k = 0; k <= 27; ++k) {
    EXPECT_EQ(detail::power_of_ten(k), expected) << k;
    expected = expected * 10;
  }
}

}  // namespace
}  // namespace exercitii
