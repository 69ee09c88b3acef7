// The exact values beside the program's: a rational's text, rounded to 15 significant digits and
// marked where digits are left out; a number exactly as it was typed; the school rule of
// division; the sums of the series, by their closed forms, against the sums term by term; and
// the square root, whose square comes back within its 128 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "exact/exact.h"
#include "exact/series.h"

namespace exercitii::testing {
namespace {

Exact typed(const char* text) {
  Exact x;
  EXPECT_TRUE(Exact::from_decimal(text, x)) << text;
  return x;
}

TEST(ExactText, ExactUpToFifteenDigitsElseRoundedAndMarked) {
  struct Case {
    Exact value;
    const char* text;
  };
  const Case cases[] = {
      {Exact(std::int64_t{0}), "0"},
      {Exact(std::int64_t{32776}), "32776"},
      {Exact(std::int64_t{-9999999999}), "-9999999999"},
      {Exact::fraction(1, 25), "0.04"},
      {Exact::fraction(-1, 3), "≈ -0.333333333333333"},
      {Exact::fraction(2, 3), "≈ 0.666666666666667"},
      // The rounding carries into a new digit.
      {typed("9.9999999999999999"), "≈ 10"},
      {Exact(Single::from_bits(0x3DCCCCCD)), "≈ 0.100000001490116"},
      {Exact(Single::from_bits(0x00000001)), "≈ 1.40129846432482e-45"},
      {Exact(Single::largest()), "≈ 3.40282346638529e+38"},
      {typed("1e-60"), "1e-60"},
      {typed("0.00001"), "0.00001"},
      {typed("123456789012345"), "123456789012345"},
      {typed("1234567890123456"), "≈ 1.23456789012346e+15"},
      {typed("123456789012345678"), "≈ 1.23456789012346e+17"},
      {Exact::pi(), "≈ 3.14159265358979"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.value.text(), c.text);
}

TEST(ExactTyped, IsTheNumberWrittenNotItsSingle) {
  EXPECT_TRUE(typed("0.1") == Exact::fraction(1, 10));
  EXPECT_TRUE(typed("-.5e1") == Exact(std::int64_t{-5}));
  EXPECT_FALSE(typed("0.1") == Exact(Single::from_bits(0x3DCCCCCD)));
  Exact unused;
  for (const char* bad : {"", "-", "1e", "x", "1e99999"})
    EXPECT_FALSE(Exact::from_decimal(bad, unused)) << bad;
}

// a = b·q + r with 0 <= r < |b|, whatever the signs.
TEST(ExactSchoolDivision, RemainderFromZeroToTheDivisor) {
  struct Case {
    std::int64_t a, b, q, r;
  };
  const Case cases[] = {{7, 2, 3, 1},   {-7, 2, -4, 1}, {7, -2, -3, 1},        {-7, -2, 4, 1},
                        {-6, 3, -2, 0}, {0, 5, 0, 0},   {-32768, 10, -3277, 2}};
  for (const Case& c : cases) {
    Exact q;
    Exact r;
    Exact::school_division(Exact(c.a), Exact(c.b), q, r);
    EXPECT_TRUE(q == Exact(c.q)) << c.a << " " << c.b << ": " << q.text();
    EXPECT_TRUE(r == Exact(c.r)) << c.a << " " << c.b << ": " << r.text();
  }
}

// The closed forms agree with the rational sums term by term to 30 digits, on both sides of the
// thousandth term, where the formula takes over.
TEST(ExactSeries, ClosedFormsAgreeWithTheSumsTermByTerm) {
  const Exact tolerance = typed("1e-30");
  Exact squares;
  Exact fractions;
  for (std::int64_t t = 1; t <= 2500; ++t) {
    squares = squares + Exact::fraction(1, t * t);
    fractions = fractions + Exact::fraction(t, (t + 1) * (t + 2));
    if (t == 1 || t == 10 || t == 999 || t == 1000 || t == 1001 || t == 2500) {
      const Exact d1 = reciprocal_squares_sum(t) - squares;
      const Exact d2 = fraction_series_sum(t) - fractions;
      EXPECT_TRUE(d1 < tolerance && -d1 < tolerance) << t << ": " << d1.text();
      EXPECT_TRUE(d2 < tolerance && -d2 < tolerance) << t << ": " << d2.text();
    }
  }
  EXPECT_EQ(reciprocal_squares_sum(1000000).text(), "≈ 1.64493306684873");
  EXPECT_EQ(fraction_series_sum(16777215).text(), "≈ 15.2127481473518");
  EXPECT_EQ(reciprocal_squares_limit().text(), "≈ 1.64493406684823");
}

TEST(ExactSquareRoot, SquaresBackWithinItsPrecision) {
  EXPECT_EQ(square_root(Exact()).text(), "0");
  EXPECT_EQ(square_root(Exact::fraction(9, 4)).text(), "1.5");
  EXPECT_EQ(square_root(Exact(2)).text(), "≈ 1.4142135623731");
  for (const char* text : {"2", "99999996", "1e-40", "3.4e38", "0.0100000002980232"}) {
    const Exact x = typed(text);
    const Exact r = square_root(x);
    const Exact error = (r * r - x) / x;
    EXPECT_TRUE(error < typed("1e-36") && -error < typed("1e-36")) << text << ": " << error.text();
  }
}

}  // namespace
}  // namespace exercitii::testing
