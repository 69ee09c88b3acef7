// Choice 6, run through the built program: the real roots of a*x*x + b*x + c = 0.
#include <gtest/gtest.h>

#include "run_expectations.h"

namespace exercitii::testing {
namespace {

class Quadratic : public ::testing::TestWithParam<Answer> {};

TEST_P(Quadratic, WritesRootsOrVerdict) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(TwoRoots, Quadratic,
                         ::testing::Values(Answer{"6\n1\n-3\n2\n", "a=b=c=x1=1x2=2"},
                                           Answer{"6\n1\n-5\n6\n", "a=b=c=x1=2x2=3"},
                                           Answer{"6\n2\n-7\n3\n", "a=b=c=x1=0.5x2=3"},
                                           Answer{"6\n1\n-1\n-1\n",
                                                  "a=b=c=x1=-0.618034x2=1.618034"},
                                           Answer{"6\n1\n0\n-2\n", "a=b=c=x1=-1.414214x2=1.414214"},
                                           Answer{"6\n3\n0\n-1\n", "a=b=c=x1=-0.57735x2=0.57735"}));

// x1 takes the minus sign in front of the root, so with a negative a it is the larger root.
INSTANTIATE_TEST_SUITE_P(NegativeLeadingCoefficient, Quadratic,
                         ::testing::Values(Answer{"6\n-1\n0\n4\n", "a=b=c=x1=2x2=-2"},
                                           Answer{"6\n-1\n3\n-2\n", "a=b=c=x1=2x2=1"}));

INSTANTIATE_TEST_SUITE_P(DoubleRoot, Quadratic,
                         ::testing::Values(Answer{"6\n1\n2\n1\n", "a=b=c=x1=x2-1"},
                                           Answer{"6\n1\n1\n0.25\n", "a=b=c=x1=x2-0.5"},
                                           // -0 / 2 is a negative zero, written as 0.
                                           Answer{"6\n1\n0\n0\n", "a=b=c=x1=x20"}));

// b*b is 1 + 2^-11 + 2^-24 in extended and 4*a*c is 1 + 2^-11, so d is 2^-24, not 0.
INSTANTIATE_TEST_SUITE_P(DiscriminantInExtended, Quadratic,
                         ::testing::Values(Answer{"6\n0.25\n1.000244140625\n1.00048828125\n",
                                                  "a=b=c=x1=-2.000977x2=-2"}));

INSTANTIATE_TEST_SUITE_P(NoRealRoots, Quadratic,
                         ::testing::Values(Answer{"6\n1\n0\n1\n", "a=b=c=ecuatie imposibila in R"},
                                           Answer{"6\n1\n1\n1\n",
                                                  "a=b=c=ecuatie imposibila in R"}));

INSTANTIATE_TEST_SUITE_P(FirstDegreeFallback, Quadratic,
                         ::testing::Values(Answer{"6\n0\n2\n4\n", "a=b=c=x=-2"},
                                           Answer{"6\n0\n2\n0\n", "a=b=c=x=0"},
                                           Answer{"6\n-0\n-4\n2\n", "a=b=c=x=0.5"},
                                           Answer{"6\n0\n0\n0\n", "a=b=c=ecuatie nedeterminata"},
                                           Answer{"6\n0\n0\n3\n", "a=b=c=ecuatie imposibila"},
                                           // Every read fails after the first; b and c stay 0.
                                           Answer{"6\n0\nx\n", "a=b=c=ecuatie nedeterminata"}));

class QuadraticOverflow : public ::testing::TestWithParam<RealFaultRun> {};

// d and both roots are stored before anything of the answer is written.
TEST_P(QuadraticOverflow, EndsBeforeTheAnswer) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, QuadraticOverflow,
    ::testing::Values(RealFaultRun{"6\n1\n1e20\n0\n", "a=b=c=", kOverflow},
                      // d = 1e20 fits; x1 = -2e10 / 2e-38 does not.
                      RealFaultRun{"6\n1e-38\n1e10\n0\n", "a=b=c=", kOverflow},
                      // x1 = (1024 - 1024) / 2e-38 = 0 fits; x2 = 2048 / 2e-38 does not.
                      RealFaultRun{"6\n1e-38\n-1024\n0\n", "a=b=c=", kOverflow},
                      RealFaultRun{"6\n0\n1e-30\n1e30\n", "a=b=c=", kOverflow}));

}  // namespace
}  // namespace exercitii::testing
