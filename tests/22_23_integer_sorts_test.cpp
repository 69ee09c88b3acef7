// Choices 22 and 23, run through the built program. The two methods must write the same text for
// every input, so each case is run through both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_inputs.h"
#include "program_runner.h"

namespace exercitii::testing {
namespace {

// Each number followed by a blank, as the list is written.
std::string listed(const std::vector<int>& numbers) {
  std::string text;
  for (const int x : numbers)
    text += std::to_string(x) + " ";
  return text;
}

std::vector<int> run_of(int first, int step, int count) {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i)
    numbers.push_back(first + i * step);
  return numbers;
}

struct Case {
  std::string input;   // everything typed after the choice
  std::string answer;  // what follows the menu and its prompt
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << ::testing::PrintToString(c.input.substr(0, 60));
}

class IntegerSorts : public ::testing::TestWithParam<Case> {};

TEST_P(IntegerSorts, BothMethodsWriteTheSortedList) {
  for (const char* choice : {"22", "23"}) {
    SCOPED_TRACE(choice);
    const ProgramRun run = run_program(std::string(choice) + "\n" + GetParam().input);
    EXPECT_EQ(run.out, kMenuText + GetParam().answer);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.err, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, IntegerSorts,
    ::testing::Values(Case{"5\n3\n-1\n3\n0\n10\n", "n=" + prompts(5) + "-1 0 3 3 10 "},
                      Case{"4\n4\n3\n2\n1\n", "n=" + prompts(4) + "1 2 3 4 "},
                      Case{"3\n2\n2\n2\n", "n=" + prompts(3) + "2 2 2 "},
                      Case{"2\n5\n3\n", "n=" + prompts(2) + "3 5 "}, Case{"1\n42\n", "n=a[0]=42 "},
                      // The smallest number last, and the largest first: each must travel the
                      // whole list.
                      Case{"6\n2\n3\n4\n5\n6\n1\n", "n=" + prompts(6) + "1 2 3 4 5 6 "},
                      Case{"6\n9\n1\n2\n3\n4\n5\n", "n=" + prompts(6) + "1 2 3 4 5 9 "},
                      Case{"6\n1\n-1\n1\n-1\n1\n-1\n", "n=" + prompts(6) + "-1 -1 -1 1 1 1 "}));

// Comparisons are signed, and the numbers are read as 16-bit integers, wrapping.
INSTANTIATE_TEST_SUITE_P(
    SixteenBitValues, IntegerSorts,
    ::testing::Values(Case{"3\n32767\n-32768\n0\n", "n=" + prompts(3) + "-32768 0 32767 "},
                      Case{"3\n40000\n0x10\n65535\n", "n=" + prompts(3) + "-25536 -1 16 "},
                      Case{"2 -7 -8\n", "n=" + prompts(2) + "-8 -7 "}));

// A count of 0 or below reads and writes nothing, -32768 included, whose bound n - 1 wraps around
// to 32767; above 100 only the first 100 numbers are read and sorted, the rest left unread.
INSTANTIATE_TEST_SUITE_P(
    Counts, IntegerSorts,
    ::testing::Values(
        Case{"0\n", "n="}, Case{"-5\n", "n="}, Case{"-1\n7\n", "n="}, Case{"-32767\n", "n="},
        Case{"-32768\n", "n="}, Case{"0x8000\n", "n="},
        Case{"100\n" + typed_run(100, -1, 100), "n=" + prompts(100) + listed(run_of(1, 1, 100))},
        Case{"101\n" + typed_run(101, -1, 101), "n=" + prompts(100) + listed(run_of(2, 1, 100))},
        Case{"32767\n" + typed_run(-1, -1, 150),
             "n=" + prompts(100) + listed(run_of(-100, 1, 100))}));

// Once a read fails, that number and every later one is 0, and all the prompts are still written.
INSTANTIATE_TEST_SUITE_P(FailedReads, IntegerSorts,
                         ::testing::Values(Case{"", "n="}, Case{"x\n", "n="},
                                           Case{"3\n5\n", "n=" + prompts(3) + "0 0 5 "},
                                           Case{"3\n5\nx\n-4\n", "n=" + prompts(3) + "0 0 5 "},
                                           Case{"4\n-3\n2.5\n9\n", "n=" + prompts(4) + "-3 0 0 2 "},
                                           Case{"32767\n", "n=" + prompts(100) +
                                                               listed(std::vector<int>(100, 0))}));

}  // namespace
}  // namespace exercitii::testing
