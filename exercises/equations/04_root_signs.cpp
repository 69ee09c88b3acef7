#include <cstdint>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// The steps of the terms b*b and 4*a*c that wrapped in 16 bits.
void tell_term_wraps(Console& con, Int16 a, Int16 b, Int16 c) {
  const Int16 four_a = Int16(4) * a;
  tell_wrap(con, "b·b", wide(b) * wide(b), b * b);
  tell_wrap(con, "4·a", 4 * wide(a), four_a);
  tell_wrap(con, "4·a·c", wide(four_a) * wide(c), four_a * c);
}

// What the signs of the roots are in mathematics, from the product c/a and the sum -b/a, exactly.
// The order of the texts is that of the program's own verdicts.
enum class Signs {
  zero_positive,
  zero_negative,
  both_positive,
  both_negative,
  unsaid,
  opposite,
  positive_larger,
  negative_larger
};

Signs signs_of(int product_sign, int sum_sign) {
  if (product_sign == 0) return sum_sign > 0 ? Signs::zero_positive : Signs::zero_negative;
  if (product_sign > 0) {
    if (sum_sign > 0) return Signs::both_positive;
    return sum_sign < 0 ? Signs::both_negative : Signs::unsaid;
  }
  if (sum_sign == 0) return Signs::opposite;
  return sum_sign > 0 ? Signs::positive_larger : Signs::negative_larger;
}

const char* verdict(Signs s) {
  switch (s) {
    case Signs::zero_positive:
      return "o rădăcină este 0, iar cealaltă este pozitivă";
    case Signs::zero_negative:
      return "o rădăcină este 0, iar cealaltă este negativă";
    case Signs::both_positive:
      return "ambele rădăcini sunt pozitive";
    case Signs::both_negative:
      return "ambele rădăcini sunt negative";
    case Signs::unsaid:
      return "suma nu poate fi 0 când produsul este pozitiv";
    case Signs::opposite:
      return "rădăcinile sunt opuse";
    case Signs::positive_larger:
      return "rădăcinile au semne diferite, iar cea pozitivă are modulul mai mare";
    case Signs::negative_larger:
      return "rădăcinile au semne diferite, iar cea negativă are modulul mai mare";
  }
  return "";
}

// The nature of the roots in mathematics, where the program's terms wrapped and so it concluded
// otherwise.
void tell_exact_nature(Console& con, Int16 a, Int16 b, Int16 c, int program) {
  const Exact d = Exact(b) * Exact(b) - Exact(4) * Exact(a) * Exact(c);
  if (d.sign() == program) return;
  if (d.sign() < 0) {
    con.step<StepKind::math_roots_none>(d);
  } else if (d.sign() == 0) {
    con.step<StepKind::math_roots_double>();
  } else {
    con.step<StepKind::math_roots_two>(d);
  }
}

// The signs of the roots in mathematics, where the program's truncated quotients tell otherwise:
// the quotients of whole numbers lose their fractions (1 : 3 = 0), and the roots may not be real.
void tell_exact_signs(Console& con, Int16 a, Int16 b, Int16 c, Signs program) {
  const Exact d = Exact(b) * Exact(b) - Exact(4) * Exact(a) * Exact(c);
  if (d.sign() < 0) {
    con.step<StepKind::math_signs_not_real>();
    return;
  }
  const Exact product = Exact(c) / Exact(a);
  const Exact sum = -Exact(b) / Exact(a);
  const Signs exact = signs_of(product.sign(), sum.sign());
  if (exact != program) con.step<StepKind::math_signs>(product, sum, verdict(exact));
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
  con.explain([&] { tell_term_wraps(con, a, b, c); });
  con.step<StepKind::root_signs_terms>(square, product);
  int nature = 0;
  if (square < product) {
    con.step<StepKind::root_signs_no_real>(square, product);
    nature = -1;
    con.write("Nu are radacini reale");
  } else if (square == product) {
    con.step<StepKind::root_signs_equal>(square, product);
    con.write("Are doua radacini reale si identice");
  } else {
    con.step<StepKind::root_signs_two>(square, product);
    nature = 1;
    con.write("Are doua radacini reale");
  }
  con.explain([&] { tell_exact_nature(con, a, b, c, nature); });

  // Both quotients are taken before any sign answer, so a divide fault leaves only the line above.
  con.step<StepKind::root_signs_quotients>();
  con.explain([&] { tell_division(con, "c : a", c, a); });
  const Int16 product_quotient = c / a;
  con.explain([&] {
    tell_wrap(con, "-b", -wide(b), -b);
    tell_division(con, "(-b) : a", -b, a);
  });
  const Int16 sum_quotient = -b / a;
  con.step<StepKind::root_signs_quotient_values>(c, factor(a), product_quotient, -b, sum_quotient);
  const Signs told = signs_of(product_quotient.value() == 0 ? 0 : (product_quotient > 0 ? 1 : -1),
                              sum_quotient.value() == 0 ? 0 : (sum_quotient > 0 ? 1 : -1));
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
  con.explain([&] { tell_exact_signs(con, a, b, c, told); });
}

}  // namespace exercitii
