// Choices 14 and 15: a number built from its digits, and the count of the digits of a number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "program_runner.h"

namespace exercitii::testing {
namespace {

struct Case {
  const char* input;   // everything typed after the choice
  const char* answer;  // what follows the menu
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}

class NumberFromDigits : public ::testing::TestWithParam<Case> {};

TEST_P(NumberFromDigits, WritesNumberBuilt) {
  const ProgramRun run = run_program(std::string("14\n") + GetParam().input);
  EXPECT_EQ(run.out, kMenuText + GetParam().answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Digits, NumberFromDigits,
    ::testing::Values(Case{"3\n1\n2\n3\n", "n=a=a=a=nr=123"}, Case{"3\n0\n0\n7\n", "n=a=a=a=nr=7"},
                      Case{"1\n5\n", "n=a=nr=5"},
                      // Any 16-bit value counts as a digit; a negative one is subtracted.
                      Case{"2\n12\n34\n", "n=a=a=nr=154"}, Case{"2\n1\n-5\n", "n=a=a=nr=5"},
                      Case{"3\n-1\n2\n3\n", "n=a=a=a=nr=-77"},
                      Case{"2\n-32768\n40000\n", "n=a=a=nr=-353216"}));

// The count is tested after the digit is taken: one digit even for a count of 0 or below.
INSTANTIATE_TEST_SUITE_P(CountTestedAfter, NumberFromDigits,
                         ::testing::Values(Case{"0\n7\n", "n=a=nr=7"}, Case{"-5\n7\n", "n=a=nr=7"},
                                           Case{"-32768\n7\n", "n=a=nr=7"},
                                           // 65536 reads as 0.
                                           Case{"65536\n7\n", "n=a=nr=7"}));

// The number built keeps the low 32 bits.
INSTANTIATE_TEST_SUITE_P(Wrap, NumberFromDigits,
                         ::testing::Values(Case{"10\n9\n9\n9\n9\n9\n9\n9\n9\n9\n9\n",
                                                "n=a=a=a=a=a=a=a=a=a=a=nr=1410065407"},
                                           Case{"10\n2\n1\n4\n7\n4\n8\n3\n6\n4\n8\n",
                                                "n=a=a=a=a=a=a=a=a=a=a=nr=-2147483648"},
                                           Case{"10\n2\n1\n4\n7\n4\n8\n3\n6\n4\n7\n",
                                                "n=a=a=a=a=a=a=a=a=a=a=nr=2147483647"}));

// Once a read has failed, the last digit held fills every remaining position; before any digit
// was read it is 0.
INSTANTIATE_TEST_SUITE_P(FailedRead, NumberFromDigits,
                         ::testing::Values(Case{"3\n1\nx\n", "n=a=a=a=nr=111"},
                                           Case{"4\n1\n2\n", "n=a=a=a=a=nr=1222"},
                                           Case{"3\nx\n", "n=a=a=a=nr=0"}, Case{"x\n", "n=a=nr=0"},
                                           Case{"", "n=a=nr=0"}, Case{"2 4 5\n", "n=a=a=nr=45"}));

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int k = 0; k < times; ++k)
    all += text;
  return all;
}

// The repunit of `digits` ones, modulo 2^32, as a signed 32-bit number.
std::int64_t wrapped_repunit(int digits) {
  std::uint32_t m = 0;
  for (int k = 0; k < digits; ++k)
    m = m * 10U + 1U;
  return m < 0x80000000U ? std::int64_t{m} : std::int64_t{m} - 0x100000000LL;
}

// The largest counts: 32766 positions are read, and 32767, whose next position the 16-bit
// counter cannot reach, ends after 32767 positions as well.
TEST(NumberFromDigitsLargestCount, ReadsExactlyThatManyDigits) {
  for (const int n : {32766, 32767}) {
    const ProgramRun run = run_program("14\n" + std::to_string(n) + "\n1\n");
    EXPECT_EQ(run.out,
              kMenuText + "n=" + repeated("a=", n) + "nr=" + std::to_string(wrapped_repunit(n)))
        << n;
    EXPECT_EQ(run.exit_status, 0);
  }
}

class CountDigits : public ::testing::TestWithParam<Case> {};

TEST_P(CountDigits, WritesCount) {
  const ProgramRun run = run_program(std::string("15\n") + GetParam().input);
  EXPECT_EQ(run.out, kMenuText + "n=" + GetParam().answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Positive, CountDigits,
                         ::testing::Values(Case{"12345\n", "k=5"}, Case{"10\n", "k=2"},
                                           Case{"99\n", "k=2"}, Case{"100\n", "k=3"},
                                           Case{"9\n", "k=1"}, Case{"1\n", "k=1"},
                                           Case{"999999999\n", "k=9"}, Case{"1000000000\n", "k=10"},
                                           Case{"2147483647\n", "k=10"},
                                           // 4294967295 reads as -1, 4294967296 as 0.
                                           Case{"4294967295\n", "k=1"},
                                           Case{"4294967296\n", "k=1"}));

// The division comes before the test: zero, and every negative number, counts one digit.
INSTANTIATE_TEST_SUITE_P(DividesBeforeTesting, CountDigits,
                         ::testing::Values(Case{"0\n", "k=1"}, Case{"-5\n", "k=1"},
                                           Case{"-123\n", "k=1"}, Case{"-2147483648\n", "k=1"},
                                           Case{"x\n", "k=1"}, Case{"", "k=1"}));

}  // namespace
}  // namespace exercitii::testing
