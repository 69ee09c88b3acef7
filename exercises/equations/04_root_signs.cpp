#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

// The nature and the signs of the roots of a*x*x + b*x + c = 0, told from 16-bit whole
// coefficients: b*b against 4*a*c, then the truncated quotients c/a (the product of the roots) and
// -b/a (their sum). The signs are told also when the roots are not real.
void root_signs(Console& con) {
  Int16 a;
  Int16 b;
  Int16 c;
  ask(con, "a=", a);
  ask(con, "b=", b);
  ask(con, "c=", c);
  // The two wrapped terms are compared with each other; their difference could wrap as well.
  if (b * b < Int16(4) * a * c) {
    con.write("Nu are radacini reale");
  } else if (b * b == Int16(4) * a * c) {
    con.write("Are doua radacini reale si identice");
  } else {
    con.write("Are doua radacini reale");
  }

  // Both quotients are taken before any sign answer, so a divide fault leaves only the line above.
  const Int16 product_quotient = c / a;
  const Int16 sum_quotient = -b / a;
  if (product_quotient == 0) {
    con.line_break();
    if (sum_quotient > 0) {
      con.write("x1=0 x2 este pozitiv");
    } else {
      con.write("x1=0 x2 este negativ");
    }
  } else if (product_quotient > 0) {
    if (sum_quotient > 0) {
      con.line_break();
      con.write("x1 este pozitiv,x2 este pozitiv");
    } else if (sum_quotient < 0) {
      con.line_break();
      con.write("x1 este negativ,x2 este negativ");
    }
  } else {
    if (sum_quotient == 0) {
      con.line_break();
      con.write("x1=-x2");
    } else if (sum_quotient > 0) {
      con.line_break();
      con.write("x1 este negativ,x2 este pozitiv");
      con.line_break();
      con.write("modul de x2>modul de x1");
    } else {
      // The blank that ends the first text and the one that opens the second are part of the
      // answer: only this answer has them.
      con.line_break();
      con.write("x1 este negativ,x2 este pozitiv ");
      con.line_break();
      con.write(" modul de x1>modul de x2");
    }
  }
}

}  // namespace exercitii
