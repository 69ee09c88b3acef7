// The software extended format against the x87 unit: every pair of edge values and random
// operands of every class, bit for bit and fault for fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "verify/extended_diff.h"

namespace exercitii::verify {
namespace {

class SoftExtendedAgrees : public ::testing::TestWithParam<std::size_t> {
 protected:
  const Operation& op() const { return operations()[GetParam()]; }

  void expect_same(const Operands& operands) {
    const auto mismatch = compare(op(), operands);
    if (mismatch) {
      ++mismatches_;
      if (mismatches_ <= 20) ADD_FAILURE() << describe(op(), operands, *mismatch);
    }
  }

  void TearDown() override { EXPECT_EQ(mismatches_, 0U) << op().name; }

 private:
  std::uint64_t mismatches_ = 0;
};

TEST_P(SoftExtendedAgrees, EveryPairOfEdgeValues) {
  for_each_edge_case(op(), [&](const Operands& operands) { expect_same(operands); });
}

TEST_P(SoftExtendedAgrees, RandomOperandsOfTheClass) {
  Generator generator(0x5EED0000U + GetParam());
  for (int i = 0; i < 250000; ++i)
    expect_same(generator.next(op()));
}

std::string test_name(const ::testing::TestParamInfo<std::size_t>& info) {
  return operations()[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftExtendedAgrees,
                         ::testing::Range<std::size_t>(0, operations().size()), test_name);

// Operands from arbitrary bytes, made canonical, are values that arithmetic can make.
TEST(CanonicalOperands, IntegerBitFollowsTheExponent) {
  EXPECT_EQ(canonical({0x3FFF, 0x0000000000000001U}),
            (ext80::Extended{0x3FFF, 0x8000000000000001U}));
  EXPECT_EQ(canonical({0x8000, 0x8000000000000001U}),
            (ext80::Extended{0x8000, 0x0000000000000001U}));
  EXPECT_EQ(canonical({0x7FFF, 0}), (ext80::Extended{0x7FFF, 0x8000000000000000U}));
}

}  // namespace
}  // namespace exercitii::verify
