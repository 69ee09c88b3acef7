// Choices 10, 12 and 21, run through the built program: a 16-bit count, then that many numbers
// folded into a count of remainders, a product of reals, or a sum and a product of integers.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "run_expectations.h"

namespace exercitii::testing {
namespace {

std::string repeat(const std::string& text, std::size_t times) {
  std::string s;
  for (std::size_t t = 0; t < times; ++t)
    s += text;
  return s;
}

class SequenceFolds : public ::testing::TestWithParam<Answer> {};

TEST_P(SequenceFolds, WritesTheFoldOfTheNumbers) {
  expect_run(GetParam());
}

// The remainder takes the sign of the number, and k is compared with it as it is.
INSTANTIATE_TEST_SUITE_P(
    RemainderCount, SequenceFolds,
    ::testing::Values(Answer{"10\n5\n3\n1\n1\n4\n7\n2\n10\n", "n=p=k=a=a=a=a=a=nr=4"},
                      Answer{"10\n3\n3\n2\n-1\n-4\n5\n", "n=p=k=a=a=a=nr=1"},
                      Answer{"10\n3\n3\n-1\n-1\n-4\n5\n", "n=p=k=a=a=a=nr=2"},
                      Answer{"10\n2\n-3\n1\n7\n-7\n", "n=p=k=a=a=nr=1"},
                      Answer{"10\n1\n5\n7\n7\n", "n=p=k=a=nr=0"},
                      // 40000 is read as -25536, which leaves -6.
                      Answer{"10\n1\n10\n-6\n40000\n", "n=p=k=a=nr=1"},
                      Answer{"10\n2\n-1\n0\n32767\n-32767\n", "n=p=k=a=a=nr=2"}));

INSTANTIATE_TEST_SUITE_P(
    NonzeroProduct, SequenceFolds,
    ::testing::Values(Answer{"12\n4\n2\n0\n-1.5\n4\n", "n=a=a=a=a=p=-12"},
                      Answer{"12\n2\n0\n0\n", "n=a=a=p=1"}, Answer{"12\n2\n-0\n3\n", "n=a=a=p=3"},
                      // Rounded to a single real at every step: 0.0010000000474974513.
                      Answer{"12\n3\n0.1\n0.1\n0.1\n", "n=a=a=a=p=0.001"},
                      Answer{"12\n2\n1e-20\n1e-20\n", "n=a=a=p=9.999946e-41"},
                      Answer{"12\n3\n1e-30\n1e-30\n5\n", "n=a=a=a=p=0"},
                      // The product underflows to a negative zero, which is not passed over.
                      Answer{"12\n3\n1e-30\n-1e-30\n5\n", "n=a=a=a=p=0"},
                      Answer{"12\n2\n3e38\n-1\n", "n=a=a=p=-3e+38"}));

INSTANTIATE_TEST_SUITE_P(
    OddSumEvenProduct, SequenceFolds,
    ::testing::Values(Answer{"21\n5\n1\n2\n3\n4\n5\n", "n=a=a=a=a=a=s=9p=8"},
                      Answer{"21\n1\n7\n", "n=a=s=7p=1"}, Answer{"21\n2\n3\n0\n", "n=a=a=s=3p=0"},
                      Answer{"21\n4\n0\n300\n0\n300\n", "n=a=a=a=a=s=0p=24464"},
                      Answer{"21\n4\n0\n200\n0\n200\n", "n=a=a=a=a=s=0p=-25536"},
                      Answer{"21\n3\n32767\n5\n1\n", "n=a=a=a=s=-32768p=5"}));

// The test follows the body: one prompt and one number for any count of 0 or below.
INSTANTIATE_TEST_SUITE_P(OneNumberForCountsBelowOne, SequenceFolds,
                         ::testing::Values(Answer{"10\n0\n2\n0\n4\n", "n=p=k=a=nr=1"},
                                           Answer{"10\n-32768\n2\n0\n4\n6\n", "n=p=k=a=nr=1"},
                                           Answer{"12\n-3\n2.5\n", "n=a=p=2.5"},
                                           Answer{"12\n0\n0\n", "n=a=p=1"},
                                           Answer{"21\n0\n7\n", "n=a=s=7p=1"},
                                           Answer{"21\n-32768\n7\n8\n", "n=a=s=7p=1"},
                                           // 65536 is read as 0.
                                           Answer{"21\n65536\n7\n8\n", "n=a=s=7p=1"}));

// Once a read fails, the number held is folded for every remaining position; a number that was
// never read is 0, and so is a count that was never read.
INSTANTIATE_TEST_SUITE_P(FailedReadFoldsLastNumber, SequenceFolds,
                         ::testing::Values(Answer{"10\n3\n2\n1\n5\nx\n", "n=p=k=a=a=a=nr=3"},
                                           Answer{"10\n3\n2\n1\n5\n", "n=p=k=a=a=a=nr=3"},
                                           Answer{"10\n2\n3\n0\nx\n", "n=p=k=a=a=nr=2"},
                                           Answer{"12\n3\n2\n", "n=a=a=a=p=8"},
                                           Answer{"12\n3\nx\n", "n=a=a=a=p=1"},
                                           Answer{"12\nx\n", "n=a=p=1"},
                                           Answer{"21\n5\n2\n3\n", "n=a=a=a=a=a=s=8p=9"},
                                           Answer{"21\n4\n2\n3,5\n", "n=a=a=a=a=s=5p=9"},
                                           Answer{"21\nx\n", "n=a=s=0p=1"}));

class RemainderCountFault : public ::testing::TestWithParam<DivideFaultRun> {};

// The fault comes at the first remainder that cannot be formed, after that number was read.
TEST_P(RemainderCountFault, EndsAtThatNumber) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Faults, RemainderCountFault,
                         ::testing::Values(DivideFaultRun{"10\n2\n0\n0\n4\n5\n", "n=p=k=a="},
                                           DivideFaultRun{"10\n0\n0\n0\n4\n", "n=p=k=a="},
                                           DivideFaultRun{"10\n3\n-1\n0\n5\n-32768\n7\n",
                                                          "n=p=k=a=a="},
                                           // A failed read leaves p at 0.
                                           DivideFaultRun{"10\n2\nx\n", "n=p=k=a="}));

class NonzeroProductOverflow : public ::testing::TestWithParam<RealFaultRun> {};

TEST_P(NonzeroProductOverflow, EndsAtTheStore) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, NonzeroProductOverflow,
    ::testing::Values(RealFaultRun{"12\n2\n1e20\n1e20\n", "n=a=a=", kOverflow},
                      RealFaultRun{"12\n2\n-1e20\n1e20\n", "n=a=a=", kOverflow},
                      // The product that would come back into range is never reached.
                      RealFaultRun{"12\n4\n3e38\n2\n0.5\n1\n", "n=a=a=", kOverflow}));

// After the input ends, 2 is folded until the product passes 2^127, at the 128th number.
TEST(NonzeroProductOverflow, FoldedNumberOverflowsAtItsPosition) {
  const ProgramRun run = run_program("12\n200\n2\n");
  EXPECT_EQ(run.out, kMenuText + "n=" + repeat("a=", 128));
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.err, kOverflow);
}

// Runs with many numbers, built rather than written out.
struct LongRun {
  std::string input;
  std::string answer;
};

void PrintTo(const LongRun& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.input.substr(0, 40));
}

class CountOf32767 : public ::testing::TestWithParam<LongRun> {};

TEST_P(CountOf32767, ReadsExactly32767Numbers) {
  const ProgramRun run = run_program(GetParam().input);
  EXPECT_EQ(run.out, kMenuText + GetParam().answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

// The position counter cannot pass 32767; the loop ends after that many numbers, and what follows
// is not read. One number more or less would give nr=-32768 or nr=32766, p=5 or p=1. With the
// input at its end after the first number, the same number is folded 32767 times.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountOf32767,
    ::testing::Values(LongRun{"10\n32767\n2\n1\n" + repeat("1\n", 32768),
                              "n=p=k=" + repeat("a=", 32767) + "nr=32767"},
                      LongRun{"10\n32767\n2\n1\n1\n", "n=p=k=" + repeat("a=", 32767) + "nr=32767"},
                      LongRun{"12\n32767\n" + repeat("-1\n", 32767) + "5\n",
                              "n=" + repeat("a=", 32767) + "p=-1"},
                      LongRun{"12\n32767\n-1\n", "n=" + repeat("a=", 32767) + "p=-1"},
                      LongRun{"21\n32767\n" + repeat("1\n", 32767) + "1000\n",
                              "n=" + repeat("a=", 32767) + "s=16384p=1"},
                      LongRun{"21\n32767\n5\n", "n=" + repeat("a=", 32767) + "s=16384p=-13107"},
                      LongRun{"21\n32767\n3\n", "n=" + repeat("a=", 32767) + "s=-16384p=-21845"}));

}  // namespace
}  // namespace exercitii::testing
