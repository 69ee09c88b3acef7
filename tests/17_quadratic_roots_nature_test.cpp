// Choice 17, run through the built program: the nature of the roots of a*x*x + b*x + c = 0 from
// the discriminant, the product and the sum of the roots.
#include <gtest/gtest.h>

#include "run_expectations.h"

namespace exercitii::testing {
namespace {

class RootsNature : public ::testing::TestWithParam<Answer> {};

TEST_P(RootsNature, WritesExactVerdict) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, RootsNature,
    ::testing::Values(
        Answer{"17\n1\n2\n5\n", "a=b=c=ecuatia nu are solutii reale"},
        Answer{"17\n1\n1\n1\n", "a=b=c=ecuatia nu are solutii reale"},
        // s is a negative zero, which counts as zero.
        Answer{"17\n1\n0\n0\n", "a=b=c=x1=x2=0"}, Answer{"17\n1\n-2\n1\n", "a=b=c=x1=x2;x1,x2>0"},
        Answer{"17\n-1\n2\n-1\n", "a=b=c=x1=x2;x1,x2>0"},
        Answer{"17\n1\n2\n1\n", "a=b=c=x1=x2;x1,x2<0"}, Answer{"17\n1\n-1\n0\n", "a=b=c=x1=0,x2>0"},
        Answer{"17\n1\n1\n0\n", "a=b=c=x1=0,x2<0"}, Answer{"17\n1\n-3\n2\n", "a=b=c=x1>0;x2>0"},
        Answer{"17\n1\n3\n2\n", "a=b=c=xd1,x2<0"}, Answer{"17\n1\n0\n-1\n", "a=b=c=x1>0,x2<0"},
        Answer{"17\n-1\n0\n1\n", "a=b=c=x1>0,x2<0"},
        Answer{"17\n1\n-1\n-2\n", "a=b=c=x1<0;x2>0;|x1|<|x2|"},
        Answer{"17\n1\n1\n-2\n", "a=b=c=x1<0;x2>0;|x1|>|x2|"}));

INSTANTIATE_TEST_SUITE_P(
    StoredQuotients, RootsNature,
    ::testing::Values(
        // b*b - 4*a*c is 2^-24 in extended: two roots, not a double one.
        Answer{"17\n0.25\n1.000244140625\n1.00048828125\n", "a=b=c=xd1,x2<0"},
        // p = 1e-30 / 1e30 underflows to 0 at the store.
        Answer{"17\n1e30\n-1e10\n1e-30\n", "a=b=c=x1=0,x2>0"},
        // s = -1e-20 / 1e30 underflows to 0 too, which goes with the negative answer.
        Answer{"17\n1e30\n1e-20\n0\n", "a=b=c=x1=0,x2<0"}));

class RootsNatureFault : public ::testing::TestWithParam<RealFaultRun> {};

TEST_P(RootsNatureFault, EndsWithoutVerdict) {
  expect_run(GetParam());
}

// a is never tested: a zero a makes d = b*b, never negative, and c / a follows.
INSTANTIATE_TEST_SUITE_P(DivisionByA, RootsNatureFault,
                         ::testing::Values(RealFaultRun{"17\n0\n1\n1\n", "a=b=c=", kDivideByZero},
                                           RealFaultRun{"17\n0\n0\n-3\n", "a=b=c=", kDivideByZero},
                                           RealFaultRun{"17\n0\n0\n0\n", "a=b=c=", kInvalid},
                                           RealFaultRun{"17\n-0\n5\n-0\n", "a=b=c=", kInvalid},
                                           // Every read fails: a, b and c stay 0.
                                           RealFaultRun{"17\nx\n", "a=b=c=", kInvalid}));

INSTANTIATE_TEST_SUITE_P(
    Overflow, RootsNatureFault,
    ::testing::Values(RealFaultRun{"17\n1\n1e20\n0\n", "a=b=c=", kOverflow},
                      // d = 4 fits; p = -1e30 / 1e-30 does not.
                      RealFaultRun{"17\n1e-30\n0\n-1e30\n", "a=b=c=", kOverflow},
                      // d = 1e20 and p = 0 fit; s = -1e10 / 1e-30 does not.
                      RealFaultRun{"17\n1e-30\n1e10\n0\n", "a=b=c=", kOverflow}));

}  // namespace
}  // namespace exercitii::testing
