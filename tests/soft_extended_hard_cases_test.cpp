// The software extended format on its own, on any processor: the cases where an implementation
// of the 80-bit format most easily goes wrong, each with the exact bits and faults the x87 unit
// gives (the differential check compares everything else against the unit itself on x86).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "numbers/ext80/ext80.h"

namespace exercitii::ext80 {
namespace {

// The first member holds the sign in bit 15 and the exponent, biased by 0x3FFF, in the 15 bits
// below; the second is the significand with its integer bit written out on top. A finite value is
// significand * 2^(exponent - 0x3FFF - 63), so 0x3FFF with 2^63 is exactly 1.
constexpr Extended kPlusZero = {0x0000, 0};
constexpr Extended kMinusZero = {0x8000, 0};
constexpr Extended kOne = {0x3FFF, 0x8000000000000000U};
// The last place of 1 is worth 2^-63, so half of it is an exact tie when added to 1 or to this
// value.
constexpr Extended kOnePlusUlp = {0x3FFF, 0x8000000000000001U};
constexpr Extended kHalfUlpOfOne = {0x3FBF, 0x8000000000000000U};  // 2^-64
constexpr Extended kTwo = {0x4000, 0x8000000000000000U};
constexpr Extended kFour = {0x4001, 0x8000000000000000U};
constexpr Extended kHalf = {0x3FFE, 0x8000000000000000U};
constexpr Extended kLargest = {0x7FFE, 0xFFFFFFFFFFFFFFFFU};
constexpr Extended kSmallestNormal = {0x0001, 0x8000000000000000U};
// An exponent field of 0 scales like a field of 1. One more unit in the last place therefore gives
// 0x8000000000000000 with field 1, the smallest normal, with no gap between them.
constexpr Extended kLargestSubnormal = {0x0000, 0x7FFFFFFFFFFFFFFFU};
constexpr Extended kPlusInfinity = {0x7FFF, 0x8000000000000000U};
constexpr Extended kMinusInfinity = {0xFFFF, 0x8000000000000000U};

enum class Op { add, subtract, multiply, divide };

// One operation with its expected bits and faults. The flags are the whole expected set, compared
// for equality, so an unexpected fault fails the case just as a missing one does.
struct BinaryCase {
  const char* what;
  Op op;
  Extended a;
  Extended b;
  Extended result;
  unsigned flags;
};

Extended apply(Op op, Extended a, Extended b, unsigned& flags) {
  switch (op) {
    case Op::add:
      return add(a, b, flags);
    case Op::subtract:
      return subtract(a, b, flags);
    case Op::multiply:
      return multiply(a, b, flags);
    case Op::divide:
      return divide(a, b, flags);
  }
  // Reached only by a value outside the four enumerators; it gives the function a result on that
  // path too.
  return {};
}

// Each case's result, bit for bit, and its flags.
template <std::size_t N>
void expect_results(const BinaryCase (&cases)[N]) {
  for (const BinaryCase& c : cases) {
    // The flags start from zero for each case, so a fault raised by one cannot show up in the
    // next.
    unsigned flags = 0;
    const Extended r = apply(c.op, c.a, c.b, flags);
    // Comparing the two fields as integers tells -0 from +0 and lets a NaN match its exact
    // payload, which a comparison by value could not do.
    EXPECT_EQ(r.sign_exponent, c.result.sign_exponent) << c.what;
    EXPECT_EQ(r.significand, c.result.significand) << c.what;
    EXPECT_EQ(flags, c.flags) << c.what;
  }
}

TEST(SoftExtended, SignedZerosTiesSubnormalsAndFaults) {
  // Results that are only inexact or that underflow expect no flag. In the carry case, half a last
  // place added to 0xFFFFFFFFFFFFFFFF is a tie that goes to the even 2^64, which becomes
  // 0x8000000000000000 one exponent higher, that is 2. Overflow by rounding works alike: 0x7FBE is
  // 64 below 0x7FFE, so the addend is half the last place of the largest number. Halving the
  // subnormal 1 gives 0.5 units, which ties to 0, and halving 3 gives 1.5, which ties to 2.
  const BinaryCase cases[] = {
      {"-0 + +0 is +0", Op::add, kMinusZero, kPlusZero, kPlusZero, 0},
      {"-0 + -0 is -0", Op::add, kMinusZero, kMinusZero, kMinusZero, 0},
      {"x - x is +0", Op::subtract, kOnePlusUlp, kOnePlusUlp, kPlusZero, 0},
      {"-0 - +0 is -0", Op::subtract, kMinusZero, kPlusZero, kMinusZero, 0},
      {"tie to even stays", Op::add, kOne, kHalfUlpOfOne, kOne, 0},
      {"tie to even goes up",
       Op::add,
       kOnePlusUlp,
       kHalfUlpOfOne,
       {0x3FFF, 0x8000000000000002U},
       0},
      {"carry into the exponent", Op::add, {0x3FFF, 0xFFFFFFFFFFFFFFFFU}, kHalfUlpOfOne, kTwo, 0},
      {"cancellation is exact", Op::subtract, kOnePlusUlp, kOne, {0x3FC0, 0x8000000000000000U}, 0},
      {"normal minus normal gives a subnormal",
       Op::subtract,
       {0x0001, 0x8000000000000001U},
       kSmallestNormal,
       {0x0000, 1},
       0},
      {"subnormal plus subnormal gives the smallest normal",
       Op::add,
       kLargestSubnormal,
       {0x0000, 1},
       kSmallestNormal,
       0},
      {"half the smallest subnormal ties to zero", Op::multiply, {0x0000, 1}, kHalf, kPlusZero, 0},
      {"three halves of it tie to two", Op::multiply, {0x0000, 3}, kHalf, {0x0000, 2}, 0},
      {"an underflow keeps its sign",
       Op::multiply,
       {0x8000, 1},
       {0x3FF0, 0x8000000000000000U},
       kMinusZero,
       0},
      {"overflow", Op::multiply, kLargest, kTwo, kPlusInfinity, kOverflow},
      {"overflow by rounding",
       Op::add,
       kLargest,
       {0x7FBE, 0x8000000000000000U},
       kPlusInfinity,
       kOverflow},
      {"0 * inf", Op::multiply, kPlusZero, kPlusInfinity, kDefaultNaN, kInvalid},
      {"inf - inf", Op::subtract, kPlusInfinity, kPlusInfinity, kDefaultNaN, kInvalid},
      {"0 / 0", Op::divide, kMinusZero, kPlusZero, kDefaultNaN, kInvalid},
      {"1 / 0", Op::divide, kOne, kPlusZero, kPlusInfinity, kDivideByZero},
      {"1 / -0", Op::divide, kOne, kMinusZero, kMinusInfinity, kDivideByZero},
      {"inf / 0 is no fault", Op::divide, kPlusInfinity, kPlusZero, kPlusInfinity, 0},
      {"1 / 3 rounds up",
       Op::divide,
       kOne,
       {0x4000, 0xC000000000000000U},
       {0x3FFD, 0xAAAAAAAAAAAAAAABU},
       0},
      {"a quiet NaN passes silently", Op::add, kQuietNaN, kOne, kQuietNaN, 0},
      {"a signaling NaN is the invalid operation",
       Op::multiply,
       kOne,
       {0x7FFF, 0x8000000000000001U},
       {0x7FFF, 0xC000000000000001U},
       kInvalid},
      {"of two NaNs the larger significand",
       Op::add,
       {0xFFFF, 0xC000000000000001U},
       kQuietNaN,
       {0xFFFF, 0xC000000000000001U},
       0},
  };
  expect_results(cases);
}

// The product by 32-bit halves, which WebAssembly uses, against the compiler's 128-bit product:
// the edges of the halves, where a carry crosses from one word to the next, then pseudo-random
// words.
TEST(SoftExtended, WideProductByHalves) {
  // The values lie on both sides of 2^32 and of 2^63 and at the ends of the range; the loops below
  // pair each with each, in both orders.
  const std::uint64_t edges[] = {0,
                                 1,
                                 0xFFFFFFFFU,
                                 0x100000000U,
                                 0x100000001U,
                                 0x7FFFFFFFFFFFFFFFU,
                                 0x8000000000000000U,
                                 0x8000000000000001U,
                                 0xFFFFFFFF00000000U,
                                 0xFFFFFFFFFFFFFFFFU};
  const auto check = [](std::uint64_t a, std::uint64_t b) {
    // One operand must be widened before the multiplication; a product of two 64-bit operands
    // would wrap and lose the high word.
    const detail::U128 expected = detail::U128{a} * b;
    const detail::Wide product = detail::multiply_by_halves(a, b);
    EXPECT_EQ(product.hi, static_cast<std::uint64_t>(expected >> 64)) << a << " * " << b;
    EXPECT_EQ(product.lo, static_cast<std::uint64_t>(expected)) << a << " * " << b;
  };
  for (const std::uint64_t a : edges) {
    for (const std::uint64_t b : edges)
      check(a, b);
  }
  // A fixed seed, with arithmetic that wraps modulo 2^64, makes a failure repeat on the next run.
  std::uint64_t state = 0x9E3779B97F4A7C15U;
  for (int n = 0; n < 100000; ++n) {
    state = state * 6364136223846793005U + 1442695040888963407U;
    const std::uint64_t a = state;
    state = state * 6364136223846793005U + 1442695040888963407U;
    // The second operand has its top bit set, like the significand of a normal number, while the
    // first may be any word.
    check(a, state | 0x8000000000000000U);
  }
}

// The divisions of 128 bits by a 64-bit significand against the compiler's 128-bit division: the
// long division in 32-bit digits and the one that the processor may have, on any dividend whose
// quotient fits in 64 bits, and the division by a reciprocal, on the dividends that the division
// of two significands places over the divisor (its low word 0 or 2^63). The largest and smallest
// dividends for divisors at the edges and for every exact power of ten, then pseudo-random ones;
// the divisors just above 2^63 and just below 2^64 are where the one correction of the
// reciprocal's estimate comes closest to not sufficing.
TEST(SoftExtended, DivisionOfTheSignificands) {
  // Expects hi < d. The dividend is then below d * 2^64, so the quotient fits in 64 bits and the
  // cast of n / d drops nothing.
  const auto expect_quotient = [](std::uint64_t hi, std::uint64_t lo, std::uint64_t d,
                                  std::uint64_t quotient, std::uint64_t remainder) {
    const detail::U128 n = (detail::U128{hi} << 64) | lo;
    EXPECT_EQ(quotient, static_cast<std::uint64_t>(n / d)) << hi << ":" << lo << " / " << d;
    EXPECT_EQ(remainder, static_cast<std::uint64_t>(n % d)) << hi << ":" << lo << " / " << d;
  };
  // Runs both general divisions on one dividend. Each writes its remainder to r, so the first pair
  // is checked before the second call replaces it.
  const auto check_any = [&](std::uint64_t hi, std::uint64_t lo, std::uint64_t d) {
    std::uint64_t r = 0;
    std::uint64_t q = detail::divide_in_digits(hi, lo, d, r);
    expect_quotient(hi, lo, d, q, r);
    q = detail::divide_by_significand(hi, lo, d, r);
    expect_quotient(hi, lo, d, q, r);
  };
  // Places a over d, then checks the reciprocal division and, on the same dividend, the two
  // general ones.
  const auto check_placed = [&](std::uint64_t a, std::uint64_t d) {
    const detail::PlacedDividend n = detail::PlacedDividend::over(a, d);
    // A failed ASSERT leaves only this lambda, before a division whose precondition does not hold;
    // the test goes on with the next dividend.
    ASSERT_LT(n.hi(), d);
    ASSERT_TRUE(n.lo() == 0 || n.lo() == std::uint64_t{1} << 63);
    std::uint64_t r = 0;
    const std::uint64_t q = detail::divide_by_reciprocal(n, d, detail::reciprocal_of(d), r);
    expect_quotient(n.hi(), n.lo(), d, q, r);
    check_any(n.hi(), n.lo(), d);
  };
  std::vector<std::uint64_t> divisors = {
      0x8000000000000000U, 0x8000000000000001U, 0x8000000000000002U, 0x80000000FFFFFFFFU,
      0xC000000000000000U, 0xFFFFFFFF00000000U, 0xFFFFFFFFFFFFFFFEU, 0xFFFFFFFFFFFFFFFFU};
  for (const detail::PowerOfTenDivisor& power : detail::kPowerOfTenDivisors)
    divisors.push_back(power.value.significand);
  std::uint64_t state = 0x9E3779B97F4A7C15U;
  // Every call advances the one captured state, so the later loops continue the sequence instead
  // of repeating it.
  const auto next = [&] {
    state = state * 6364136223846793005U + 1442695040888963407U;
    return state;
  };
  for (const std::uint64_t d : divisors) {
    // The largest pair, hi = d - 1 with lo all ones, is d * 2^64 - 1: its quotient is 2^64 - 1 and
    // its remainder d - 1, the greatest that either can be.
    for (const std::uint64_t hi : {std::uint64_t{0}, std::uint64_t{1}, d >> 1, d - 1}) {
      for (const std::uint64_t lo : {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}})
        check_any(hi, lo, d);
    }
    // The values around d matter because a dividend at or above d has to be placed differently to
    // keep its high word below d. For d = 2^64 - 1, d + 1 wraps to 0, which is still a valid
    // dividend.
    for (const std::uint64_t a :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{1} << 63, (std::uint64_t{1} << 63) + 1,
          d - 1, d, d + 1, ~std::uint64_t{0} - 1, ~std::uint64_t{0}})
      check_placed(a, d);
    for (int n = 0; n < 20000; ++n) {
      // The remainder by d keeps the high word below d, as the quotient's 64 bits require.
      check_any(next() % d, next(), d);
      check_placed(next() | std::uint64_t{1} << 63, d);
    }
  }
  // Here the divisor changes on each pass too, with its top bit set as in the listed ones.
  for (int n = 0; n < 100000; ++n) {
    const std::uint64_t d = next() | 0x8000000000000000U;
    check_any(next() % d, next(), d);
    check_placed(next() | std::uint64_t{1} << 63, d);
  }
}

TEST(SoftExtended, SquareRootSignedZerosAndDomain) {
  unsigned flags = 0;
  EXPECT_EQ(square_root(kMinusZero, flags), kMinusZero);
  EXPECT_EQ(square_root(kFour, flags), kTwo);
  // The root of 2 is not exact, yet the check after it still expects no flag.
  EXPECT_EQ(square_root(kTwo, flags), (Extended{0x3FFF, 0xB504F333F9DE6484U}));
  EXPECT_EQ(flags, 0U);
  // The negative number nearest to zero is already outside the domain, though -0 is not.
  EXPECT_EQ(square_root({0x8000, 1}, flags), kDefaultNaN);
  EXPECT_EQ(flags, kInvalid);
}

TEST(SoftExtended, StoreToSingleWithSubnormalsAndOverflow) {
  struct Case {
    const char* what;
    Extended x;
    std::uint32_t bits;
    unsigned flags;
  };
  // The smallest single is 2^-149, so 2^-150 is half of it and ties to the even 0. At the top, the
  // largest single has the 24 bits 0xFFFFFF; a following 0x80 with zeros is the halfway point, and
  // the tie goes to the even neighbour, 2^128, which is infinity. For the NaN, the leading 24 bits
  // are 0xC00004; without the integer bit they leave 0x400004, which under the sign and a full
  // exponent is 0xFFC00004.
  const Case cases[] = {
      {"2^-150 ties to zero", {0x3FFF - 150, 0x8000000000000000U}, 0x00000000U, 0},
      {"just above 2^-150 is the smallest single",
       {0x3FFF - 150, 0x8000000000000001U},
       0x00000001U,
       0},
      {"the largest subnormal rounds up to the smallest normal",
       {0x3FFF - 127, 0xFFFFFFFFFFFFFFFFU},
       0x00800000U,
       0},
      {"below the halfway point to 2^128", {0x3FFF + 127, 0xFFFFFF7FFFFFFFFFU}, 0x7F7FFFFFU, 0},
      {"at it, the overflow", {0x3FFF + 127, 0xFFFFFF8000000000U}, 0x7F800000U, kOverflow},
      {"a NaN keeps its sign and leading payload", {0xFFFF, 0xC000040000000000U}, 0xFFC00004U, 0},
      {"16777217 ties to even", {0x3FFF + 24, 0x8000008000000000U}, 0x4B800000U, 0},
  };
  for (const Case& c : cases) {
    unsigned flags = 0;
    EXPECT_EQ(to_single_bits(c.x, flags), c.bits) << c.what;
    EXPECT_EQ(flags, c.flags) << c.what;
  }
}

TEST(SoftExtended, TruncationToSixtyFourBits) {
  unsigned flags = 0;
  EXPECT_EQ(to_int64_truncated({0xC03E, 0x8000000000000000U}, flags), INT64_MIN);  // -2^63
  // Truncation drops the fraction toward zero, and dropping it raises no flag.
  EXPECT_EQ(to_int64_truncated({0xBFFF, 0xFFFFFFFFFFFFFFFFU}, flags), -1);         // -1.99...
  EXPECT_EQ(to_int64_truncated({0x3FFE, 0xFFFFFFFFFFFFFFFFU}, flags), 0);
  EXPECT_EQ(flags, 0U);
  // 2^63 is one past the largest 64-bit integer. The result has the same bits as the valid -2^63
  // above, so only the flag tells them apart.
  EXPECT_EQ(to_int64_truncated({0x403E, 0x8000000000000000U}, flags), INT64_MIN);  // 2^63
  EXPECT_EQ(flags, kInvalid);
}

// The encodings that arithmetic never makes, taken as the x87 unit takes them: the refused ones
// give the default NaN, the integer indefinite or "unordered" with the invalid operation, and a
// pseudo-denormal is its value.
TEST(SoftExtended, EncodingsThatArithmeticNeverMakes) {
  // With a nonzero exponent field the integer bit must be set; it is clear here, so the operand is
  // refused although the formula would give it the value 0.5.
  constexpr Extended kUnnormal = {0x3FFF, 0x4000000000000000U};
  constexpr Extended kPseudoZero = {0x3FFF, 0};
  constexpr Extended kPseudoInfinity = {0x7FFF, 0};
  constexpr Extended kPseudoNaN = {0x7FFF, 0x4000000000000001U};
  // The integer bit is set under an exponent field of 0, which scales like 1, so this equals the
  // smallest normal in value but not in bits.
  constexpr Extended kPseudoDenormal = {0x0000, 0x8000000000000000U};
  constexpr Extended kSmallestNormalAlike = {0x0001, 0x8000000000000000U};
  // A refused operand takes precedence: a pseudo-zero divisor gives the invalid operation and not
  // a division by zero, and a pseudo-NaN is not hidden by the quiet NaN beside it.
  const BinaryCase cases[] = {
      {"an unnormal", Op::add, kUnnormal, kOne, kDefaultNaN, kInvalid},
      {"a pseudo-zero divisor", Op::divide, kOne, kPseudoZero, kDefaultNaN, kInvalid},
      {"a pseudo-infinity", Op::multiply, kPseudoInfinity, kOne, kDefaultNaN, kInvalid},
      {"a pseudo-NaN beside a quiet NaN", Op::subtract, kQuietNaN, kPseudoNaN, kDefaultNaN,
       kInvalid},
      {"the divisor with the upper half of its significand zero",
       Op::divide,
       kOne,
       {0x0001, 0x0000000000000001U},
       kDefaultNaN,
       kInvalid},
      {"a pseudo-denormal plus zero takes the exponent 1", Op::add, kPseudoDenormal, kPlusZero,
       kSmallestNormalAlike, 0},
  };
  expect_results(cases);
  unsigned flags = 0;
  EXPECT_TRUE(equal(kPseudoDenormal, kSmallestNormalAlike, flags));
  EXPECT_EQ(flags, 0U);
  // An operand that is refused is unordered even with itself, so the comparison is false.
  EXPECT_FALSE(less_equal(kUnnormal, kUnnormal, flags));
  EXPECT_EQ(flags, kInvalid);
  // Cleared because the comparison above left the invalid flag set; the three calls below then
  // share one set of flags, checked once at the end.
  flags = 0;
  EXPECT_EQ(to_int64_truncated(kUnnormal, flags), INT64_MIN);
  EXPECT_EQ(to_single_bits(kPseudoZero, flags), 0xFFC00000U);
  EXPECT_EQ(square_root(kPseudoInfinity, flags), kDefaultNaN);
  EXPECT_EQ(flags, kInvalid);
}

}  // namespace
}  // namespace exercitii::ext80
