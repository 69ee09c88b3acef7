#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

// The real roots of a*x*x + b*x + c = 0, or of b*x + c = 0 when a is zero. x1 always takes the
// minus sign in front of the root, so it is the larger root when a is negative. Every root is
// stored before anything of the answer is written.
void quadratic_equation(Console& con) {
  Single a;
  Single b;
  Single c;
  ask(con, "a=", a);
  ask(con, "b=", b);
  ask(con, "c=", c);
  if (a == 0) {
    if (b != 0) {
      const Single x = store(-Ext(c) / b);
      con.write("x=");
      con.write(x);
    } else if (c == 0) {
      con.write("ecuatie nedeterminata");
    } else {
      con.write("ecuatie imposibila");
    }
    return;
  }
  const Single d = store(b * b - Ext(4) * a * c);
  if (d < 0) {
    con.write("ecuatie imposibila in R");
  } else if (d == 0) {
    const Single x2 = store(-Ext(b) / (Ext(2) * a));
    const Single x1 = x2;
    // No "=" stands between "x1=x2" and the root: a double root -1 is written x1=x2-1.
    con.write("x1=x2");
    con.write(x1);
  } else {
    const Single x1 = store((-Ext(b) - con.sqrt(d)) / (Ext(2) * a));
    const Single x2 = store((con.sqrt(d) + -Ext(b)) / (Ext(2) * a));
    // Nothing separates the value of x1 from "x2=": x1=1x2=2.
    con.write("x1=");
    con.write(x1);
    con.write("x2=");
    con.write(x2);
  }
}

}  // namespace exercitii
