#include <string>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// A number of the exercise with the name that the steps give it.
struct Named {
  const char* name;
  Int32 value;
};

// The steps of a test sum that wrapped: each product, quotient and sum of it that left the 32
// bits, told from its exact value.
void tell_sum_wraps(Console& con, Named p, Named q, Named dividend, Named divisor, Int32 quotient,
                    Int32 cross) {
  const std::string pp = std::string(p.name) + "·" + p.name;
  const std::string qq = std::string(q.name) + "·" + q.name;
  const std::int64_t squares = wide(p.value * p.value) + wide(q.value * q.value);
  tell_wrap(con, pp, wide(p.value) * wide(p.value), p.value * p.value);
  tell_wrap(con, qq, wide(q.value) * wide(q.value), q.value * q.value);
  tell_wrap(con, pp + " + " + qq, squares, p.value * p.value + q.value * q.value);
  tell_wrap(con, std::string("2·") + p.name, 2 * wide(p.value), p.value.shifted_left());
  tell_wrap(con, std::string("2·") + p.name + "·" + q.name,
            wide(p.value.shifted_left()) * wide(q.value), cross);
  // -2147483648 : (-1) is the one 32-bit quotient that wraps.
  const std::string ratio = std::string(dividend.name) + " : " + divisor.name;
  tell_wrap(con, ratio, wide(dividend.value) / wide(divisor.value), quotient);
  tell_wrap(con, "2·" + std::string(p.name) + "·" + q.name + "·(" + ratio + ")",
            wide(cross) * wide(quotient), cross * quotient);
  tell_wrap(con, "S", wide(p.value * p.value + q.value * q.value) + wide(cross * quotient),
            p.value * p.value + q.value * q.value + cross * quotient);
}

// The test sum with no wrap at all, and whether the side equals its square root: what the test
// gives in mathematics, told when the program's sum wrapped.
void tell_exact_test(Console& con, Named side, Named p, Named q, Named dividend, Named divisor,
                     Int32 sum) {
  const Exact P(p.value);
  const Exact Q(q.value);
  const Exact s =
      P * P + Q * Q + Exact(2) * P * Q * (Exact(dividend.value) / Exact(divisor.value)).truncated();
  if (s == Exact(sum)) return;
  const Exact a(side.value);
  const bool holds = a.sign() >= 0 && a * a == s;
  con.step<StepKind::math_triangle_sum>(s, holds ? "ar reuși" : "nu ar reuși");
}

// Whether `side` equals the square root of p*p + q*q + 2*p*q*(dividend / divisor), all in wrapping
// 32-bit arithmetic. The root is compared as it comes, unrounded; the root of a negative sum is a
// NaN, and comparing it is the invalid operation.
bool side_test(Console& con, int test, Named side, Named p, Named q, Named dividend,
               Named divisor) {
  con.step<StepKind::triangle_test>(test, side.name, side.value, p.name, q.name, dividend.name,
                                    divisor.name);
  const Int32 squares = p.value * p.value + q.value * q.value;
  const Int32 cross = p.value.shifted_left() * q.value;
  con.explain([&] {
    tell_division(con, std::string(dividend.name) + " : " + divisor.name, dividend.value,
                  divisor.value);
  });
  const Int32 quotient = dividend.value / divisor.value;
  const Int32 sum = squares + cross * quotient;
  con.explain([&] { tell_sum_wraps(con, p, q, dividend, divisor, quotient, cross); });
  con.step<StepKind::triangle_sum>(squares, factor(cross), factor(quotient), sum);
  const Ext root = con.sqrt(Ext(sum));
  con.step<StepKind::triangle_root>(factor(sum), exactly(root));
  con.explain([&] {
    if (root.is_nan()) con.step<StepKind::fault_compare_nan>(side.name, side.value);
  });
  const bool holds = Ext(side.value) == root;
  if (holds) {
    con.step<StepKind::triangle_holds>(side.name, side.value);
  } else {
    con.step<StepKind::triangle_fails>(side.name, side.value);
  }
  con.explain([&] { tell_exact_test(con, side, p, q, dividend, divisor, sum); });
  return holds;
}

}  // namespace

// Whether three whole numbers can be the sides of a triangle: each in turn is tested against the
// other two, and the first test that holds gives the yes answer.
void triangle_sides(Console& con) {
  Int32 a;
  Int32 b;
  Int32 c;
  ask(con, "a=", a);
  ask(con, "b=", b);
  ask(con, "c=", c);
  const Named A{"a", a};
  const Named B{"b", b};
  const Named C{"c", c};
  if (side_test(con, 1, A, B, C, C, A) || side_test(con, 2, B, A, C, A, B) ||
      side_test(con, 3, C, A, B, A, C)) {
    con.step<StepKind::triangle_yes>();
    con.write("DA ele pot fi laturile unui triunghi");
  } else {
    con.step<StepKind::triangle_no>();
    con.write("ele nu pot fi laturile unui triunghi");
  }
}

}  // namespace exercitii
