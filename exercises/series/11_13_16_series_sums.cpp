#include <cstdint>

#include "exact/series.h"
#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"
#include "exercises/series/steady_passes.h"

namespace exercitii {

// Both series sums test their bound after the body, so a bound below 2 still sums one term. The
// loop also ends once a pass leaves the counter i as it was: i is a single real and stops growing
// at 16777216, so every bound of 16777216 or more sums the terms of the bound 16777216. And it
// ends once a pass leaves E as it was: the terms only shrink from there on, so no later pass could
// change E, and a bound of millions costs only the passes that still add to the sum. Where the
// coming passes would each add the same rounded amount to E, all but the last of them are taken
// at once (steady_passes.h): E and the counters get the values those passes leave, bit for bit.

namespace {

// The step of a stretch of passes in which each term adds the same rounded amount to E: from pass
// `i` on, `skip.passes` of them, E going from `before` to `skip.E`. Out of line, so that the
// loop's own code stays as it is.
[[gnu::noinline, gnu::cold]] void tell_stretch(Console& con, Single i, SteadyPasses skip,
                                               Single before) {
  const Int32 first = to_int32(Ext(i));
  con.step<StepKind::series_stretch>(first, first + (skip.passes - 1),
                                     (Ext(skip.E) - before) / skip.passes, skip.E);
}

// The passes that the exercise's loop makes for the bound n, counted as the exercise counts them:
// one for n below 2, else the whole part of n; and 16777216 for any larger bound, where the
// counter i stops growing.
std::int64_t passes_for(Single n) {
  if (!(n >= 2)) return 1;
  if (n >= 16777216) return 16777216;
  return to_int32(Ext(n)).value();
}

// Why the loop of a series sum ended, and the sum in mathematics beside E. The loop ends where i
// passes n, or where the counter i stops growing at 16777216; the program ends it also once a
// pass leaves E as it was: every later term is smaller, so each of the passes up to the bound
// would leave E as it is too, and they are told as one step. `exact` is the sum of a number of
// terms, in mathematics.
template <class ExactSum>
void tell_end(Console& con, Single i, Single n, Single last_i, Single E, ExactSum exact) {
  const std::int64_t passes = passes_for(n);
  if (!(i <= n)) {
    con.step<StepKind::series_done>(i, n);
  } else if (i != last_i) {
    con.step<StepKind::series_absorbed>(to_int32(Ext(i)), passes, E);
  }
  if (passes == 16777216) con.step<StepKind::counter_stuck>();
  con.step<StepKind::series_passes>(
      count_of(static_cast<std::uint64_t>(passes), "o trecere", "treceri"), passes);
  con.explain([&] {
    if (!(n >= 1)) {
      con.step<StepKind::math_series_empty>(n);
      return;
    }
    const Exact sum = exact(passes);
    if (!(sum == Exact(E))) {
      con.step<StepKind::math_series>(
          count_of(static_cast<std::uint64_t>(passes), "un termen", "termeni"), sum, E);
    }
  });
}

// The term of pass i of the sum of 1/(i*i), and of pass j of the sum of j/(a*k), a = j+1 and
// k = j+2: each written once, for the loop's own pass on its counters, single reals, and for the
// passes of a stretch on the pass's number p widened (below 2^23, so Ext(p) is the counter's
// value itself). Either way the product is that of the widened values (reals.h). In line, as the
// loop spelt them: a call would hand the x87 unit's values over through memory.
template <class Real>
[[gnu::always_inline]] inline Ext reciprocal_square(Real i) {
  return Ext(1) / (i * i);
}
template <class Real>
[[gnu::always_inline]] inline Ext fraction_term(Real j, Real a, Real k) {
  return j / (a * k);
}

}  // namespace

// The sum of 1/(i*i) for i from 1 to the whole part of n.
void reciprocal_squares_sum(Console& con) {
  Single n;
  Single i = Single(1);
  Single E = Single(0);
  ask(con, "n=", n);
  con.step<StepKind::reciprocal_squares_start>(n);
  Single last_i;
  Single last_E;
  do {
    const SteadyPasses skip =
        steady_passes(E, i, n, [](std::int32_t p) { return reciprocal_square(Ext(p)); });
    if (skip.passes > 0 && con.observed()) tell_stretch(con, i, skip, E);
    if (skip.passes > 0) con.fact<FactKind::series_stretch>(i, Int32(skip.passes), E, skip.E);
    E = skip.E;
    i = store(i + skip.passes);
    last_E = E;
    const Ext term = reciprocal_square(i);
    E = store(term + E);
    con.step<StepKind::reciprocal_squares_pass>(i, exactly(term), E);
    con.fact<FactKind::series_pass>(i, E);
    last_i = i;
    i = store(i + 1);
  } while (i <= n && i != last_i && E != last_E);
  if (con.observed()) {
    tell_end(con, i, n, last_i, E, [](std::int64_t m) { return reciprocal_squares_sum(m); });
    con.step<StepKind::math_series_limit>();
  }
  con.write("E=");
  con.write(E);
}

// The sum of t/((t+1)*(t+2)) for t from 1 to the whole part of n: in pass t, j is t, a is t+1
// and k is t+2. Where k can no longer grow, the last two terms exceed the one before them, but at
// about 6e-8 they are far below the 4.8e-7 that a term needs to change E, near 13.4 by then.
void fraction_series_sum(Console& con) {
  Single n;
  Single i = Single(1);
  Single j = Single(1);
  Single k = Single(2);
  Single E = Single(0);
  ask(con, "n=", n);
  con.step<StepKind::fraction_series_start>(n);
  Single last_i;
  Single last_E;
  do {
    const SteadyPasses skip = steady_passes(
        E, i, n, [](std::int32_t p) { return fraction_term(Ext(p), Ext(p + 1), Ext(p + 2)); });
    if (skip.passes > 0 && con.observed()) tell_stretch(con, i, skip, E);
    if (skip.passes > 0) con.fact<FactKind::series_stretch>(i, Int32(skip.passes), E, skip.E);
    E = skip.E;
    i = store(i + skip.passes);
    k = store(k + skip.passes);
    j = store(j + skip.passes);
    const Single a = k;
    last_i = i;
    i = store(i + 1);
    k = store(k + 1);
    last_E = E;
    const Ext term = fraction_term(j, a, k);
    E = store(term + E);
    con.step<StepKind::fraction_series_pass>(j, a, k, exactly(term), E);
    con.fact<FactKind::series_pass>(j, E);
    j = store(j + 1);
  } while (i <= n && i != last_i && E != last_E);
  if (con.observed()) {
    tell_end(con, i, n, last_i, E, [](std::int64_t m) { return fraction_series_sum(m); });
  }
  con.write("E=");
  con.write(E);
}

// 1/x + 1/y + 1/z, with no test of the inputs: a zero is the division by zero, and a sum beyond
// the single-real range is the overflow of the store.
void three_reciprocals(Console& con) {
  Single x;
  Single y;
  Single z;
  ask(con, "x=", x);
  ask(con, "y=", y);
  ask(con, "z=", z);
  con.step<StepKind::reciprocals_formula>(factor(x), factor(y), factor(z));
  con.explain([&] { tell_real_division(con, "1/x", Ext(1), x); });
  const Ext quotient_x = Ext(1) / x;
  con.explain([&] { tell_real_division(con, "1/y", Ext(1), y); });
  const Ext quotient_y = Ext(1) / y;
  con.explain([&] { tell_real_division(con, "1/z", Ext(1), z); });
  const Ext quotient_z = Ext(1) / z;
  // The sum is shown before its store, which may be the overflow.
  const Ext sum = quotient_x + quotient_y + quotient_z;
  con.step<StepKind::reciprocals_value>(exactly(quotient_x), exactly(quotient_y),
                                        exactly(quotient_z), exactly(sum));
  con.explain([&] {
    tell_store(con, "E", Exact(1) / Exact(x) + Exact(1) / Exact(y) + Exact(1) / Exact(z), sum);
  });
  const Single E = store(sum);
  con.write("E=");
  con.write(E);
}

}  // namespace exercitii
