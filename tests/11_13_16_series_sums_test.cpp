// Choices 11, 13 and 16, run through the built program: the series sums up to a bound and the sum
// of three reciprocals.
#include <gtest/gtest.h>

#include <string>

#include "numbers/real_format.h"
#include "numbers/reals.h"
#include "run_expectations.h"
#include "session.h"

namespace exercitii::testing {
namespace {

class SeriesSums : public ::testing::TestWithParam<Answer> {};

TEST_P(SeriesSums, WritesTheSum) {
  expect_run(GetParam());
}

// The digits depend on 1/(i*i) + E being formed in extended and rounded only at the store.
INSTANTIATE_TEST_SUITE_P(
    ReciprocalSquares, SeriesSums,
    ::testing::Values(Answer{"11\n1\n", "n=E=1"}, Answer{"11\n2\n", "n=E=1.25"},
                      Answer{"11\n2.5\n", "n=E=1.25"}, Answer{"11\n3\n", "n=E=1.361111"},
                      Answer{"11\n10\n", "n=E=1.549768"}, Answer{"11\n100\n", "n=E=1.634984"}));

INSTANTIATE_TEST_SUITE_P(
    FractionSeries, SeriesSums,
    ::testing::Values(Answer{"13\n1\n", "n=E=0.166667"}, Answer{"13\n2\n", "n=E=0.333333"},
                      Answer{"13\n2.5\n", "n=E=0.333333"}, Answer{"13\n3\n", "n=E=0.483333"},
                      Answer{"13\n10\n", "n=E=1.186544"}, Answer{"13\n100\n", "n=E=3.216886"}));

// The test follows the body: one term for any bound below 2, also when the read fails and n
// stays 0.
INSTANTIATE_TEST_SUITE_P(OneTermBelowTwo, SeriesSums,
                         ::testing::Values(Answer{"11\n0\n", "n=E=1"}, Answer{"11\n-5\n", "n=E=1"},
                                           Answer{"11\n1.9\n", "n=E=1"}, Answer{"11\nx\n", "n=E=1"},
                                           Answer{"11\n", "n=E=1"}, Answer{"11\n-1e39\n", "n=E=1"},
                                           Answer{"13\n0\n", "n=E=0.166667"},
                                           Answer{"13\n-0\n", "n=E=0.166667"},
                                           Answer{"13\n-5\n", "n=E=0.166667"},
                                           Answer{"13\nx\n", "n=E=0.166667"}));

// The counter stops growing at 16777216; every larger bound, up to the largest single real, gives
// the sum of that bound.
INSTANTIATE_TEST_SUITE_P(BoundsTheCounterCannotPass, SeriesSums,
                         ::testing::Values(Answer{"11\n16777215\n", "n=E=1.644725"},
                                           Answer{"11\n16777216\n", "n=E=1.644725"},
                                           Answer{"11\n1e30\n", "n=E=1.644725"},
                                           Answer{"11\n1e39\n", "n=E=1.644725"},
                                           Answer{"13\n16777215\n", "n=E=13.40369"},
                                           Answer{"13\n16777216\n", "n=E=13.40369"},
                                           Answer{"13\n1e30\n", "n=E=13.40369"},
                                           Answer{"13\n1e39\n", "n=E=13.40369"}));

INSTANTIATE_TEST_SUITE_P(
    ThreeReciprocals, SeriesSums,
    ::testing::Values(Answer{"16\n1\n2\n4\n", "x=y=z=E=1.75"},
                      Answer{"16\n-1\n-2\n-4\n", "x=y=z=E=-1.75"},
                      Answer{"16\n3\n3\n3\n", "x=y=z=E=1"},
                      Answer{"16\n0.5\n0.25\n0.125\n", "x=y=z=E=14"},
                      // 1/x and 1/y lie beyond the single-real range but cancel before the store.
                      Answer{"16\n1e-39\n-1e-39\n4\n", "x=y=z=E=0.25"},
                      Answer{"16\n3e-39\n1e38\n1\n", "x=y=z=E=3.333333e+38"}));

class ThreeReciprocalsFault : public ::testing::TestWithParam<RealFaultRun> {};

// The sum is formed after the three reads, so every prompt is written before the fault.
TEST_P(ThreeReciprocalsFault, EndsBeforeTheAnswer) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ThreeReciprocalsFault,
    ::testing::Values(RealFaultRun{"16\n0\n2\n4\n", "x=y=z=", kDivideByZero},
                      RealFaultRun{"16\n1\n0\n4\n", "x=y=z=", kDivideByZero},
                      RealFaultRun{"16\n1\n2\n0\n", "x=y=z=", kDivideByZero},
                      RealFaultRun{"16\n-0\n2\n4\n", "x=y=z=", kDivideByZero},
                      RealFaultRun{"16\n1e-50\n2\n4\n", "x=y=z=", kDivideByZero},
                      // A failed read leaves z at 0.
                      RealFaultRun{"16\n1\n2\nx\n", "x=y=z=", kDivideByZero},
                      RealFaultRun{"16\n1e-39\n1\n1\n", "x=y=z=", kOverflow},
                      RealFaultRun{"16\n1\n1\n-2.9e-39\n", "x=y=z=", kOverflow}));

// The series loops end as soon as a pass leaves E unchanged. These run every pass that the loops
// would run without that, up to where the counter stops growing, and compare the answers at the
// bounds around the last change of E and at the end.
std::string answer_for(const char* choice, const std::string& n) {
  const Session s = run_session_on(std::string(choice) + "\n" + n + "\n");
  return s.out.substr(kMenuText.size());
}

TEST(SeriesSumsEndEarly, ReciprocalSquaresAgreeWithEveryPass) {
  Single i = Single(1);
  Single E = Single(0);
  Single last_i;
  long t = 0;
  do {
    E = store(Ext(1) / (i * i) + E);
    ++t;
    if (t == 4095 || t == 4096 || t == 4097 || t == 16777215 || t == 16777216) {
      EXPECT_EQ(answer_for("11", std::to_string(t)), "n=E=" + format_real(E)) << t;
    }
    last_i = i;
    i = store(i + 1);
  } while (i != last_i);
  EXPECT_EQ(answer_for("11", "1e30"), "n=E=" + format_real(E));
}

TEST(SeriesSumsEndEarly, FractionSeriesAgreesWithEveryPass) {
  Single i = Single(1);
  Single j = Single(1);
  Single k = Single(2);
  Single E = Single(0);
  Single last_i;
  long t = 0;
  do {
    const Single a = k;
    last_i = i;
    i = store(i + 1);
    k = store(k + 1);
    E = store(j / (a * k) + E);
    j = store(j + 1);
    ++t;
    if (t == 2097148 || t == 2097149 || t == 2097150 || t == 16777214 || t == 16777215 ||
        t == 16777216) {
      EXPECT_EQ(answer_for("13", std::to_string(t)), "n=E=" + format_real(E)) << t;
    }
  } while (i != last_i);
  EXPECT_EQ(answer_for("13", "1e30"), "n=E=" + format_real(E));
}

}  // namespace
}  // namespace exercitii::testing
