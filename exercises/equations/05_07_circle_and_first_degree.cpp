#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

// The area and the length of the circumference of a circle. Each product of three factors is
// rounded to extended after its first product and to a single real only at the store.
void circle(Console& con) {
  const Single pi = Single::from_bits(0x40490FDB);  // the single real nearest to pi
  Single R;
  ask(con, "DATI RAZA=", R);
  // Each result is shown before its store, which may be the overflow.
  const Ext area = pi * R * R;
  con.step<StepKind::circle_area>(pi, factor(R), area);
  const Single A = store(area);
  const Ext length = Ext(2) * pi * R;
  con.step<StepKind::circle_length>(pi, factor(R), length);
  const Single L = store(length);
  con.write("A=");
  con.write(A);
  con.write("\nL=");
  con.write(L);
}

// The root of a*x + b = 0; a zero coefficient gives one of the two verdicts. The negation comes
// before the division, so b = 0 gives a zero whose sign is the opposite of a's.
void first_degree_equation(Console& con) {
  Single a;
  Single b;
  ask(con, "a=", a);
  ask(con, "b=", b);
  if (a == 0) {
    if (b == 0) {
      con.step<StepKind::first_degree_any>();
      con.write("ecuatie nedeterminata");
    } else {
      con.step<StepKind::first_degree_none>(b);
      con.write("ecuatie imposibila");
    }
    return;
  }
  const Ext minus_b = -Ext(b);
  const Ext root = minus_b / a;
  con.step<StepKind::first_degree_root>(a, minus_b, factor(a), root);
  const Single x = store(root);
  con.fact<FactKind::root>(x);
  con.write("x=");
  con.write(x);
}

}  // namespace exercitii
