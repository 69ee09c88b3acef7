#include <cstdlib>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

// Whether a whole number is negative or positive; zero writes nothing.
void sign_of_number(Console& con) {
  Int16 a;
  ask(con, "a=", a);
  if (a < 0) {
    con.step<StepKind::sign_negative>(a);
    con.write("a este negativ");
  }
  if (a > 0) {
    con.step<StepKind::sign_positive>(a);
    con.write("a este pozitiv");
  }
  if (a == 0) con.step<StepKind::sign_zero>();
}

// The larger of two reals; when they are equal the second is written, which reads the same.
void larger_of_two(Console& con) {
  Single a;
  Single b;
  ask(con, "a=", a);
  ask(con, "b=", b);
  if (a > b) {
    con.step<StepKind::larger_first>(a, b);
    con.write(a);
  } else {
    con.step<StepKind::larger_second>(a, b);
    con.write(b);
  }
}

// The remainder, then the quotient, of two whole numbers by truncating division.
void quotient_and_remainder(Console& con) {
  Int16 a;
  Int16 b;
  ask(con, "a=", a);
  ask(con, "b=", b);
  con.step<StepKind::quotient_divide>(a, b);
  con.explain([&] { tell_division(con, "a : b", a, b); });
  const Int16 r = a % b;
  const Int16 c = a / b;
  con.step<StepKind::quotient_result>(a, factor(b), factor(c), factor(r), c, r);
  // The school rule keeps the remainder from 0 to |b| - 1; the truncating division gives a
  // negative dividend a negative remainder.
  con.explain([&] {
    if (r >= 0) return;
    Exact q;
    Exact rest;
    Exact::school_division(Exact(a), Exact(b), q, rest);
    con.step<StepKind::math_school_division>(std::abs(wide(b)) - 1, a, factor(b), factor(q), rest,
                                             q);
  });
  // Nothing separates the value of r from "c=": 7 and 2 give r=1c=3.
  con.write("r=");
  con.write(r);
  con.write("c=");
  con.write(c);
}

}  // namespace exercitii
