#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "exercises/ask.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// A number of the exercise with the name that the steps give it.
struct Named {
  const char* name;
  Int16 value;
};

// Whether x < y, and whether x >= y, each comparison told as a step with its outcome.
bool less(Console& con, Named x, Named y) {
  const bool holds = x.value < y.value;
  if (holds) {
    con.step<StepKind::order_less>(x.name, x.value, y.name, y.value);
  } else {
    con.step<StepKind::order_at_least>(x.name, x.value, y.name, y.value);
  }
  return holds;
}

bool at_least(Console& con, Named x, Named y) {
  return !less(con, x, y);
}

// The four numbers in the order the program writes them, and in the order that the menu promises.
void tell_orders(Console& con, Int16 a, Int16 b, Int16 c, Int16 d) {
  std::array<std::int16_t, 4> v = {a.value(), b.value(), c.value(), d.value()};
  const auto list = [&v] {
    std::string text;
    for (const std::int16_t x : v)
      text += (text.empty() ? "" : ", ") + std::to_string(x);
    return text;
  };
  std::sort(v.begin(), v.end(), std::greater<>());
  con.step<StepKind::descending_order>(list());
  // Four equal numbers read the same in either order.
  if (v.front() == v.back()) return;
  std::sort(v.begin(), v.end());
  con.step<StepKind::math_menu_ascending>(list());
}

}  // namespace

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
  const Named A{"a", a};
  const Named B{"b", b};
  const Named C{"c", c};
  const Named D{"d", d};
  const auto write = [&con](Int16 w, Int16 x, Int16 y, Int16 z) {
    con.write(w);
    con.write(" ");
    con.write(x);
    con.write(" ");
    con.write(y);
    con.write(" ");
    con.write(z);
  };
  if (less(con, A, B)) {
    if (less(con, B, C)) {
      if (less(con, C, D)) {
        write(d, c, b, a);
      } else if (at_least(con, D, B)) {
        write(c, d, b, a);
      } else if (at_least(con, D, A)) {
        write(c, b, d, a);
      } else {
        write(c, b, a, d);
      }
    } else if (less(con, A, C)) {
      if (less(con, B, D)) {
        write(d, b, c, a);
      } else if (at_least(con, D, C)) {
        write(b, d, c, a);
      } else if (at_least(con, D, A)) {
        write(b, c, d, a);
      } else {
        write(b, c, a, d);
      }
    } else {
      if (at_least(con, D, B)) {
        write(d, b, a, c);
      } else if (at_least(con, D, A)) {
        write(b, d, a, c);
      } else if (at_least(con, D, C)) {
        write(b, a, d, c);
      } else {
        write(b, a, c, d);
      }
    }
  } else if (less(con, A, C)) {
    if (less(con, C, D)) {
      write(d, c, a, b);
    } else if (at_least(con, D, A)) {
      write(c, d, a, b);
    } else if (at_least(con, D, B)) {
      write(c, a, d, b);
    } else {
      write(c, a, b, d);
    }
  } else if (less(con, B, C)) {
    if (less(con, A, D)) {
      write(d, a, c, b);
    } else if (at_least(con, D, C)) {
      write(a, d, c, b);
    } else if (at_least(con, D, B)) {
      write(a, c, d, b);
    } else {
      write(a, c, b, d);
    }
  } else {
    if (less(con, A, D)) {
      write(d, a, b, c);
    } else if (at_least(con, D, B)) {
      write(a, d, b, c);
    } else if (at_least(con, D, C)) {
      write(a, b, d, c);
    } else {
      write(a, b, c, d);
    }
  }
  con.explain([&] { tell_orders(con, a, b, c, d); });
}

}  // namespace exercitii
