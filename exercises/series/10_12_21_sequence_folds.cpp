#include <cstdint>

#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// The read loop shared by the three folds. Its test follows the body, so one number is read for
// any n of 0 or below. The position i would wrap around to -32768 after 32767 instead of passing
// a count of 32767, so that count reads exactly 32767 numbers.
template <typename Number, typename Fold>
void read_loop(Console& con, Int16 n, Int16& i, Number& a, Fold fold) {
  do {
    ask(con, "a=", a);
    fold();
    i = i + 1;
  } while (i <= n && i != Int16(INT16_MIN));
}

}  // namespace

// How many numbers leave the remainder k when divided by p; the remainder takes the sign of the
// number, and p = 0 is the integer divide fault at the first number.
void remainder_count(Console& con) {
  Int16 n;
  Int16 p;
  Int16 k;
  Int16 a;
  Int16 j = 0;
  Int16 i = 1;
  ask(con, "n=", n);
  ask(con, "p=", p);
  ask(con, "k=", k);
  read_loop(con, n, i, a, [&] {
    if (a % p == k) j = j + 1;
  });
  con.write("nr=");
  con.write(j);
}

// The product of the nonzero numbers, rounded to a single real at every step; a product too
// small for a single real becomes subnormal or zero without notice.
void nonzero_product(Console& con) {
  Int16 n;
  Single a;
  ask(con, "n=", n);
  Single p = Single(1);
  Int16 i = 1;
  read_loop(con, n, i, a, [&] {
    if (a != 0) p = store(p * a);
  });
  con.write("p=");
  con.write(p);
}

// The 16-bit sum of the numbers in odd positions and product of those in even positions.
void odd_sum_even_product(Console& con) {
  Int16 n;
  Int16 a;
  Int16 s = 0;
  Int16 p = 1;
  ask(con, "n=", n);
  Int16 i = 1;
  read_loop(con, n, i, a, [&] {
    if (i % 2 == 0) {
      p = p * a;
    } else {
      s = s + a;
    }
  });
  con.write("s=");
  con.write(s);
  con.write("p=");
  con.write(p);
}

}  // namespace exercitii
