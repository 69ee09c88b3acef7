// Choice 1, run through the built program: three whole numbers tested as the sides of a triangle.
#include <gtest/gtest.h>

#include "run_expectations.h"

namespace exercitii::testing {
namespace {

constexpr const char* kYes = "a=b=c=DA ele pot fi laturile unui triunghi";
constexpr const char* kNo = "a=b=c=ele nu pot fi laturile unui triunghi";

class TriangleSides : public ::testing::TestWithParam<Answer> {};

TEST_P(TriangleSides, WritesWhetherTheyAreSides) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RightTriangleByEachTest, TriangleSides,
                         ::testing::Values(Answer{"1\n5\n3\n4\n", kYes},
                                           // Test 1 has the quotient 4 / 3 = 1 and the sum 81.
                                           Answer{"1\n3\n5\n4\n", kYes},
                                           Answer{"1\n3\n4\n5\n", kYes},
                                           Answer{"1\n5 3 4\n", kYes}));

INSTANTIATE_TEST_SUITE_P(NotRight, TriangleSides,
                         ::testing::Values(Answer{"1\n2\n3\n4\n", kNo}, Answer{"1\n1\n1\n1\n", kNo},
                                           // Test 1 sums to 25 but the side is negative.
                                           Answer{"1\n-5\n3\n4\n", kNo}));

INSTANTIATE_TEST_SUITE_P(QuotientAndSignsInTheSum, TriangleSides,
                         ::testing::Values(Answer{"1\n5\n0\n5\n", kYes},
                                           Answer{"1\n4\n4\n0\n", kYes},
                                           // 1 + 16 + (2 * -1 * 4) * (4 / 3) = 9.
                                           Answer{"1\n3\n-1\n4\n", kYes},
                                           // Test 2: 4 + 16 + (2 * 2 * -4) * (2 / 2) = 4.
                                           Answer{"1\n2\n2\n-4\n", kYes}));

INSTANTIATE_TEST_SUITE_P(
    WrapsIn32Bits, TriangleSides,
    ::testing::Values(
        Answer{"1\n5\n2147483645\n4\n", kYes}, Answer{"1\n5\n-2147483645\n4\n", kYes},
        // 65536 squared, and the cross term times the quotient 65536, wrap to 0, leaving 1.
        Answer{"1\n1\n1\n65536\n", kYes},
        // The square of -2147483648 and twice it wrap to 0, leaving 9.
        Answer{"1\n3\n-2147483648\n3\n", kYes}));

// sqrt(100000001) is 10000.00005, which a single real would round to 10000.
INSTANTIATE_TEST_SUITE_P(RootComparedUnrounded, TriangleSides,
                         ::testing::Values(Answer{"1\n10000\n10000\n-1\n", kNo}));

class TriangleSidesDivideFault : public ::testing::TestWithParam<DivideFaultRun> {};

TEST_P(TriangleSidesDivideFault, EndsBeforeAnyAnswer) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    ZeroDivisor, TriangleSidesDivideFault,
    ::testing::Values(DivideFaultRun{"1\n0\n3\n4\n", "a=b=c="},
                      // The sum of squares of test 1 is negative, but the division comes first.
                      DivideFaultRun{"1\n0\n46341\n0\n", "a=b=c="},
                      // Test 1 fails (sum 16), test 2 divides by b.
                      DivideFaultRun{"1\n5\n0\n4\n", "a=b=c="},
                      DivideFaultRun{"1\n5\n4\n0\n", "a=b=c="},
                      // The failed read leaves a at 0; the later reads do nothing.
                      DivideFaultRun{"1\nx\n3\n4\n", "a=b=c="}));

class TriangleSidesNegativeSum : public ::testing::TestWithParam<RealFaultRun> {};

// The domain report is shown and the run goes on, to the comparison with the NaN.
TEST_P(TriangleSidesNegativeSum, DomainErrorThenInvalid) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Wrapped, TriangleSidesNegativeSum,
    ::testing::Values(RealFaultRun{"1\n1\n46341\n0\n", "a=b=c=", kDomainReport + kInvalid},
                      // 4 + 16 + (2 * -2 * 4) * (4 / 1) = -44, negative without any wrap.
                      RealFaultRun{"1\n1\n-2\n4\n", "a=b=c=", kDomainReport + kInvalid}));

}  // namespace
}  // namespace exercitii::testing
