// Choice 24, run through the built program: the prompts, the ratio written, and the faults that
// end the run before it.
#include <gtest/gtest.h>

#include <string>

#include "list_inputs.h"
#include "program_runner.h"

namespace exercitii::testing {
namespace {

struct Case {
  std::string input;   // everything typed after the choice
  std::string answer;  // what follows the menu and its prompt
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.input.substr(0, 60));
}

class NeighbourRatio : public ::testing::TestWithParam<Case> {};

TEST_P(NeighbourRatio, WritesTheLastRatio) {
  const ProgramRun run = run_program("24\n" + GetParam().input);
  EXPECT_EQ(run.out, kMenuText + GetParam().answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

// The quotient written is the one of the last pair of the sorted list.
INSTANTIATE_TEST_SUITE_P(
    LastPair, NeighbourRatio,
    ::testing::Values(Case{"3\n3\n1\n2\n", "n=" + prompts(3) + "RAP=0.666667"},
                      Case{"4\n1\n2\n3\n4\n", "n=" + prompts(4) + "RAP=0.75"},
                      Case{"4\n4\n3\n2\n1\n", "n=" + prompts(4) + "RAP=0.75"},
                      Case{"5\n7\n1\n1\n1\n1\n", "n=" + prompts(5) + "RAP=0.142857"},
                      Case{"2\n4\n4\n", "n=" + prompts(2) + "RAP=1"},
                      Case{"2\n8\n2\n", "n=" + prompts(2) + "RAP=0.25"},
                      Case{"2\n-4\n-2\n", "n=" + prompts(2) + "RAP=2"},
                      Case{"3\n-6\n2\n-3\n", "n=" + prompts(3) + "RAP=-1.5"},
                      Case{"3\n0.1\n0.3\n0.2\n", "n=" + prompts(3) + "RAP=0.666667"}));

// A quotient of zero, possible only for a leading zero, leaves r as it is; a negative zero reads
// the same as zero, and a quotient too small for a single real becomes 0 without a fault.
INSTANTIATE_TEST_SUITE_P(Zeros, NeighbourRatio,
                         ::testing::Values(Case{"3\n0\n2\n5\n", "n=" + prompts(3) + "RAP=0.4"},
                                           Case{"2\n0\n5\n", "n=" + prompts(2) + "RAP=0"},
                                           Case{"2\n5\n-0\n", "n=" + prompts(2) + "RAP=0"},
                                           Case{"2\n-0\n5\n", "n=" + prompts(2) + "RAP=0"},
                                           Case{"3\n-0\n2\n5\n", "n=" + prompts(3) + "RAP=0.4"},
                                           Case{"3\n5\n0\n2\n", "n=" + prompts(3) + "RAP=0.4"},
                                           Case{"2\n1e38\n1e-38\n", "n=" + prompts(2) + "RAP=0"},
                                           Case{"3\n1e-30\n1e30\n2e30\n",
                                                "n=" + prompts(3) + "RAP=0.5"}));

// The number of elements is n rounded up, the loops reaching the last of them; above 100 the
// first 100 numbers are read, whatever the count, and the largest single real ends as quickly.
INSTANTIATE_TEST_SUITE_P(
    Counts, NeighbourRatio,
    ::testing::Values(Case{"2.5\n5\n1\n10\n", "n=" + prompts(3) + "RAP=0.5"},
                      Case{"1.01\n8\n2\n", "n=" + prompts(2) + "RAP=0.25"},
                      Case{"99.5\n" + typed_run(100, -1, 100), "n=" + prompts(100) + "RAP=0.99"},
                      Case{"100\n" + typed_run(1, 1, 100), "n=" + prompts(100) + "RAP=0.99"},
                      Case{"100.5\n" + typed_run(1, 1, 101), "n=" + prompts(100) + "RAP=0.99"},
                      Case{"150\n" + typed_run(150, -1, 150), "n=" + prompts(100) + "RAP=0.993333"},
                      Case{"1e30\n" + typed_run(1, 1, 100), "n=" + prompts(100) + "RAP=0.99"},
                      Case{"1e39\n" + typed_run(-1, -1, 100), "n=" + prompts(100) + "RAP=2"}));

struct FaultCase {
  std::string input;   // everything typed after the choice
  std::string answer;  // what is written before the fault
  const char* fault;   // its name in the report
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.input.substr(0, 60));
}

class NeighbourRatioFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(NeighbourRatioFault, EndsBeforeTheRatio) {
  const FaultCase& c = GetParam();
  const ProgramRun run = run_program("24\n" + c.input);
  EXPECT_EQ(run.out, kMenuText + c.answer);
  EXPECT_EQ(run.err, std::string("exercitii: Floating Point: ") + c.fault + "\n");
  EXPECT_EQ(run.exit_status, 3);
}

// Every quotient is formed, so a zero anywhere but first in the sorted list is a divisor.
INSTANTIATE_TEST_SUITE_P(
    ZeroDivisor, NeighbourRatioFault,
    ::testing::Values(FaultCase{"3\n-2\n0\n3\n", "n=" + prompts(3), "Divide by Zero"},
                      FaultCase{"4\n5\n-3\n0\n-5\n", "n=" + prompts(4), "Divide by Zero"},
                      FaultCase{"6\n2\n-1\n1\n0\n-2\n-3\n", "n=" + prompts(6), "Divide by Zero"},
                      FaultCase{"3\n0\n0\n4\n", "n=" + prompts(3), "Invalid"},
                      FaultCase{"4\n-1\n0\n0\n4\n", "n=" + prompts(4), "Divide by Zero"},
                      FaultCase{"2\n0\n0\n", "n=" + prompts(2), "Invalid"},
                      FaultCase{"2\n0\n-0\n", "n=" + prompts(2), "Invalid"},
                      FaultCase{"2\n-0\n0\n", "n=" + prompts(2), "Invalid"}));

// A quotient beyond the largest single real, in the first pair or in the scan.
INSTANTIATE_TEST_SUITE_P(
    Overflow, NeighbourRatioFault,
    ::testing::Values(FaultCase{"2\n-1e38\n-1e-38\n", "n=" + prompts(2), "Overflow"},
                      FaultCase{"3\n-1e38\n-1e-38\n1\n", "n=" + prompts(3), "Overflow"},
                      FaultCase{"2.5\n-1e-38\n4\n-1e38\n", "n=" + prompts(3), "Overflow"},
                      FaultCase{"3\n-1e-39\n-4\n-1\n", "n=" + prompts(3), "Overflow"}));

// A number whose read failed is 0 and divides like a typed zero.
INSTANTIATE_TEST_SUITE_P(FailedReads, NeighbourRatioFault,
                         ::testing::Values(FaultCase{"3\n4\nx\n", "n=" + prompts(3), "Invalid"},
                                           FaultCase{"3\n-4\n", "n=" + prompts(3),
                                                     "Divide by Zero"},
                                           FaultCase{"1e39\n", "n=" + prompts(100), "Invalid"}));

// With fewer than two numbers read there is no pair: nothing is divided and r stays 0.
INSTANTIATE_TEST_SUITE_P(FewerThanTwoNumbers, NeighbourRatio,
                         ::testing::Values(Case{"1\n7\n", "n=a[0]=RAP=0"},
                                           Case{"1\n-0\n", "n=a[0]=RAP=0"},
                                           Case{"0.5\n-7\n", "n=a[0]=RAP=0"},
                                           Case{"1\n0\n", "n=a[0]=RAP=0"}, Case{"0\n", "n=RAP=0"},
                                           Case{"-3\n", "n=RAP=0"}, Case{"", "n=RAP=0"},
                                           Case{"x\n", "n=RAP=0"}));

}  // namespace
}  // namespace exercitii::testing
