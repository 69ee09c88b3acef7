#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

// The sum of many single reals, exactly and at little cost for each: the significands of the
// numbers of each binary exponent are added in a whole number, at most 2^24 each, so that 2^38 of
// them stay below 2^63; the sum is made exact only at the end.
class ExactSum {
 public:
  void add(Single x) {
    const std::uint32_t bits = x.bits();
    const std::uint32_t field = (bits >> 23) & 0xFFU;
    // A subnormal's exponent is that of field 1, without the hidden bit.
    std::int64_t significand = bits & 0x7FFFFFU;
    if (field != 0) significand |= 0x800000;
    by_exponent_[field == 0 ? 1 : field] += (bits >> 31) != 0 ? -significand : significand;
    ++count_;
  }
  std::uint64_t count() const { return count_; }
  // Each significand counts 2^(field - 150): 127 is the bias, 23 the bits after the point.
  Exact value() const {
    Exact sum;
    for (std::uint32_t field = 1; field < by_exponent_.size(); ++field) {
      if (by_exponent_[field] == 0) continue;
      const int e = static_cast<int>(field) - 150;
      Exact unit(1);
      for (int k = 0; k < (e < 0 ? -e : e); ++k)
        unit = unit * Exact(2);
      sum = sum + (e < 0 ? Exact(by_exponent_[field]) / unit : Exact(by_exponent_[field]) * unit);
    }
    return sum;
  }

 private:
  std::array<std::int64_t, 255> by_exponent_{};
  std::uint64_t count_ = 0;
};

// What the menu promises, the arithmetic mean of the numbers read, beside the program's p.
void tell_mean(Console& con, const ExactSum& sum, Single p) {
  const Exact mean = sum.value() / Exact(static_cast<std::int64_t>(sum.count()));
  if (mean == Exact(p)) return;
  con.step<StepKind::math_menu_mean>(count_of(sum.count(), "un număr", "numere"), mean);
}

}  // namespace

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
  // The numbers read, summed exactly for the steps alone, and only while they are observed. The
  // sum has nothing to free, so the loop below has nothing to clean up should a read throw, and
  // its calls stay plain calls in WebAssembly, where a call that needs a cleanup costs a trip
  // through the page's script.
  static_assert(std::is_trivially_destructible_v<std::optional<ExactSum>>);
  std::optional<ExactSum> read;
  if (con.observed()) read.emplace();
  if (read) read->add(a1);
  con.fact<FactKind::running_mean>(p);
  Single last;
  do {
    ask(con, "a=", a);
    if (read) [[unlikely]]
      read->add(a);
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
  if (n < Single(2)) con.step<StepKind::math_mean_two_reads>(n);
  con.explain([&] { tell_mean(con, *read, p); });
  con.write("Ma=");
  con.write(p);
}

}  // namespace exercitii
