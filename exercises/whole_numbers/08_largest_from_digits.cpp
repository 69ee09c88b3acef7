#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

// The largest number that the hundreds, tens and units of the input form, by a fixed tree of
// comparisons. The hundreds are whatever is left after two divisions by 10, so an input of four
// or five digits makes them a quotient of two or three digits and the 16-bit sum wraps.
void largest_from_digits(Console& con) {
  Int16 n;
  ask(con, "nr=", n);
  const Int16 c = n % 10;
  n = n / 10;
  const Int16 b = n % 10;
  n = n / 10;
  const Int16 a = n;
  if (a > b) {
    if (b > c) {
      n = Int16(100) * a + Int16(10) * b + c;
    } else if (c > a) {
      n = Int16(100) * c + Int16(10) * a + b;
    } else {
      n = Int16(100) * a + Int16(10) * c + b;
    }
  } else if (a > c) {
    n = Int16(100) * b + Int16(10) * a + c;
  } else if (b > c) {
    n = Int16(100) * b + Int16(10) * c + a;
  } else {
    n = Int16(100) * c + Int16(10) * b + a;
  }
  con.write("nr(max)=");
  con.write(n);
}

}  // namespace exercitii
