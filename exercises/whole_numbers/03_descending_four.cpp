#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

// Four whole numbers from the largest to the smallest, by a fixed tree of two-way comparisons:
// the first test orders a and b, one or two more place c, and d is then tested against the
// largest, the middle and the smallest of those three.
void descending_four(Console& con) {
  Int16 a;
  Int16 b;
  Int16 c;
  Int16 d;
  ask(con, "a=", a);
  ask(con, "b=", b);
  ask(con, "c=", c);
  ask(con, "d=", d);
  const auto write = [&con](Int16 w, Int16 x, Int16 y, Int16 z) {
    con.write(w);
    con.write(" ");
    con.write(x);
    con.write(" ");
    con.write(y);
    con.write(" ");
    con.write(z);
  };
  if (a < b) {
    if (b < c) {
      if (c < d) {
        write(d, c, b, a);
      } else if (d >= b) {
        write(c, d, b, a);
      } else if (d >= a) {
        write(c, b, d, a);
      } else {
        write(c, b, a, d);
      }
    } else if (a < c) {
      if (b < d) {
        write(d, b, c, a);
      } else if (d >= c) {
        write(b, d, c, a);
      } else if (d >= a) {
        write(b, c, d, a);
      } else {
        write(b, c, a, d);
      }
    } else {
      if (d >= b) {
        write(d, b, a, c);
      } else if (d >= a) {
        write(b, d, a, c);
      } else if (d >= c) {
        write(b, a, d, c);
      } else {
        write(b, a, c, d);
      }
    }
  } else if (a < c) {
    if (c < d) {
      write(d, c, a, b);
    } else if (d >= a) {
      write(c, d, a, b);
    } else if (d >= b) {
      write(c, a, d, b);
    } else {
      write(c, a, b, d);
    }
  } else if (b < c) {
    if (a < d) {
      write(d, a, c, b);
    } else if (d >= c) {
      write(a, d, c, b);
    } else if (d >= b) {
      write(a, c, d, b);
    } else {
      write(a, c, b, d);
    }
  } else {
    if (a < d) {
      write(d, a, b, c);
    } else if (d >= b) {
      write(a, d, b, c);
    } else if (d >= c) {
      write(a, b, d, c);
    } else {
      write(a, b, c, d);
    }
  }
}

}  // namespace exercitii
