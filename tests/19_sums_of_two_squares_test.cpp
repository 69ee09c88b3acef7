// Choice 19: the pairs of positive whole numbers whose squares add up to the number read, and
// the fast search checked against the loops that try every pair of candidates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "exercises/whole_numbers/19_sums_of_two_squares.h"
#include "program_runner.h"
#include "session.h"
#include "square_pairs_pass_by_pass.h"

namespace exercitii::testing {
namespace {

struct Case {
  const char* n;       // the number typed after "nr="
  const char* answer;  // every line written after the prompt
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.n));
}

class SumsOfTwoSquares : public ::testing::TestWithParam<Case> {};

TEST_P(SumsOfTwoSquares, WritesEveryPairOnItsOwnLine) {
  const ProgramRun run = run_program(std::string("19\n") + GetParam().n + "\n");
  EXPECT_EQ(run.out, kMenuText + "nr=" + GetParam().answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Small, SumsOfTwoSquares,
    ::testing::Values(Case{"2", "i=1 j=1\n"}, Case{"5", "i=1 j=2\ni=2 j=1\n"},
                      Case{"8", "i=2 j=2\n"}, Case{"25", "i=3 j=4\ni=4 j=3\n"},
                      Case{"50", "i=1 j=7\ni=5 j=5\ni=7 j=1\n"},
                      Case{"65", "i=1 j=8\ni=4 j=7\ni=7 j=4\ni=8 j=1\n"},
                      Case{"1000", "i=10 j=30\ni=18 j=26\ni=26 j=18\ni=30 j=10\n"}, Case{"3", ""},
                      Case{"4", ""}, Case{"2.5", ""}, Case{"1", ""}, Case{"0", ""}, Case{"-7", ""},
                      Case{"-2", ""}, Case{"1.9999999", ""},
                      // The pairs are those of the value read, whatever its spelling.
                      Case{"50e-1", "i=1 j=2\ni=2 j=1\n"},
                      // A failed read leaves n at 0.
                      Case{"x", ""}, Case{"", ""}));

// Near the end of what single-real counters can count: the read rounds to an even number above
// 16777216, and the largest candidates are close to 5793. That 33554430 and 33554428 answer at
// once is a figure of the benchmark (build/bench/exercitii_bench).
INSTANTIATE_TEST_SUITE_P(
    Large, SumsOfTwoSquares,
    ::testing::Values(
        Case{"33554430", ""}, Case{"16777216", ""}, Case{"16777217", ""},
        Case{"32000000",
             "i=800 j=5600\ni=2336 j=5152\ni=2720 j=4960\ni=4000 j=4000\ni=4960 j=2720\n"
             "i=5152 j=2336\ni=5600 j=800\n"},
        // 16777231 has no pair, but it is halfway between two single reals and reads as the
        // even 16777232, which has four.
        Case{"16777231", "i=4 j=4096\ni=1924 j=3616\ni=3616 j=1924\ni=4096 j=4\n"},
        Case{"33554428", ""}));

// From 33554432 up the counters of single reals would stop, but the pairs are still exact.
INSTANTIATE_TEST_SUITE_P(
    Beyond, SumsOfTwoSquares,
    ::testing::Values(Case{"33554432", "i=4096 j=4096\n"}, Case{"67108864", ""},
                      Case{"134217728", "i=8192 j=8192\n"},
                      Case{"167772160", "i=4096 j=12288\ni=12288 j=4096\n"},
                      // 5 * 2^100: (2^50)^2 + (2^51)^2.
                      Case{"6338253001141147007483516026880",
                           "i=1.1259e+15 j=2.2518e+15\ni=2.2518e+15 j=1.1259e+15\n"},
                      Case{"1e39", ""}, Case{"3.4e38", ""}));

// What the exercise writes for `n`, run in-process from the menu on.
std::string program_answer(const std::string& n) {
  const Session s = run_session_on("19\n" + n + "\n");
  EXPECT_EQ(s.outcome.ending, Ending::normal) << n;
  const std::string head = kMenuText + "nr=";
  EXPECT_EQ(s.out.substr(0, head.size()), head) << n;
  return s.out.substr(head.size());
}

template <typename Writer>
std::string written_by(Writer write, Single n) {
  StringInput in("");
  StringOutput out;
  RecordingBox box;
  Console con(in, out, box);
  write(con, n);
  con.flush();
  EXPECT_TRUE(box.reports.empty());
  return out.text;
}

std::string pass_by_pass(Single n) {
  return written_by(write_square_pairs_pass_by_pass, n);
}

Single read_single(const std::string& text) {
  StringInput in(text);
  StringOutput out;
  RecordingBox box;
  Console con(in, out, box);
  Single n;
  con.read(n);
  return n;
}

// Every whole n of a range, typed as the user would, against the loops over all pairs. The
// ranges are cut so that each costs about the same (n^3 / 12 passes up to n).
struct Range {
  int first;
  int last;
};

void PrintTo(const Range& r, std::ostream* os) {
  *os << r.first << ".." << r.last;
}

class SameAsEveryPass : public ::testing::TestWithParam<Range> {};

TEST_P(SameAsEveryPass, EveryWholeNumber) {
  for (int n = GetParam().first; n <= GetParam().last; ++n) {
    const std::string typed = std::to_string(n);
    ASSERT_EQ(program_answer(typed), pass_by_pass(read_single(typed))) << "n=" << n;
  }
}

INSTANTIATE_TEST_SUITE_P(UpToTwoThousand, SameAsEveryPass,
                         ::testing::Values(Range{-20, 1000}, Range{1001, 1260}, Range{1261, 1442},
                                           Range{1443, 1587}, Range{1588, 1710}, Range{1711, 1817},
                                           Range{1818, 1913}, Range{1914, 2000}));

// Numbers with a fraction, negative numbers and larger numbers rich in pairs, through the built
// program.
class SameAsEveryPassByProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(SameAsEveryPassByProgram, SameBytes) {
  const std::string typed = GetParam();
  const ProgramRun run = run_program("19\n" + typed + "\n");
  EXPECT_EQ(run.out, kMenuText + "nr=" + pass_by_pass(read_single(typed)));
  EXPECT_EQ(run.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(Selected, SameAsEveryPassByProgram,
                         ::testing::Values("2.5", "4.5", "12.5", "5.000001", "1.5", "0.5", "1e-40",
                                           "-0", "-5", "-32768", "-1e30", "1105", "4225", "5525",
                                           "8125", "10000", "12500"));

// The whole square root, by bisection on integers.
std::uint64_t whole_root(std::uint64_t x) {
  std::uint64_t low = 0;
  std::uint64_t high = 1U << 22U;  // above the root of every x tested here
  while (high - low > 1) {
    const std::uint64_t mid = (low + high) / 2;
    (mid * mid <= x ? low : high) = mid;
  }
  return low;
}

// An independent count: every positive whole i and j with i^2 + j^2 = n, in the order written.
std::string exact_pairs(std::uint64_t n) {
  std::string text;
  for (std::uint64_t i = 1; i * i < n; ++i) {
    const std::uint64_t j = whole_root(n - i * i);
    if (j * j == n - i * i) text += "i=" + std::to_string(i) + " j=" + std::to_string(j) + "\n";
  }
  return text;
}

TEST(SumsOfTwoSquaresExact, BelowTheCountableBound) {
  for (const char* typed : {"30827290", "25000000", "32000000", "16777218", "24999998"}) {
    EXPECT_EQ(program_answer(typed), exact_pairs(std::stoull(typed))) << typed;
  }
}

TEST(SumsOfTwoSquaresExact, AboveTheCountableBound) {
  for (const char* typed :
       {"123309160", "4000000000", "1073741824", "2147483648", "536870912", "268435456000"}) {
    EXPECT_EQ(program_answer(typed), exact_pairs(std::stoull(typed))) << typed;
  }
}

}  // namespace
}  // namespace exercitii::testing
