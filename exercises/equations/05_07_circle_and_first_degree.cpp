#include <string_view>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// The area or the length, `what` = `formula`, in mathematics with π itself, beside what the
// program keeps of it; or the overflow that its store raises.
void tell_circle(Console& con, std::string_view what, std::string_view formula, const Exact& math,
                 Ext result) {
  tell_overflow(con, what, result);
  if (abs(result) > Ext(Single::largest())) return;
  const Single kept = store(result);
  if (Exact(kept) == math) return;
  con.step<StepKind::math_circle>(what, formula, math, Exact(kept), kept);
}

}  // namespace

// The area and the length of the circumference of a circle. Each product of three factors is
// rounded to extended after its first product and to a single real only at the store.
void circle(Console& con) {
  const Single pi = Single::from_bits(0x40490FDB);  // the single real nearest to pi
  Single R;
  ask(con, "DATI RAZA=", R);
  con.step<StepKind::math_circle_pi>();
  // Each result is shown before its store, which may be the overflow.
  const Ext area = pi * R * R;
  con.step<StepKind::circle_area>(factor(R), exactly(area));
  con.explain([&] { tell_circle(con, "A", "π · R · R", Exact::pi() * Exact(R) * Exact(R), area); });
  const Single A = store(area);
  const Ext length = Ext(2) * pi * R;
  con.step<StepKind::circle_length>(factor(R), exactly(length));
  con.explain(
      [&] { tell_circle(con, "L", "2 · π · R", Exact(2) * Exact::pi() * Exact(R), length); });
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
  con.step<StepKind::first_degree_root>(a, minus_b, factor(a), exactly(root));
  con.explain([&] { tell_store(con, "x", -Exact(b) / Exact(a), root); });
  const Single x = store(root);
  con.fact<FactKind::root>(x);
  con.write("x=");
  con.write(x);
}

}  // namespace exercitii
