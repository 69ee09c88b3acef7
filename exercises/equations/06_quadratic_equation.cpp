#include "exercises/ask.h"
#include "exercises/departures.h"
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
    con.step<StepKind::quadratic_first_degree>();
    if (b != 0) {
      const Ext minus_c = -Ext(c);
      const Ext root = minus_c / b;
      con.step<StepKind::quadratic_linear_root>(b, minus_c, factor(b), exactly(root));
      con.explain([&] { tell_store(con, "x", -Exact(c) / Exact(b), root); });
      const Single x = store(root);
      con.fact<FactKind::root>(x);
      con.write("x=");
      con.write(x);
    } else if (c == 0) {
      con.step<StepKind::quadratic_linear_any>();
      con.write("ecuatie nedeterminata");
    } else {
      con.step<StepKind::quadratic_linear_none>(c);
      con.write("ecuatie imposibila");
    }
    return;
  }
  // Each result is shown before its store, which may be the overflow.
  const Ext square = b * b;
  const Ext product = Ext(4) * a * c;
  const Ext delta = square - product;
  con.step<StepKind::discriminant>(exactly(square), factor(exactly(product)), exactly(delta));
  con.explain(
      [&] { tell_store(con, "Δ", Exact(b) * Exact(b) - Exact(4) * Exact(a) * Exact(c), delta); });
  const Single d = store(delta);
  if (d < 0) {
    con.step<StepKind::quadratic_no_roots>(d);
    con.write("ecuatie imposibila in R");
  } else if (d == 0) {
    const Ext minus_b = -Ext(b);
    const Ext twice_a = Ext(2) * a;
    const Ext root = minus_b / twice_a;
    con.step<StepKind::quadratic_double>(minus_b, factor(twice_a), exactly(root));
    con.explain([&] { tell_store(con, "x1", -Exact(b) / (Exact(2) * Exact(a)), root); });
    const Single x2 = store(root);
    const Single x1 = x2;
    con.fact<FactKind::double_root>(x1);
    // No "=" stands between "x1=x2" and the root: a double root -1 is written x1=x2-1.
    con.write("x1=x2");
    con.write(x1);
  } else {
    const Ext minus_b = -Ext(b);
    const Ext twice_a = Ext(2) * a;
    const Ext root = con.sqrt(d);
    con.step<StepKind::quadratic_two>(d, exactly(root));
    const Ext smaller = (minus_b - root) / twice_a;
    con.step<StepKind::quadratic_x1>(minus_b, exactly(root), factor(twice_a), smaller);
    con.explain([&] { tell_overflow(con, "x1", smaller); });
    const Single x1 = store(smaller);
    // The root is taken again for the second root.
    const Ext root_again = con.sqrt(d);
    const Ext larger = (root_again + minus_b) / twice_a;
    con.step<StepKind::quadratic_x2>(minus_b, exactly(root_again), factor(twice_a), larger);
    con.explain([&] { tell_overflow(con, "x2", larger); });
    const Single x2 = store(larger);
    con.fact<FactKind::two_roots>(x1, x2);
    // Nothing separates the value of x1 from "x2=": x1=1x2=2.
    con.write("x1=");
    con.write(x1);
    con.write("x2=");
    con.write(x2);
  }
}

}  // namespace exercitii
