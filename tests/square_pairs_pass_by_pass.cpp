#include "square_pairs_pass_by_pass.h"

namespace exercitii {

void write_square_pairs_pass_by_pass(Console& con, Single n) {
  // Counters held as single reals count exactly up to 16777216 = 2^24, where adding 1 gives 2^24
  // again; loops that count up to half of n therefore end only for n below twice that.
  if (Ext(n) >= Ext(33554432)) return;
  Single i = Single(1);
  do {
    Single j = Single(1);
    do {
      if (Ext(i) * i + Ext(j) * j == n) {
        con.write("i=");
        con.write(i);
        con.write(" j=");
        con.write(j);
        con.line_break();
      }
      j = store(Ext(j) + 1);
    } while (!(Ext(n) / 2 < j));
    i = store(Ext(i) + 1);
  } while (!(Ext(n) / 2 < i));
}

}  // namespace exercitii
