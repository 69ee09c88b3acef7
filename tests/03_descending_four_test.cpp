// Choice 3: four whole numbers written from the largest to the smallest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "program_runner.h"
#include "session.h"

namespace exercitii::testing {
namespace {

struct Case {
  const char* input;   // a, b, c and d as typed
  const char* answer;  // what follows the four prompts
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}

class DescendingFour : public ::testing::TestWithParam<Case> {};

TEST_P(DescendingFour, WritesLargestFirst) {
  const ProgramRun run = run_program(std::string("3\n") + GetParam().input);
  EXPECT_EQ(run.out, kMenuText + "a=b=c=d=" + GetParam().answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Typed, DescendingFour,
    ::testing::Values(Case{"1\n2\n3\n4\n", "4 3 2 1"}, Case{"3\n1\n4\n2\n", "4 3 2 1"},
                      Case{"4\n3\n2\n1\n", "4 3 2 1"}, Case{"5\n5\n5\n5\n", "5 5 5 5"},
                      Case{"2\n2\n1\n1\n", "2 2 1 1"}, Case{"-7\n0\n12\n-7\n", "12 0 -7 -7"},
                      // Signed comparisons: the largest and smallest 16-bit values.
                      Case{"32767\n-32768\n0\n-1\n", "32767 0 -1 -32768"},
                      // 40000 reads as -25536, 65535 as -1.
                      Case{"40000\n1\n65535\n0\n", "1 0 -1 -25536"},
                      // All four on one line; a failed read leaves the rest at 0.
                      Case{"9 8 7 6\n", "9 8 7 6"}, Case{"9\n-3\nx\n", "9 0 0 -3"},
                      Case{"", "0 0 0 0"}));

std::string descending_text(std::array<int, 4> v) {
  std::sort(v.begin(), v.end(), std::greater<>());
  return std::to_string(v[0]) + " " + std::to_string(v[1]) + " " + std::to_string(v[2]) + " " +
         std::to_string(v[3]);
}

// Every leaf of the tree, and every way of reaching it with equal values: all 4^4 orders of four
// values drawn from a set that holds both ends of the 16-bit range, with repeats.
TEST(DescendingFourTree, EveryOrderOfEveryChoiceOfValues) {
  const std::array<int, 4> values = {-32768, -1, 0, 32767};
  for (int code = 0; code < 256; ++code) {
    const std::array<int, 4> v = {values[code & 3], values[(code >> 2) & 3],
                                  values[(code >> 4) & 3], values[(code >> 6) & 3]};
    const std::string input = "3\n" + std::to_string(v[0]) + "\n" + std::to_string(v[1]) + "\n" +
                              std::to_string(v[2]) + "\n" + std::to_string(v[3]) + "\n";
    const Session s = run_session_on(input);
    EXPECT_EQ(s.out, kMenuText + "a=b=c=d=" + descending_text(v)) << input;
  }
}

// The 24 orders of four distinct values reach the 24 leaves one each.
TEST(DescendingFourTree, EveryPermutationOfDistinctValues) {
  std::array<int, 4> v = {-5, 1, 2, 300};
  do {
    const std::string input = "3\n" + std::to_string(v[0]) + "\n" + std::to_string(v[1]) + "\n" +
                              std::to_string(v[2]) + "\n" + std::to_string(v[3]) + "\n";
    EXPECT_EQ(run_session_on(input).out, kMenuText + "a=b=c=d=300 2 1 -5") << input;
  } while (std::next_permutation(v.begin(), v.end()));
}

}  // namespace
}  // namespace exercitii::testing
