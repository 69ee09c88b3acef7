#include <cstdint>
#include <string>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

// The number whose digits are read one at a time, the most significant first. The count is
// tested after each digit, so one digit is read even for a count of 0 or below; any 16-bit value
// counts as a digit, and the number built wraps in 32 bits.
void number_from_digits(Console& con) {
  Int16 n;
  Int16 a;
  ask(con, "n=", n);
  Int32 m = 0;
  Int16 i = 1;
  con.step<StepKind::number_digits_start>();
  // For a count of 32767 the position after the last one wraps to -32768, which would pass the
  // test forever: the loop ends there instead, after 32767 digits.
  do {
    ask(con, "a=", a);
    const Int32 before = m;
    m = m * 10 + a;
    const std::int64_t exact = wide(before) * 10 + wide(a);
    con.step<StepKind::number_digits_digit>(before, factor(a), exact_or_kept(exact, m));
    con.explain([&] { tell_wrap(con, "m", exact, m); });
    i = i + 1;
  } while (i <= n && i > 0);
  if (n < 1) con.step<StepKind::math_loop_once>(n);
  if (i > 0) {
    con.step<StepKind::number_digits_done>(i, n);
  } else {
    con.step<StepKind::number_digits_limit>();
  }
  con.write("nr=");
  con.write(m);
}

// How many decimal digits a number has. The division comes before the test, so 0 counts one
// digit, and so does every negative number, whose first quotient is not positive.
void count_digits(Console& con) {
  Int32 n;
  ask(con, "n=", n);
  const Int32 first = n;
  Int32 k = 0;
  do {
    const Int32 before = n;
    n = n / 10;
    k = k + 1;
    con.step<StepKind::count_digits_pass>(before, n, k);
  } while (n > 0);
  con.step<StepKind::count_digits_done>(n, k);
  con.explain([&] {
    if (first >= 0) return;
    const std::string digits = std::to_string(wide(first));
    con.step<StepKind::math_count_negative>(first, count_of(digits.size() - 1, "o cifră", "cifre"));
  });
  con.write("k=");
  con.write(k);
}

}  // namespace exercitii
