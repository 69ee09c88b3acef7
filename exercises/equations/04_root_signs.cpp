#include <cstdint>

#include "exercises/ask.h"
#include "exercises/exercises.h"
#include "exercises/wraps.h"

namespace exercitii {

namespace {

// The steps of the terms b*b and 4*a*c that wrapped in 16 bits.
void tell_term_wraps(Console& con, Int16 a, Int16 b, Int16 c) {
  const Int16 four_a = Int16(4) * a;
  tell_wrap(con, "b·b", std::int64_t{b.value()} * b.value(), b * b);
  tell_wrap(con, "4·a", 4 * std::int64_t{a.value()}, four_a);
  tell_wrap(con, "4·a·c", std::int64_t{four_a.value()} * c.value(), four_a * c);
}

}  // namespace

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
  // The square term and the product term, each wrapped to 16 bits, are compared with each other;
  // their difference could wrap as well.
  const Int16 square = b * b;
  const Int16 product = Int16(4) * a * c;
  if (con.observed()) tell_term_wraps(con, a, b, c);
  con.step<StepKind::root_signs_terms>(square, product);
  if (square < product) {
    con.step<StepKind::root_signs_no_real>(square, product);
    con.write("Nu are radacini reale");
  } else if (square == product) {
    con.step<StepKind::root_signs_equal>(square, product);
    con.write("Are doua radacini reale si identice");
  } else {
    con.step<StepKind::root_signs_two>(square, product);
    con.write("Are doua radacini reale");
  }

  // Both quotients are taken before any sign answer, so a divide fault leaves only the line above.
  con.step<StepKind::root_signs_quotients>();
  const Int16 product_quotient = c / a;
  const Int16 sum_quotient = -b / a;
  if (con.observed()) tell_wrap(con, "-b", -std::int64_t{b.value()}, -b);
  con.step<StepKind::root_signs_quotient_values>(c, factor(a), product_quotient, -b, sum_quotient);
  if (product_quotient == 0) {
    con.line_break();
    if (sum_quotient > 0) {
      con.step<StepKind::root_signs_zero_positive>(sum_quotient);
      con.write("x1=0 x2 este pozitiv");
    } else {
      con.step<StepKind::root_signs_zero_negative>(sum_quotient);
      con.write("x1=0 x2 este negativ");
    }
  } else if (product_quotient > 0) {
    if (sum_quotient > 0) {
      con.step<StepKind::root_signs_both_positive>(product_quotient, sum_quotient);
      con.line_break();
      con.write("x1 este pozitiv,x2 este pozitiv");
    } else if (sum_quotient < 0) {
      con.step<StepKind::root_signs_both_negative>(product_quotient, sum_quotient);
      con.line_break();
      con.write("x1 este negativ,x2 este negativ");
    } else {
      con.step<StepKind::root_signs_sum_zero>(product_quotient);
    }
  } else {
    if (sum_quotient == 0) {
      con.step<StepKind::root_signs_opposite>(product_quotient);
      con.line_break();
      con.write("x1=-x2");
    } else if (sum_quotient > 0) {
      con.step<StepKind::root_signs_positive_larger>(product_quotient, sum_quotient);
      con.line_break();
      con.write("x1 este negativ,x2 este pozitiv");
      con.line_break();
      con.write("modul de x2>modul de x1");
    } else {
      con.step<StepKind::root_signs_negative_larger>(product_quotient, sum_quotient);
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
