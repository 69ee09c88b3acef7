#include <cstdint>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// A digit of the exercise with the name that the steps give it.
struct Named {
  const char* name;
  Int16 value;
};

// Whether x > y, the comparison told as a step with its outcome.
bool greater(Console& con, Named x, Named y) {
  const bool holds = x.value > y.value;
  if (holds) {
    con.step<StepKind::order_greater>(x.name, x.value, y.name, y.value);
  } else {
    con.step<StepKind::order_at_most>(x.name, x.value, y.name, y.value);
  }
  return holds;
}

// 100*x + 10*y + z in 16 bits, the number that the leaf of the tree makes.
Int16 arranged(Console& con, Named x, Named y, Named z) {
  const Int16 n = Int16(100) * x.value + Int16(10) * y.value + z.value;
  // Only the sum can leave the 16 bits: the hundreds are at most 327 in magnitude. The step shows
  // its exact value, and then what the 16 bits keep of it.
  const std::int64_t exact = 100 * wide(x.value) + 10 * wide(y.value) + wide(z.value);
  con.step<StepKind::largest_digits_largest>(x.name, y.name, z.name, factor(x.value),
                                             factor(y.value), factor(z.value),
                                             exact_or_kept(exact, n));
  con.explain([&] { tell_wrap(con, "n", exact, n); });
  return n;
}

// Where the remainder r of x : 10 is negative, the remainder of the school rule, from 0 to 9.
void tell_school_remainder(Console& con, Int16 x, Int16 r) {
  if (r >= 0) return;
  con.explain([&] {
    Exact q;
    Exact rest;
    Exact::school_division(Exact(x), Exact(10), q, rest);
    con.step<StepKind::math_remainder>(x, Int16(10), rest, std::int64_t{9}, factor(Int16(10)),
                                       factor(q), r);
  });
}

}  // namespace

// The largest number that the hundreds, tens and units of the input form, by a fixed tree of
// comparisons. The hundreds are whatever is left after two divisions by 10, so an input of four
// or five digits makes them a quotient of two or three digits and the 16-bit sum wraps.
void largest_from_digits(Console& con) {
  Int16 n;
  ask(con, "nr=", n);
  const Int16 c = n % 10;
  con.step<StepKind::largest_digits_units>(n, c, n / 10);
  tell_school_remainder(con, n, c);
  n = n / 10;
  const Int16 b = n % 10;
  con.step<StepKind::largest_digits_tens>(n, b, n / 10);
  tell_school_remainder(con, n, b);
  n = n / 10;
  const Int16 a = n;
  con.step<StepKind::largest_digits_hundreds>(a);
  const Named A{"a", a};
  const Named B{"b", b};
  const Named C{"c", c};
  if (greater(con, A, B)) {
    if (greater(con, B, C)) {
      n = arranged(con, A, B, C);
    } else if (greater(con, C, A)) {
      n = arranged(con, C, A, B);
    } else {
      n = arranged(con, A, C, B);
    }
  } else if (greater(con, A, C)) {
    n = arranged(con, B, A, C);
  } else if (greater(con, B, C)) {
    n = arranged(con, B, C, A);
  } else {
    n = arranged(con, C, B, A);
  }
  con.write("nr(max)=");
  con.write(n);
}

}  // namespace exercitii
