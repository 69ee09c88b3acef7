// Choice 8: the largest number formed by the hundreds, tens and units of the number read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "program_runner.h"
#include "session.h"

namespace exercitii::testing {
namespace {

struct Case {
  const char* n;       // the number typed after "nr="
  const char* answer;  // what follows "nr(max)="
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.n));
}

class LargestFromDigits : public ::testing::TestWithParam<Case> {};

TEST_P(LargestFromDigits, WritesLargestArrangement) {
  const ProgramRun run = run_program(std::string("8\n") + GetParam().n + "\n");
  EXPECT_EQ(run.out, kMenuText + "nr=nr(max)=" + GetParam().answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(ThreeDigits, LargestFromDigits,
                         ::testing::Values(Case{"123", "321"}, Case{"321", "321"},
                                           Case{"100", "100"}, Case{"999", "999"},
                                           Case{"909", "990"}, Case{"990", "990"}, Case{"5", "500"},
                                           Case{"12", "210"}, Case{"0", "0"}, Case{"-123", "-123"},
                                           Case{"-321", "-123"}, Case{"-105", "-15"},
                                           Case{"x", "0"}));

// The hundreds are what is left after two divisions by 10; the 16-bit sum can wrap.
INSTANTIATE_TEST_SUITE_P(
    MoreDigits, LargestFromDigits,
    ::testing::Values(Case{"1234", "1243"}, Case{"9999", "9999"}, Case{"1000", "1000"},
                      Case{"32767", "-32760"}, Case{"-32768", "-1007"},
                      // -12 hundreds are the smallest part and go last: -300 - 40 - 12.
                      Case{"-1234", "-352"}, Case{"6559", "6595"},
                      // 32700 + 90 + 5 wraps to -32741.
                      Case{"32759", "-32741"},
                      // Read as -32768 and -1.
                      Case{"32768", "-1007"}, Case{"65535", "-1"}));

// The greatest value that the digits of n form, missing leading digits counted as zeros and the
// sign kept, found by trying the six arrangements.
int greatest_arrangement(int n) {
  const int sign = n < 0 ? -1 : 1;
  std::array<int, 3> d = {std::abs(n) / 100, std::abs(n) / 10 % 10, std::abs(n) % 10};
  std::sort(d.begin(), d.end());
  int best = -100000;
  do {
    best = std::max(best, sign * (100 * d[0] + 10 * d[1] + d[2]));
  } while (std::next_permutation(d.begin(), d.end()));
  return best;
}

TEST(LargestFromDigitsTree, EveryNumberOfThreeDigits) {
  for (int n = -999; n <= 999; ++n) {
    const Session s = run_session_on("8\n" + std::to_string(n) + "\n");
    ASSERT_EQ(s.out, kMenuText + "nr=nr(max)=" + std::to_string(greatest_arrangement(n)))
        << "n=" << n;
  }
}

}  // namespace
}  // namespace exercitii::testing
