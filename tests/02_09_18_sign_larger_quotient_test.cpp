// Choices 2, 9 and 18, run through the built program: the exact text after the menu and the end.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "program_runner.h"

namespace exercitii::testing {
namespace {

struct Case {
  const char* input;   // everything typed, the choice included
  const char* answer;  // what follows the menu and its prompt
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}

class SignLargerQuotient : public ::testing::TestWithParam<Case> {};

TEST_P(SignLargerQuotient, WritesSignLargerOrQuotient) {
  const Case& c = GetParam();
  const ProgramRun run = run_program(c.input);
  EXPECT_EQ(run.out, kMenuText + c.answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Sign, SignLargerQuotient,
    ::testing::Values(Case{"2\n5\n", "a=a este pozitiv"}, Case{"2\n-5\n", "a=a este negativ"},
                      Case{"2\n0\n", "a="}, Case{"2\n32767\n", "a=a este pozitiv"},
                      Case{"2\n-32768\n", "a=a este negativ"},
                      Case{"2\n40000\n", "a=a este negativ"}, Case{"2\n65536\n", "a="},
                      // A failed read leaves a at 0, which writes nothing.
                      Case{"2\nabc\n", "a="}, Case{"2\n", "a="}));

INSTANTIATE_TEST_SUITE_P(
    LargerOfTwo, SignLargerQuotient,
    ::testing::Values(Case{"9\n3\n7\n", "a=b=7"}, Case{"9\n7\n3\n", "a=b=7"},
                      Case{"9\n2.5\n2.5\n", "a=b=2.5"}, Case{"9\n-1\n-2\n", "a=b=-1"},
                      Case{"9\n0.1\n0.2\n", "a=b=0.2"}, Case{"9\n123.456\n1\n", "a=b=123.456001"},
                      Case{"9\n1e39\n5\n", "a=b=3.402823e+38"}, Case{"9 3 4\n", "a=b=4"},
                      // Both fail: a and b stay 0, and b is written.
                      Case{"9\nx\n", "a=b=0"}, Case{"9\n-5\nx\n", "a=b=0"}));

INSTANTIATE_TEST_SUITE_P(
    QuotientAndRemainder, SignLargerQuotient,
    ::testing::Values(Case{"18\n7\n2\n", "a=b=r=1c=3"}, Case{"18\n-7\n2\n", "a=b=r=-1c=-3"},
                      Case{"18\n7\n-2\n", "a=b=r=1c=-3"}, Case{"18\n-7\n-2\n", "a=b=r=-1c=3"},
                      Case{"18\n0\n5\n", "a=b=r=0c=0"}, Case{"18\n5\n7\n", "a=b=r=5c=0"},
                      Case{"18\n-32768\n1\n", "a=b=r=0c=-32768"},
                      Case{"18\n-32768\n2\n", "a=b=r=0c=-16384"}));

struct FaultCase {
  const char* input;
  const char* answer;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}

class QuotientAndRemainderFault : public ::testing::TestWithParam<FaultCase> {};

// The divide fault ends the run by SIGFPE with the prompts visible and nothing after them.
TEST_P(QuotientAndRemainderFault, EndsByDivideFault) {
  const ProgramRun run = run_program(GetParam().input);
  EXPECT_EQ(run.out, kMenuText + GetParam().answer);
  EXPECT_EQ(run.signal, SIGFPE);
  EXPECT_NE(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Faults, QuotientAndRemainderFault,
                         ::testing::Values(FaultCase{"18\n5\n0\n", "a=b="},
                                           FaultCase{"18\n-32768\n-1\n", "a=b="},
                                           // A failed read leaves b at 0.
                                           FaultCase{"18\n5\nq\n", "a=b="}));

}  // namespace
}  // namespace exercitii::testing
