#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

// A running mean in which each positive number after the first is averaged with the mean so far;
// at least two numbers are read, and as many as the whole part of n when it is larger. The counter
// is a single real and stops growing at 16777216, so the loop also ends once a pass leaves it as
// it was: any count of 16777216 or more reads 16777216 numbers. The program's longest loop of
// reads: every call in it is put in line, the console's read of a real among them.
[[gnu::flatten]] void halving_mean(Console& con) {
  Single n;
  Single i = Single(2);
  Single a1;
  Single a;
  ask(con, "n=", n);
  ask(con, "a=", a1);
  Single p = a1;
  con.step<StepKind::halving_mean_first>(p);
  con.fact<FactKind::running_mean>(p);
  Single last;
  do {
    ask(con, "a=", a);
    last = i;
    i = store(i + 1);
    if (a > 0) {
      const Single before = p;
      p = store((p + a) / 2);
      con.step<StepKind::halving_mean_add>(a, before, p);
    } else {
      con.step<StepKind::halving_mean_skip>(a, p);
    }
    con.fact<FactKind::running_mean>(p);
  } while (i <= n && i != last);
  if (i != last) {
    con.step<StepKind::loop_done>(i, n);
  } else {
    con.step<StepKind::counter_stuck>();
  }
  con.write("Ma=");
  con.write(p);
}

}  // namespace exercitii
