// Choices 5 and 7, run through the built program: the circle from its radius and the root of
// a*x + b = 0.
#include <gtest/gtest.h>

#include "run_expectations.h"

namespace exercitii::testing {
namespace {

class Circle : public ::testing::TestWithParam<Answer> {};

TEST_P(Circle, WritesAreaAndLength) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Radii, Circle,
    ::testing::Values(Answer{"5\n1\n", "DATI RAZA=A=3.141593\nL=6.283185"},
                      Answer{"5\n2\n", "DATI RAZA=A=12.566371\nL=12.566371"},
                      Answer{"5\n10\n", "DATI RAZA=A=314.159271\nL=62.831856"},
                      Answer{"5\n0\n", "DATI RAZA=A=0\nL=0"},
                      Answer{"5\n-0\n", "DATI RAZA=A=0\nL=0"},
                      // A negative radius gives a positive area and a negative length.
                      Answer{"5\n-1\n", "DATI RAZA=A=3.141593\nL=-6.283185"},
                      // A failed read leaves R at 0.
                      Answer{"5\nx\n", "DATI RAZA=A=0\nL=0"}));

// pi * 11 rounded to a single real before the second product would give 380.132751.
INSTANTIATE_TEST_SUITE_P(AreaRoundedOnlyAtTheStore, Circle,
                         ::testing::Values(Answer{"5\n11\n", "DATI RAZA=A=380.132721\nL=69.115044"},
                                           Answer{"5\n17\n",
                                                  "DATI RAZA=A=907.920288\nL=106.814156"}));

class CircleOverflow : public ::testing::TestWithParam<RealFaultRun> {};

// The area is stored before anything of the answer is written.
TEST_P(CircleOverflow, EndsBeforeTheAnswer) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(LargeRadius, CircleOverflow,
                         ::testing::Values(RealFaultRun{"5\n1.1e19\n", "DATI RAZA=", kOverflow},
                                           RealFaultRun{"5\n-1e30\n", "DATI RAZA=", kOverflow}));

class FirstDegree : public ::testing::TestWithParam<Answer> {};

TEST_P(FirstDegree, WritesRootOrVerdict) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Roots, FirstDegree,
                         ::testing::Values(Answer{"7\n2\n4\n", "a=b=x=-2"},
                                           Answer{"7\n3\n1\n", "a=b=x=-0.333333"},
                                           Answer{"7\n-4\n2\n", "a=b=x=0.5"},
                                           // Zeros of both signs are written as 0.
                                           Answer{"7\n-2\n0\n", "a=b=x=0"},
                                           Answer{"7\n2\n0\n", "a=b=x=0"},
                                           Answer{"7\n1e-30\n1e-30\n", "a=b=x=-1"}));

INSTANTIATE_TEST_SUITE_P(ZeroCoefficient, FirstDegree,
                         ::testing::Values(Answer{"7\n0\n0\n", "a=b=ecuatie nedeterminata"},
                                           Answer{"7\n0\n5\n", "a=b=ecuatie imposibila"},
                                           Answer{"7\n-0\n5\n", "a=b=ecuatie imposibila"},
                                           // 1e-50 reads as 0.
                                           Answer{"7\n1e-50\n-0\n", "a=b=ecuatie nedeterminata"},
                                           // Both reads fail and leave 0.
                                           Answer{"7\nx\n", "a=b=ecuatie nedeterminata"}));

class FirstDegreeOverflow : public ::testing::TestWithParam<RealFaultRun> {};

TEST_P(FirstDegreeOverflow, EndsBeforeTheAnswer) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RootBeyondSingle, FirstDegreeOverflow,
                         ::testing::Values(RealFaultRun{"7\n1e-30\n1e30\n", "a=b=", kOverflow}));

}  // namespace
}  // namespace exercitii::testing
