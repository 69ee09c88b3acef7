#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "exercises/ask.h"
#include "exercises/exercises.h"
#include "exercises/sorting/shown_list.h"

namespace exercitii {

namespace {

// The list of a sort: 100 16-bit integers, each 0 until it is read, indexed by a 16-bit index.
class List {
 public:
  Int16& operator[](Int16 i) { return v_[static_cast<std::size_t>(i.value())]; }

 private:
  std::array<Int16, 100> v_{};
};

// The count as the list can hold it. Above 100 only the first 100 numbers are read and sorted.
// Below 0 nothing is read, as for 0; this matters for -32768, whose bound n - 1 would wrap
// around to 32767.
Int16 within_list(Int16 n) {
  return std::clamp(n, Int16(0), Int16(100));
}

void read_list(Console& con, Int16& n, List& a) {
  ask(con, "n=", n);
  if (n > 100) con.step<StepKind::list_too_long>(n);
  if (n < 0) con.step<StepKind::list_negative>(n);
  n = within_list(n);
  Int16 i = 0;
  while (i < n) {
    con.write("a[");
    con.write(i);
    con.write("]=");
    con.read(a[i]);
    i = i + 1;
  }
}

// The list as a step shows it.
std::string list_text(Int16 n, List& a) {
  return shown_list(n.value(), [&](int k) {
    return std::to_string(a[Int16(static_cast<std::int16_t>(k))].value());
  });
}

// Every number is followed by one blank, the last one included.
void write_list(Console& con, Int16 n, List& a) {
  Int16 i = 0;
  while (i < n) {
    con.write(a[i]);
    con.write(" ");
    i = i + 1;
  }
}

}  // namespace

// Sorts by whole passes that exchange unordered neighbours, until a pass exchanges nothing; the
// bound of a pass never shrinks.
void sort_by_exchange(Console& con) {
  Int16 n;
  List a;
  read_list(con, n, a);
  Int16 ok;
  std::int64_t pass = 0;
  do {
    ok = 0;
    Int16 i = 0;
    while (i < n - 1) {
      if (a[i] > a[i + 1]) {
        con.step<StepKind::exchange_sort_swap>(i, a[i], i + 1, a[i + 1]);
        const Int16 aux = a[i];
        a[i] = a[i + 1];
        a[i + 1] = aux;
        ok = 1;
      }
      i = i + 1;
    }
    pass += 1;
    if (ok == 1) {
      con.explain([&] { con.step<StepKind::exchange_sort_pass>(pass, list_text(n, a)); });
    } else {
      con.step<StepKind::exchange_sort_sorted>(pass);
    }
  } while (ok == 1);
  write_list(con, n, a);
}

// Sorts by placing, for each place in turn, the first of the smallest remaining numbers there;
// the exchange is made for every place, also when the smallest is already in it.
void sort_by_minimum(Console& con) {
  Int16 n;
  List a;
  read_list(con, n, a);
  Int16 i = 0;
  while (i < n - 1) {
    Int16 min = a[i];
    Int16 k = i;
    for (Int16 j = i + 1; j < n; j = j + 1) {
      if (a[j] < min) {
        min = a[j];
        k = j;
      }
    }
    const Int16 aux = a[i];
    a[i] = a[k];
    a[k] = aux;
    if (k == i) {
      con.step<StepKind::minimum_sort_in_place>(i, n - 1, min);
    } else {
      con.explain(
          [&] { con.step<StepKind::minimum_sort_place>(i, n - 1, min, k, list_text(n, a)); });
    }
    i = i + 1;
  }
  write_list(con, n, a);
}

}  // namespace exercitii
