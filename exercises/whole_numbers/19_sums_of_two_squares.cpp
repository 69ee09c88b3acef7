#include "exercises/whole_numbers/19_sums_of_two_squares.h"

#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// Counters held as single reals count exactly up to 16777216 = 2^24, where adding 1 gives 2^24
// again; loops that count up to half of n therefore end only for n below twice that.
const Ext kCountable = Ext(33554432);

void write_pair(Console& con, Single i, Single j) {
  if (con.observed()) {
    const Ext ii = Ext(i) * i;
    const Ext jj = Ext(j) * j;
    con.step<StepKind::two_squares_pair>(i, j, exactly(ii), exactly(jj), exactly(ii + jj));
  }
  con.write("i=");
  con.write(i);
  con.write(" j=");
  con.write(j);
  con.line_break();
}

// Input: `n` below 33554432, and the factor by which each member of a pair is multiplied before
// it is written. For a given i only the largest j with i*i + j*j <= n can complete it, and that
// j falls as i grows; every member of a pair is at most the square root of n - 1, so the
// candidates stop where i*i + 1*1 passes n.
void search_square_pairs(Console& con, Single n, Ext scale) {
  Single j = Single(1);
  while (Ext(1) + (Ext(j) + 1) * (Ext(j) + 1) <= n) {
    j = store(Ext(j) + 1);
  }
  for (Single i = Single(1); Ext(i) * i + 1 <= n; i = store(Ext(i) + 1)) {
    while (Ext(i) * i + Ext(j) * j > n) {
      j = store(Ext(j) - 1);
    }
    if (Ext(i) * i + Ext(j) * j == n) write_pair(con, store(Ext(i) * scale), store(Ext(j) * scale));
  }
}

}  // namespace

// From 33554432 up a single real is a multiple of 4, and a sum of two squares is a multiple of 4
// only when both numbers are even: the pairs of n are those of n/4, doubled.
void write_square_pairs(Console& con, Single n) {
  Single m = n;
  Ext scale = 1;
  while (Ext(m) >= kCountable) {
    const Single before = m;
    m = store(Ext(m) / 4);
    con.step<StepKind::two_squares_quarter>(before, m);
    scale = scale * 2;
  }
  con.step<StepKind::two_squares_search>(m, Ext(m) / 2);
  search_square_pairs(con, m, scale);
}

// Every pair of positive whole numbers whose squares add up to the number read.
void sums_of_two_squares(Console& con) {
  Single n;
  ask(con, "nr=", n);
  write_square_pairs(con, n);
}

}  // namespace exercitii
