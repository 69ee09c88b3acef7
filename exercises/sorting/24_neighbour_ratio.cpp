#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"
#include "exercises/sorting/shown_list.h"

namespace exercitii {

namespace {

// The list of single reals, each 0 until it is read. A real index selects the element numbered
// by the index truncated toward zero, so an index such as i + 1 is never stored.
class RealList {
 public:
  Single& operator[](Ext index) { return v_[static_cast<std::size_t>(to_int16(index).value())]; }

 private:
  std::array<Single, 100> v_{};
};

// The list as a step shows it. The numbers read are n rounded up, at most 100.
std::string list_text(Single n, RealList& a) {
  int count = 0;
  while (Ext(count) < n)
    ++count;
  return shown_list(count, [&](int k) { return StepValue(a[Ext(k)]).text(); });
}

// What the menu promises, the largest ratio of two neighbours of the sorted list, beside the
// last one, which the program writes; told where they differ.
void tell_largest_ratio(Console& con, Single n, RealList& a) {
  std::optional<Exact> largest;
  std::optional<Exact> last;
  for (Single i = Single(0); n - 1 > i; i = store(i + 1)) {
    if (Ext(a[i + 1]).is_zero()) continue;
    last = Exact(a[i]) / Exact(a[i + 1]);
    if (!largest || *last > *largest) largest = last;
  }
  if (largest && !(*largest == *last)) con.step<StepKind::math_menu_ratio>(*largest, *last);
}

}  // namespace

// Sorts a list of reals by exchange of neighbours, then writes the last nonzero quotient of a
// number by the one after it: the second largest divided by the largest. Every quotient is
// formed, so a zero divisor anywhere in the sorted list ends the run with its fault.
void neighbour_ratio(Console& con) {
  Single n;
  RealList a;
  ask(con, "n=", n);
  // The array holds 100 numbers: a larger count reads the first 100. It also keeps the counter
  // i, which stops growing at 16777216, from chasing a bound it can never pass.
  if (n > 100) {
    con.step<StepKind::list_too_long>(n);
    n = Single(100);
  }

  // n rounded up numbers are read: the test comes before each one.
  Single i = Single(0);
  while (i < n) {
    con.write("a[");
    con.write(i);
    con.write("]=");
    con.read(a[i]);
    i = store(i + 1);
  }

  // n - 1 is not stored: for a count that is not whole it still reaches the last number read.
  Single ok;
  std::int64_t pass = 0;
  do {
    ok = Single(0);
    i = Single(0);
    while (n - 1 > i) {
      if (a[i] > a[i + 1]) {
        con.step<StepKind::exchange_sort_swap>(i, a[i], i + 1, a[i + 1]);
        const Single aux = a[i];
        a[i] = a[i + 1];
        a[i + 1] = aux;
        ok = Single(1);
      }
      i = store(i + 1);
    }
    pass += 1;
    if (ok == 1) {
      con.explain([&] { con.step<StepKind::exchange_sort_pass>(pass, list_text(n, a)); });
    } else {
      con.step<StepKind::exchange_sort_sorted>(pass);
    }
  } while (ok == 1);

  // r ends as the last nonzero quotient of neighbours, or 0 when there is none: with fewer than
  // two numbers read, or two of which the first is zero. Only the first pair can give a zero
  // quotient, from a leading zero, and every later pair gives a nonzero one (a zero divisor ends
  // the run first), so storing the first quotient before the scan as well would change nothing.
  Single r = Single(0);
  i = Single(0);
  if (!(n - 1 > i)) con.step<StepKind::neighbour_ratio_no_pair>();
  while (n - 1 > i) {
    con.step<StepKind::neighbour_ratio_divide>(i, a[i], i + 1, a[i + 1]);
    con.explain([&] { tell_real_division(con, "a[i] / a[i+1]", a[i], a[i + 1]); });
    const Ext quotient = a[i] / a[i + 1];
    if (quotient != 0) {
      // Shown before its store, which may be the overflow or a 0.
      con.step<StepKind::neighbour_ratio_kept>(exactly(quotient));
      con.explain([&] { tell_store(con, "r", Exact(a[i]) / Exact(a[i + 1]), quotient); });
      r = store(quotient);
    } else {
      con.step<StepKind::neighbour_ratio_zero_quotient>(r);
    }
    i = store(i + 1);
  }
  con.explain([&] { tell_largest_ratio(con, n, a); });
  con.write("RAP=");
  con.write(r);
}

}  // namespace exercitii
