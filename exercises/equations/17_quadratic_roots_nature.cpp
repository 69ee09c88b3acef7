#include <string_view>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// The verdict of the exercise's rules on the signs of d, p and s; p and s count only when d is not
// negative.
const char* verdict_of(int d, int p, int s) {
  if (d < 0) return "ecuația nu are soluții reale";
  if (d == 0) {
    if (s == 0) return "rădăcina dublă este 0";
    return s > 0 ? "rădăcina dublă este pozitivă" : "rădăcina dublă este negativă";
  }
  if (p == 0) {
    return s > 0 ? "o rădăcină este 0, iar cealaltă este pozitivă"
                 : "o rădăcină este 0, iar cealaltă este negativă";
  }
  if (p > 0) return s > 0 ? "ambele rădăcini sunt pozitive" : "ambele rădăcini sunt negative";
  if (s == 0) return "rădăcinile sunt opuse";
  return s > 0 ? "rădăcinile au semne diferite, iar cea pozitivă are modulul mai mare"
               : "rădăcinile au semne diferite, iar cea negativă are modulul mai mare";
}

int sign_of(Single x) {
  return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

// The verdict in mathematics, from the exact d, p and s, where the rounded ones led the program
// to another.
void tell_exact_nature(Console& con, Single a, Single b, Single c, const char* program) {
  const Exact d = Exact(b) * Exact(b) - Exact(4) * Exact(a) * Exact(c);
  const Exact p = Exact(c) / Exact(a);
  const Exact s = -Exact(b) / Exact(a);
  const char* exact = verdict_of(d.sign(), p.sign(), s.sign());
  if (std::string_view(exact) != program) con.step<StepKind::math_roots_nature>(d, p, s, exact);
}

}  // namespace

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
  // Each result is shown before its store, which may be the overflow.
  const Ext square = b * b;
  const Ext product = Ext(4) * a * c;
  const Ext delta = square - product;
  con.step<StepKind::discriminant>(exactly(square), factor(exactly(product)), exactly(delta));
  con.explain(
      [&] { tell_store(con, "Δ", Exact(b) * Exact(b) - Exact(4) * Exact(a) * Exact(c), delta); });
  const Single d = store(delta);
  if (d < 0) {
    con.step<StepKind::roots_nature_no_roots>(d);
    // a is not 0 here: with a = 0, d = b·b is never negative.
    con.explain([&] { tell_exact_nature(con, a, b, c, verdict_of(-1, 0, 0)); });
    con.write("ecuatia nu are solutii reale");
    return;
  }
  const Ext minus_b = -Ext(b);
  con.step<StepKind::roots_nature_quotients>(c, factor(a), minus_b);
  con.explain([&] { tell_real_division(con, "c / a", c, a); });
  const Ext product_of_roots = Ext(c) / a;
  con.explain([&] { tell_store(con, "p", Exact(c) / Exact(a), product_of_roots); });
  const Single p = store(product_of_roots);
  const Ext sum_of_roots = minus_b / a;
  con.explain([&] { tell_store(con, "s", -Exact(b) / Exact(a), sum_of_roots); });
  const Single s = store(sum_of_roots);
  con.step<StepKind::roots_nature_quotient_values>(p, s);
  // The verdicts are the program's own texts, byte for byte, slips included: the stray d of
  // "xd1,x2<0", commas and semicolons mixed, and x1 put above 0 in "x1>0,x2<0" where the other
  // verdicts for roots of opposite signs put it below.
  if (d == 0) {
    if (s == 0) {
      con.step<StepKind::roots_nature_double_zero>();
      con.write("x1=x2=0");
    } else if (s > 0) {
      con.step<StepKind::roots_nature_double_positive>(s);
      con.write("x1=x2;x1,x2>0");
    } else {
      con.step<StepKind::roots_nature_double_negative>(s);
      con.write("x1=x2;x1,x2<0");
    }
  } else if (p == 0) {
    if (s > 0) {
      con.step<StepKind::roots_nature_zero_positive>(s);
      con.write("x1=0,x2>0");
    } else {
      con.step<StepKind::roots_nature_zero_negative>(s);
      con.write("x1=0,x2<0");
    }
  } else if (p > 0) {
    if (s > 0) {
      con.step<StepKind::roots_nature_both_positive>(p, s);
      con.write("x1>0;x2>0");
    } else {
      con.step<StepKind::roots_nature_both_negative>(p, s);
      con.write("xd1,x2<0");
    }
  } else if (s == 0) {
    con.step<StepKind::roots_nature_opposite>(p);
    con.write("x1>0,x2<0");
  } else if (s > 0) {
    con.step<StepKind::roots_nature_positive_larger>(p, s);
    con.write("x1<0;x2>0;|x1|<|x2|");
  } else {
    con.step<StepKind::roots_nature_negative_larger>(p, s);
    con.write("x1<0;x2>0;|x1|>|x2|");
  }
  con.explain(
      [&] { tell_exact_nature(con, a, b, c, verdict_of(sign_of(d), sign_of(p), sign_of(s))); });
}

}  // namespace exercitii
