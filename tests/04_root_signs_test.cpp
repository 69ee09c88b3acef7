// Choice 4, run through the built program: the nature and the signs of the roots from 16-bit
// coefficients.
#include <gtest/gtest.h>

#include "run_expectations.h"

namespace exercitii::testing {
namespace {

class RootSigns : public ::testing::TestWithParam<Answer> {};

TEST_P(RootSigns, WritesNatureAndSignsOfTheRoots) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    EachSignAnswer, RootSigns,
    ::testing::Values(
        Answer{"4\n1\n-3\n2\n", "a=b=c=Are doua radacini reale\nx1 este pozitiv,x2 este pozitiv"},
        Answer{"4\n1\n2\n1\n",
               "a=b=c=Are doua radacini reale si identice\nx1 este negativ,x2 este negativ"},
        Answer{"4\n1\n0\n-4\n", "a=b=c=Are doua radacini reale\nx1=-x2"},
        Answer{"4\n1\n-1\n-6\n",
               "a=b=c=Are doua radacini reale\nx1 este negativ,x2 este pozitiv\nmodul de "
               "x2>modul de x1"},
        Answer{"4\n1\n1\n-6\n",
               "a=b=c=Are doua radacini reale\nx1 este negativ,x2 este pozitiv \n modul de "
               "x1>modul de x2"},
        Answer{"4\n1\n-5\n0\n", "a=b=c=Are doua radacini reale\nx1=0 x2 este pozitiv"},
        Answer{"4\n1\n5\n0\n", "a=b=c=Are doua radacini reale\nx1=0 x2 este negativ"},
        // Product quotient 1, sum quotient 0: no sign answer, no line break.
        Answer{"4\n1\n0\n1\n", "a=b=c=Nu are radacini reale"}));

INSTANTIATE_TEST_SUITE_P(
    TruncatedQuotients, RootSigns,
    ::testing::Values(
        // 1 / 2 is 0, so the answer is the one for a zero root.
        Answer{"4\n2\n-6\n1\n", "a=b=c=Are doua radacini reale\nx1=0 x2 este pozitiv"},
        // The signs are told although there are no real roots; -1 / 3 is 0.
        Answer{"4\n3\n1\n1\n", "a=b=c=Nu are radacini reale\nx1=0 x2 este negativ"}));

INSTANTIATE_TEST_SUITE_P(
    WrappedTermsCompared, RootSigns,
    ::testing::Values(
        // 200 * 200 wraps to -25536, less than 4.
        Answer{"4\n1\n200\n1\n", "a=b=c=Nu are radacini reale\nx1 este negativ,x2 este negativ"},
        Answer{"4\n1\n181\n0\n", "a=b=c=Are doua radacini reale\nx1=0 x2 este negativ"},
        Answer{"4\n1\n182\n0\n", "a=b=c=Nu are radacini reale\nx1=0 x2 este negativ"},
        // 10000 against -30000: the difference 40000 would wrap to a negative value.
        Answer{"4\n1\n100\n-7500\n",
               "a=b=c=Are doua radacini reale\nx1 este negativ,x2 este pozitiv \n modul de "
               "x1>modul de x2"},
        // -25536 against 30000: the difference -55536 would wrap to a positive value.
        Answer{"4\n1\n200\n7500\n", "a=b=c=Nu are radacini reale\nx1 este negativ,x2 este negativ"},
        // 40000 is read as -25536, and 4 * -25536 wraps to 28928.
        Answer{"4\n1\n0\n40000\n", "a=b=c=Nu are radacini reale\nx1=-x2"}));

class RootSignsDivideFault : public ::testing::TestWithParam<DivideFaultRun> {};

TEST_P(RootSignsDivideFault, EndsAfterTheFirstAnswer) {
  expect_run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RootSignsDivideFault,
    ::testing::Values(DivideFaultRun{"4\n0\n5\n3\n", "a=b=c=Are doua radacini reale"},
                      DivideFaultRun{"4\n0\n0\n0\n", "a=b=c=Are doua radacini reale si identice"},
                      // 4 * -1 * -32768 wraps to 0; then -32768 / -1 does not fit.
                      DivideFaultRun{"4\n-1\n3\n-32768\n", "a=b=c=Are doua radacini reale"},
                      // The product quotient 0 / -1 is fine; the sum quotient -(-32768) / -1 is
                      // not, and it faults before the line break of the sign answer.
                      DivideFaultRun{"4\n-1\n-32768\n0\n",
                                     "a=b=c=Are doua radacini reale si identice"},
                      // A failed read leaves a at 0.
                      DivideFaultRun{"4\nx\n", "a=b=c=Are doua radacini reale si identice"}));

}  // namespace
}  // namespace exercitii::testing
