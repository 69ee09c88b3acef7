// Choice 20, run through the built program: a real count, then the numbers whose positive ones
// are averaged with the mean so far.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "run_expectations.h"

namespace exercitii::testing {
namespace {

class HalvingMean : public ::testing::TestWithParam<Answer> {};

TEST_P(HalvingMean, WritesTheHalvingMean) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sequences, HalvingMean,
                         ::testing::Values(Answer{"20\n3\n4\n6\n8\n", "n=a=a=a=Ma=6.5"},
                                           Answer{"20\n3\n4\n6\n0\n", "n=a=a=a=Ma=5"},
                                           Answer{"20\n5\n4\n6\n-1\n0\n10\n", "n=a=a=a=a=a=Ma=7.5"},
                                           // The first number starts the mean whatever its sign.
                                           Answer{"20\n4\n-2\n2\n0\n4\n", "n=a=a=a=a=Ma=2"},
                                           Answer{"20\n3\n-5\n-1\n-2\n", "n=a=a=a=Ma=-5"},
                                           Answer{"20\n3\n0\n0\n0\n", "n=a=a=a=Ma=0"},
                                           Answer{"20\n4\n1\n0.5\n0.25\n3\n", "n=a=a=a=a=Ma=1.75"},
                                           // Half the sum of two large reals stays in range.
                                           Answer{"20\n2\n3e38\n3.4e38\n", "n=a=a=Ma=3.2e+38"},
                                           Answer{"20\n2\n1e-45\n1e-45\n",
                                                  "n=a=a=Ma=1.401298e-45"}));

// Counting the first number, two are read for any count below 3, and the whole part otherwise.
INSTANTIATE_TEST_SUITE_P(Counts, HalvingMean,
                         ::testing::Values(Answer{"20\n2\n1\n2\n", "n=a=a=Ma=1.5"},
                                           Answer{"20\n1\n4\n6\n8\n", "n=a=a=Ma=5"},
                                           Answer{"20\n0\n4\n6\n8\n", "n=a=a=Ma=5"},
                                           Answer{"20\n-3\n4\n6\n8\n", "n=a=a=Ma=5"},
                                           Answer{"20\n-1e39\n4\n6\n8\n", "n=a=a=Ma=5"},
                                           Answer{"20\n2.5\n1\n2\n4\n", "n=a=a=Ma=1.5"},
                                           Answer{"20\n3.5\n1\n2\n4\n8\n", "n=a=a=a=Ma=2.75"}));

// A failed read keeps its variable: a number never read is 0, and the last number read is
// averaged in again for every remaining position.
INSTANTIATE_TEST_SUITE_P(FailedReads, HalvingMean,
                         ::testing::Values(Answer{"20\nx\n", "n=a=a=Ma=0"},
                                           Answer{"20\n3\nx\n", "n=a=a=a=Ma=0"},
                                           Answer{"20\n3\n4\nx\n", "n=a=a=a=Ma=4"},
                                           Answer{"20\n4\n4\n8\n", "n=a=a=a=a=Ma=7.5"},
                                           Answer{"20\n4\n4\n-8\n", "n=a=a=a=a=Ma=4"}));

std::string repeat(const std::string& text, std::size_t times) {
  std::string s;
  for (std::size_t t = 0; t < times; ++t)
    s += text;
  return s;
}

struct LongRun {
  const char* input;
  std::size_t numbers;  // how many prompts "a=" are written
  const char* answer;
};

void PrintTo(const LongRun& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}

class HalvingMeanLongRun : public ::testing::TestWithParam<LongRun> {};

TEST_P(HalvingMeanLongRun, WritesEveryPrompt) {
  const LongRun& c = GetParam();
  const ProgramRun run = run_program(c.input);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.size(), kMenuText.size() + 2 + 2 * c.numbers + std::string(c.answer).size());
  EXPECT_EQ(run.out, kMenuText + "n=" + repeat("a=", c.numbers) + c.answer);
}

// The input ends after two numbers; the loop still asks for every number of the count, averaging
// 8 in again each time. The counter stops growing at 16777216, so every larger count reads
// 16777216 numbers, one more than the count 16777215.
INSTANTIATE_TEST_SUITE_P(LargeCounts, HalvingMeanLongRun,
                         ::testing::Values(LongRun{"20\n100000\n4\n8\n", 100000, "Ma=8"},
                                           LongRun{"20\n16777215\n4\n8\n", 16777215, "Ma=8"},
                                           LongRun{"20\n16777216\n4\n8\n", 16777216, "Ma=8"},
                                           LongRun{"20\n1e30\n4\n8\n", 16777216, "Ma=8"},
                                           LongRun{"20\n1e39\n4\n8\n", 16777216, "Ma=8"}));

}  // namespace
}  // namespace exercitii::testing
