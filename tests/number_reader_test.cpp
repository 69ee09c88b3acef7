// Reading numbers: base detection, wrap-around, the real syntax and scaling, the failed state,
// and the bytes each read leaves for the next.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>

#include "numbers/buffer_reads.h"
#include "session.h"

namespace exercitii {
namespace {

struct IntCase {
  const char* input;
  std::optional<std::int16_t> value16;  // empty: the variable keeps its value
  std::optional<std::int32_t> value32;
  bool failed;
  const char* left;  // what stays in the input for the next read
};

void PrintTo(const IntCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}

class ReadInteger : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadInteger, ValueFailureAndRest) {
  const IntCase& c = GetParam();
  const std::string input = c.input;
  const BufferRead<std::int16_t> r16 = read_int16(input);
  EXPECT_EQ(r16.value, c.value16);
  EXPECT_EQ(r16.failed, c.failed);
  EXPECT_EQ(input.substr(r16.taken), c.left);
  const BufferRead<std::int32_t> r32 = read_int32(input);
  EXPECT_EQ(r32.value, c.value32);
  EXPECT_EQ(r32.failed, c.failed);
  EXPECT_EQ(input.substr(r32.taken), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, ReadInteger,
    ::testing::Values(IntCase{"42\n", 42, 42, false, "\n"},
                      IntCase{"   -42\n", -42, -42, false, "\n"},
                      IntCase{"+7 8", 7, 7, false, " 8"}, IntCase{"0\n", 0, 0, false, "\n"},
                      IntCase{"-0\n", 0, 0, false, "\n"}, IntCase{"12abc", 12, 12, false, "abc"},
                      IntCase{"3.7\n", 3, 3, false, ".7\n"}, IntCase{"9", 9, 9, false, ""}));

INSTANTIATE_TEST_SUITE_P(BaseFromPrefix, ReadInteger,
                         ::testing::Values(IntCase{"+0x1F\n", 31, 31, false, "\n"},
                                           IntCase{"0XfF\n", 255, 255, false, "\n"},
                                           IntCase{"-0x10", -16, -16, false, ""},
                                           IntCase{"017\n", 15, 15, false, "\n"},
                                           IntCase{"0777\n", 511, 511, false, "\n"},
                                           IntCase{"010\n", 8, 8, false, "\n"},
                                           IntCase{"0x1g", 1, 1, false, "g"}));

// A zero that no octal digit or x follows is the whole number.
INSTANTIATE_TEST_SUITE_P(LoneZeroEndsTheNumber, ReadInteger,
                         ::testing::Values(IntCase{"08\n", 0, 0, false, "8\n"},
                                           IntCase{"09", 0, 0, false, "9"},
                                           IntCase{"0a", 0, 0, false, "a"},
                                           IntCase{"0", 0, 0, false, ""},
                                           IntCase{"0178", 15, 15, false, "8"}));

INSTANTIATE_TEST_SUITE_P(WrapsWithoutNotice, ReadInteger,
                         ::testing::Values(IntCase{"40000\n", -25536, 40000, false, "\n"},
                                           IntCase{"65536\n", 0, 65536, false, "\n"},
                                           IntCase{"65537\n", 1, 65537, false, "\n"},
                                           IntCase{"4294967295\n", -1, -1, false, "\n"},
                                           IntCase{"2147483648\n", 0, INT32_MIN, false, "\n"},
                                           IntCase{"-2147483648\n", 0, INT32_MIN, false, "\n"},
                                           IntCase{"4294967296\n", 0, 0, false, "\n"},
                                           IntCase{"0x123456789\n", 0x6789, 0x23456789, false,
                                                   "\n"}));

// No digit where one is required: the 32-bit variable becomes 0, the 16-bit one keeps its value,
// and what was already taken stays taken.
INSTANTIATE_TEST_SUITE_P(NoNumber, ReadInteger,
                         ::testing::Values(IntCase{"abc\n", std::nullopt, 0, true, "abc\n"},
                                           IntCase{"- 5\n", std::nullopt, 0, true, " 5\n"},
                                           IntCase{"+\n", std::nullopt, 0, true, "\n"},
                                           IntCase{"0x\n", std::nullopt, 0, true, "\n"},
                                           IntCase{"0xg", std::nullopt, 0, true, "g"},
                                           IntCase{"-", std::nullopt, 0, true, ""},
                                           IntCase{".5", std::nullopt, 0, true, ".5"},
                                           IntCase{"\x80", std::nullopt, 0, true, "\x80"}));

// The input ends among blanks: both variables keep their values.
INSTANTIATE_TEST_SUITE_P(EndOfInput, ReadInteger,
                         ::testing::Values(IntCase{"", std::nullopt, std::nullopt, true, ""},
                                           IntCase{" \t\r\n\v\f", std::nullopt, std::nullopt, true,
                                                   ""}));

struct RealCase {
  const char* input;
  std::optional<float> value;  // empty: the read fails and the variable keeps its value
  const char* left;
};

void PrintTo(const RealCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}

class ReadReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(ReadReal, ValueAndRest) {
  const RealCase& c = GetParam();
  const std::string input = c.input;
  const BufferRead<float> r = read_single(input);
  EXPECT_EQ(r.failed, !c.value.has_value());
  ASSERT_EQ(r.value.has_value(), c.value.has_value());
  if (c.value) {
    // Compare bit patterns, so that the sign of a zero counts.
    EXPECT_EQ(Single::from_float(*r.value).bits(), Single::from_float(*c.value).bits()) << *r.value;
  }
  EXPECT_EQ(input.substr(r.taken), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ReadReal,
    ::testing::Values(RealCase{"3.5\n", 3.5F, "\n"}, RealCase{".5\n", 0.5F, "\n"},
                      RealCase{"5.\n", 5.0F, "\n"}, RealCase{"-.5e1\n", -5.0F, "\n"},
                      RealCase{"1E3\n", 1000.0F, "\n"}, RealCase{"+2e+2", 200.0F, ""},
                      RealCase{"25e-1x", 2.5F, "x"}, RealCase{"3,5\n", 3.0F, ",5\n"},
                      RealCase{"0x10\n", 0.0F, "x10\n"}, RealCase{"-0\n", -0.0F, "\n"},
                      RealCase{"3 4", 3.0F, " 4"}, RealCase{"\n\n  7", 7.0F, ""},
                      RealCase{"0.1", 0.1F, ""}, RealCase{"123.456", 123.456F, ""}));

INSTANTIATE_TEST_SUITE_P(
    Fails, ReadReal,
    ::testing::Values(RealCase{"1e\n", std::nullopt, "\n"}, RealCase{"1e+\n", std::nullopt, "\n"},
                      RealCase{"inf", std::nullopt, "inf"}, RealCase{"nan", std::nullopt, "nan"},
                      RealCase{".\n", std::nullopt, "\n"}, RealCase{"-x", std::nullopt, "x"},
                      RealCase{"", std::nullopt, ""}, RealCase{"  \n", std::nullopt, ""}));

// Beyond the single range the value is clamped; below it, it rounds to subnormal or zero.
INSTANTIATE_TEST_SUITE_P(
    Range, ReadReal,
    ::testing::Values(RealCase{"1e39", FLT_MAX, ""}, RealCase{"-1e39", -FLT_MAX, ""},
                      RealCase{"0e5000", FLT_MAX, ""}, RealCase{"1e4933", FLT_MAX, ""},
                      RealCase{"1e-50", 0.0F, ""}, RealCase{"-1e-50", -0.0F, ""},
                      RealCase{"1e-40", 1e-40F, ""}, RealCase{"1.401298e-45", 1.4e-45F, ""},
                      RealCase{"3.4028235e38", FLT_MAX, ""}, RealCase{"1e-4940", 0.0F, ""},
                      RealCase{"1e999999999", FLT_MAX, ""}, RealCase{"1e-999999999", 0.0F, ""}));

// Runs of digits at every length up to and past the eight taken at once, with the point and the
// end of a run in every place among them.
INSTANTIATE_TEST_SUITE_P(
    DigitRuns, ReadReal,
    ::testing::Values(
        RealCase{"1234567\n", 1234567.0F, "\n"}, RealCase{"12345678\n", 12345678.0F, "\n"},
        RealCase{"123456789\n", 123456789.0F, "\n"},
        RealCase{"1234567890123456\n", 1234567890123456.0F, "\n"},
        RealCase{"1234567.8\n", 1234567.8F, "\n"}, RealCase{"0.12345678\n", 0.12345678F, "\n"},
        RealCase{".000000001x", 1e-9F, "x"}, RealCase{"12345678.e1", 123456780.0F, ""},
        RealCase{"00000000000000000000001\n", 1.0F, "\n"},
        RealCase{"99999999.99999999", 100000000.0F, ""}, RealCase{"7654321 1", 7654321.0F, " 1"}));

// The whole number of the digits reaches 2^64 - 1 = 18446744073709551615; the next digit
// continues with the rounded steps, before the point or after it.
INSTANTIATE_TEST_SUITE_P(
    PastTwoToThe64, ReadReal,
    ::testing::Values(RealCase{"18446744073709551615\n", 18446744073709551616.0F, "\n"},
                      RealCase{"18446744073709551616\n", 18446744073709551616.0F, "\n"},
                      RealCase{"184467440737095516150\n", 184467440737095516160.0F, "\n"},
                      RealCase{"1844674407370955161.6\n", 1844674407370955161.6F, "\n"},
                      RealCase{"0.18446744073709551617", 0.18446744073709551617F, ""},
                      RealCase{"99999999999999999999e-19", 10.0F, ""},
                      RealCase{"-36893488147419103232e-20", -0.36893488147419103232F, ""}));

// Exponent digits beyond 49320 are taken without changing the exponent.
INSTANTIATE_TEST_SUITE_P(LongExponent, ReadReal,
                         ::testing::Values(RealCase{"1e0000000000000000000000000000001", 10.0F, ""},
                                           RealCase{"5e-493200000x", 0.0F, "x"}));

// Digits beyond the extended range cannot change the mantissa any more; they are dropped and
// only move the decimal point, so the value stays what the digits say.
TEST(ReadRealManyDigits, DigitsBeyondTheExtendedRangeOnlyMoveThePoint) {
  const auto value_of = [](const std::string& text) {
    const BufferRead<float> r = read_single(text);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.taken, text.size());
    return r.value.value_or(-1.0F);
  };
  EXPECT_EQ(value_of("1." + std::string(4940, '0')), 1.0F);
  EXPECT_EQ(value_of("1." + std::string(100000, '0')), 1.0F);
  EXPECT_EQ(value_of("0." + std::string(100000, '3')), 1.0F / 3.0F);
  EXPECT_EQ(value_of("25" + std::string(6000, '0') + "e-6000"), 25.0F);
  EXPECT_EQ(value_of("-7" + std::string(5000, '9') + ".5e-5000"), -8.0F);
  EXPECT_EQ(value_of(std::string(100000, '9')), FLT_MAX);
  EXPECT_EQ(value_of("0." + std::string(100000, '0') + "1"), 0.0F);
}

// The console keeps the failed state: after one failed read every later read does nothing.
TEST(FailedState, LaterReadsDoNothing) {
  testing::StringInput in("abc 5 6");
  testing::StringOutput out;
  testing::RecordingBox box;
  Console con(in, out, box);
  Int16 a = 7;
  Int32 b = 9;
  Single c = Single(3);
  con.read(a);
  EXPECT_TRUE(con.failed());
  EXPECT_EQ(a, Int16(7));
  con.read(b);
  EXPECT_EQ(b, Int32(9)) << "a failed console takes nothing, not even a 32-bit zero";
  con.read(c);
  EXPECT_EQ(Ext(c), Ext(3));
}

TEST(FailedState, ThirtyTwoBitReadOfNoNumberSetsZero) {
  testing::StringInput in("x");
  testing::StringOutput out;
  testing::RecordingBox box;
  Console con(in, out, box);
  Int32 b = 9;
  con.read(b);
  EXPECT_TRUE(con.failed());
  EXPECT_EQ(b, Int32(0));
}

// Reads take the next number wherever it stands, across lines and within one line, and a number
// split across two deliveries of input is read whole.
TEST(ConsoleReads, NumbersAcrossDeliveries) {
  testing::StringInput in("12\n\n  -3 4.25e1 0x1", 2);
  testing::StringOutput out;
  testing::RecordingBox box;
  Console con(in, out, box);
  Int16 a;
  Int32 b;
  Single c;
  Int16 d;
  con.read(a);
  con.read(b);
  con.read(c);
  con.read(d);
  EXPECT_EQ(a, Int16(12));
  EXPECT_EQ(b, Int32(-3));
  EXPECT_EQ(Ext(c), Ext(85) / 2);
  EXPECT_EQ(d, Int16(1));
  EXPECT_FALSE(con.failed());
}

// Numbers of the common shape, many to a delivery, in deliveries of every size up to beyond
// the 33 bytes that the common shape is told from: each read whole, whether it is taken from the
// bytes at hand at once or is met near their end and read across the next delivery.
TEST(ConsoleReads, CommonNumbersInDeliveriesOfEverySize) {
  std::string text;
  for (int k = 0; k < 300; ++k) {
    if (k % 3 == 0) text += '-';
    text += std::to_string(k * 37 % 1000);
    if (k % 2 != 0) text += ".25";
    text += k % 5 == 0 ? '\t' : '\n';
  }
  for (std::size_t piece = 1; piece <= 70; ++piece) {
    testing::StringInput in(text, piece);
    testing::StringOutput out;
    testing::RecordingBox box;
    Console con(in, out, box);
    for (int k = 0; k < 300; ++k) {
      Single x;
      con.read(x);
      const float whole = static_cast<float>(k * 37 % 1000) + (k % 2 ? 0.25F : 0.0F);
      ASSERT_EQ(x.value(), k % 3 == 0 ? -whole : whole) << "piece " << piece << ", number " << k;
    }
    Single last = Single(7);
    con.read(last);
    EXPECT_TRUE(con.failed()) << piece;
    EXPECT_EQ(last.value(), 7.0F) << piece;
  }
}

// What was written is handed to the output before the console waits for more input.
TEST(ConsoleReads, PromptReachesOutputBeforeWaiting) {
  class WatchingInput : public InputStream {
   public:
    explicit WatchingInput(const testing::StringOutput& out) : out_(out) {}
    bool fill(std::string& buffer) override {
      seen = out_.text;
      buffer = "5\n";
      return !std::exchange(done_, true);
    }
    std::string seen;

   private:
    const testing::StringOutput& out_;
    bool done_ = false;
  };
  testing::StringOutput out;
  WatchingInput in(out);
  testing::RecordingBox box;
  Console con(in, out, box);
  con.write("a=");
  Int16 a;
  con.read(a);
  EXPECT_EQ(in.seen, "a=");
}

}  // namespace
}  // namespace exercitii
