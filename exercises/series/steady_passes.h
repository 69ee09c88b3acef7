// A stretch of passes of a series sum taken at once: where each of the coming passes would add
// the same rounded amount to the sum, the sum after all of them is that amount times their number,
// added in one exact step. The result is bit for bit the sum that the passes one by one give.
//
// Why it is exact. A pass stores round(t + E) into the single real E, where t is the term, already
// rounded to extended, and round is the extended sum then the single store. Let 2^e <= E < 2^(e+1)
// and u = 2^(e-23), the spacing of the singles there; E is a multiple of u and so an even multiple
// of the extended spacing 2^(e-63). As long as E + t stays below 2^(e+1), the extended sum is E
// plus t rounded on the grid of 2^(e-63) by itself (ties to even go the same way, E being even
// there), and the store then rounds that excess on the grid of u, its ties going to the even
// multiple of u, so by the last bit of E. Hence what a pass adds, round(t + E) - E, depends only on
// t and on the last bit of E, and never falls as t grows, for either last bit. The terms never
// grow from one pass to the next (each is the one rounding of a value that does not), so if the
// first and the last of the coming passes add D both to E and to E + u, whose last bit is the
// other, every pass between them adds D too, whatever E it finds, and E ends at E + s * D. The
// search keeps E + s * D + 2u below 2^(e+1), so that every sum above stays in the binade of E (a
// term that adds D is below D + u), and there E + s * D is E and s times D's units of the binade,
// which the last step adds as whole numbers (numbers/binade_units.h). Nothing here can fault: the
// terms are those the passes compute, the guess divides only by a difference it has found
// nonzero, and every value is finite.
// verify/series_exactness.cpp compares the sums so taken with the passes one by one for every
// bound up to where the sum stops changing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "numbers/binade_units.h"
#include "numbers/reals.h"

namespace exercitii {

struct SteadyPasses {
  std::int32_t passes = 0;  // the number of passes taken
  Single E;                 // the sum after them
};

namespace detail {

// A guess at the number of passes from `first` on whose term stays at or above `floor`, from 2
// to `most` + 1; it only spares probes, for every count taken is checked. One secant step through
// the terms of passes `first` and `first + 1`, already computed, finds about where the term falls
// to the floor; terms that do not fall give the guess 2.
inline std::int32_t stretch_guess(Ext term_first, Ext term_second, Ext floor, std::int32_t most) {
  const Ext f0 = term_first - floor;
  const Ext f1 = term_second - floor;
  if (!(f0 > f1)) return 2;
  // The secant through (0, f0) and (1, f1) meets zero at 1 - f1 / (f1 - f0).
  Ext root = Ext(1) - f1 / (f1 - f0);
  if (root < 1) root = 1;
  if (root > most) root = most;
  return to_int32(root).value() + 1;
}

}  // namespace detail

// The coming passes of a series sum that each add the same rounded amount to `E`, taken at once,
// for a series whose terms never grow from one pass to the next. The counter `i` counts the
// passes from 1 and is tested against the bound `n` after each pass, the loop going on while
// i <= n; the call stands at the top of a pass that the loop has decided to run, where i is that
// pass's number, and takes passes only before it, so that the loop's own pass follows them.
// `term(p)` is the term of pass p, in extended, computed as that pass computes it. No pass is
// taken when fewer than two would be, when E is not a positive normal single, or when the coming
// pass would leave E as it is (the loop then ends by itself). The counters stay below 2^23, where
// adding 1 to a single real is exact.
template <class Term>
SteadyPasses steady_passes(Single E, Single i, Single n, Term term) {
  const SteadyPasses none{0, E};
  if (!(E >= Single::smallest_normal())) return none;
  // 2^23 = 8388608.
  const Single last_bound = Single(8388608);
  const Ext bound = n < last_bound ? Ext(n) : Ext(last_bound);
  if (!(i + 2 <= bound)) return none;
  // The coming pass stores E + D; most often the one after it would store something else, and
  // nothing more needs computing.
  const std::int32_t first = to_int32(i).value();
  const Ext term_first = term(first);
  const Single next = store(term_first + E);
  const auto adds_D = [](Ext t, Ext sum, Single sum_plus_D) {
    return identical(store(t + sum), sum_plus_D);
  };
  const Ext wide_E = E;
  if (identical(next, E)) return none;
  const Ext term_second = term(first + 1);
  if (!adds_D(term_second, wide_E, next)) return none;
  // Sums in the binade of E, 2^e to 2^(e+1), counted in units of u = 2^(e-23), the spacing of the
  // singles there: D is dm units, when next lies in the binade too and above E. A D that leaves
  // the binade, or is not positive, takes no pass.
  const std::optional<std::int32_t> units_of_D = units_between(E, next);
  if (!units_of_D || *units_of_D <= 0) return none;
  const std::int64_t dm = *units_of_D;
  // E + s * D + 2u below 2^(e+1).
  const std::int64_t room = units_to_next_binade(E).value();
  const auto in_binade = [&](std::int32_t s) { return s * dm + 2 < room; };
  if (!in_binade(2)) return none;
  const Ext D = next - wide_E;
  // The passes that may be taken, besides the loop's own that follows them: the whole part of
  // bound - i, exact in extended.
  const std::int32_t most = to_int32(bound - i).value();
  // E with the other last bit: one unit above it, and D above that, within the binade as E + 2D
  // and 2u are.
  const Single flipped = units_above(E, 1).value();
  const Ext wide_flipped = flipped;
  const Ext u = wide_flipped - wide_E;
  const Single flipped_next = units_above(flipped, dm).value();
  // The first s coming passes each add D: the last of them adds D at both last bits of E, and
  // all stay in the binade of E.
  const auto steady = [&](std::int32_t s) {
    if (!in_binade(s)) return false;
    const Ext t = term(first + s - 1);
    return adds_D(t, wide_E, next) && adds_D(t, wide_flipped, flipped_next);
  };
  if (!adds_D(term_second, wide_flipped, flipped_next) ||
      !adds_D(term_first, wide_flipped, flipped_next))
    return none;
  // The longest steady stretch, searched from a guess: by doubling steps up from a steady count
  // or down from an unsteady one, then by halving the interval between the last steady count and
  // the first unsteady one.
  std::int32_t good = 2;
  std::int32_t bad = most + 1;
  std::int32_t probe =
      std::min(detail::stretch_guess(term_first, term_second, D - u / 2, most), most);
  if (probe > good && !steady(probe)) {
    bad = probe;
    for (std::int32_t step = 1; bad - step > good; step *= 2) {
      if (steady(bad - step)) {
        good = bad - step;
        break;
      }
      bad -= step;
    }
  } else {
    good = std::max(good, probe);
    for (std::int32_t step = 1; good < most; step *= 2) {
      probe = std::min(good + step, most);
      if (!steady(probe)) {
        bad = probe;
        break;
      }
      good = probe;
    }
  }
  while (bad - good > 1) {
    const std::int32_t mid = good + (bad - good) / 2;
    if (steady(mid))
      good = mid;
    else
      bad = mid;
  }
  // E + good * D, within the binade.
  return {good, units_above(E, good * dm).value()};
}

}  // namespace exercitii
