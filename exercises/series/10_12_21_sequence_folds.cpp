#include <cstdint>
#include <cstdlib>
#include <optional>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// The read loop shared by the three folds. Its test follows the body, so one number is read for
// any n of 0 or below. The position i would wrap around to -32768 after 32767 instead of passing
// a count of 32767, so that count reads exactly 32767 numbers. Every call in the loop is put in
// line, the console's read among them.
template <typename Number, typename Fold>
[[gnu::flatten]] void read_loop(Console& con, Int16 n, Int16& i, Number& a, Fold fold) {
  do {
    ask(con, "a=", a);
    fold();
    i = i + 1;
  } while (i <= n && i != Int16(INT16_MIN));
  if (i != Int16(INT16_MIN)) {
    con.step<StepKind::loop_done>(i, n);
  } else {
    con.step<StepKind::loop_limit>();
  }
  if (n < 1) con.step<StepKind::math_loop_once>(n);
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
    con.explain([&] { tell_division(con, "a % p", a, p); });
    const Int16 r = a % p;
    if (r == k) {
      j = j + 1;
      con.step<StepKind::remainder_count_match>(a, p, r, j);
    } else {
      con.step<StepKind::remainder_count_no_match>(a, p, r, k, j);
    }
    // The school rule keeps the remainder from 0 to |p| - 1.
    if (r < 0) {
      con.explain([&] {
        Exact q;
        Exact rest;
        Exact::school_division(Exact(a), Exact(p), q, rest);
        con.step<StepKind::math_remainder>(a, p, rest, std::abs(wide(p)) - 1, factor(p), factor(q),
                                           r);
      });
    }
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
    if (a != 0) {
      // The product is shown before its store, which may be the overflow.
      const Ext product = p * a;
      con.step<StepKind::nonzero_product_multiply>(a, p, factor(a), exactly(product));
      con.explain([&] { tell_store(con, "p", Exact(p) * Exact(a), product); });
      p = store(product);
    } else {
      con.step<StepKind::nonzero_product_zero>(p);
    }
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
  // The sum and the product in mathematics, for the steps alone and made only while observed. The
  // product is followed while it has at most kFactors factors other than 0, 1 and -1 (at most
  // 3840 bits); past them the steps leave it out, so that a long list costs little.
  constexpr int kFactors = 256;
  struct InMathematics {
    std::int64_t sum = 0;
    Exact product = Exact(1);
    int factors = 0;
    bool followed = true;
  };
  std::optional<InMathematics> math;
  if (con.observed()) math.emplace();
  read_loop(con, n, i, a, [&] {
    if (i % 2 == 0) {
      const Int16 before = p;
      p = p * a;
      const std::int64_t exact = wide(before) * wide(a);
      con.step<StepKind::odd_even_even>(i, before, factor(a), exact_or_kept(exact, p));
      con.explain([&] {
        tell_wrap(con, "p", exact, p);
        if (!math->followed) return;
        if (std::abs(wide(a)) > 1 && ++math->factors > kFactors) {
          math->followed = false;
        } else {
          math->product = math->product * Exact(a);
        }
      });
    } else {
      const Int16 before = s;
      s = s + a;
      const std::int64_t exact = wide(before) + wide(a);
      con.step<StepKind::odd_even_odd>(i, before, factor(a), exact_or_kept(exact, s));
      con.explain([&] {
        tell_wrap(con, "s", exact, s);
        math->sum += wide(a);
      });
    }
  });
  con.explain([&] {
    if (math->sum != wide(s)) con.step<StepKind::math_odd_sum>(math->sum, s);
    if (math->followed && math->product != Exact(p))
      con.step<StepKind::math_even_product>(math->product, p);
  });
  con.write("s=");
  con.write(s);
  con.write("p=");
  con.write(p);
}

}  // namespace exercitii
