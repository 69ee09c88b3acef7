#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// Whether `side` equals the square root of p*p + q*q + 2*p*q*(dividend / divisor), all in wrapping
// 32-bit arithmetic. The root is compared as it comes, unrounded; the root of a negative sum is a
// NaN, and comparing it is the invalid operation.
bool side_test(Console& con, Int32 side, Int32 p, Int32 q, Int32 dividend, Int32 divisor) {
  const Int32 squares = p * p + q * q;
  const Int32 cross = p.shifted_left() * q;
  const Int32 quotient = dividend / divisor;
  const Int32 sum = squares + cross * quotient;
  return Ext(side) == con.sqrt(Ext(sum));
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
  if (side_test(con, a, b, c, c, a) || side_test(con, b, a, c, a, b) ||
      side_test(con, c, a, b, a, c)) {
    con.write("DA ele pot fi laturile unui triunghi");
  } else {
    con.write("ele nu pot fi laturile unui triunghi");
  }
}

}  // namespace exercitii
