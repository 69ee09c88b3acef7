#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

// The nature of the real roots of a*x*x + b*x + c = 0, told from the discriminant d, the product
// of the roots p = c/a and their sum s = -b/a. Nothing tests a before dividing by it: a zero a
// ends the run with the division by zero, or with the invalid operation when c is zero too.
void quadratic_roots_nature(Console& con) {
  Single a;
  Single b;
  Single c;
  ask(con, "a=", a);
  ask(con, "b=", b);
  ask(con, "c=", c);
  const Single d = store(b * b - Ext(4) * a * c);
  if (d < 0) {
    con.write("ecuatia nu are solutii reale");
    return;
  }
  const Single p = store(Ext(c) / a);
  const Single s = store(-Ext(b) / a);
  // The verdicts are the program's own texts, byte for byte, slips included: the stray d of
  // "xd1,x2<0", commas and semicolons mixed, and x1 put above 0 in "x1>0,x2<0" where the other
  // verdicts for roots of opposite signs put it below.
  if (d == 0) {
    if (s == 0) {
      con.write("x1=x2=0");
    } else if (s > 0) {
      con.write("x1=x2;x1,x2>0");
    } else {
      con.write("x1=x2;x1,x2<0");
    }
  } else if (p == 0) {
    con.write(s > 0 ? "x1=0,x2>0" : "x1=0,x2<0");
  } else if (p > 0) {
    con.write(s > 0 ? "x1>0;x2>0" : "xd1,x2<0");
  } else if (s == 0) {
    con.write("x1>0,x2<0");
  } else if (s > 0) {
    con.write("x1<0;x2>0;|x1|<|x2|");
  } else {
    con.write("x1<0;x2>0;|x1|>|x2|");
  }
}

}  // namespace exercitii
