#include <cstdint>
#include <string_view>

#include "exact/series.h"
#include "exercises/ask.h"
#include "exercises/departures.h"
#include "exercises/exercises.h"

namespace exercitii {

namespace {

Exact magnitude(const Exact& x) {
  return x.sign() < 0 ? -x : x;
}

// Whether no single real lies nearer to x than s does.
bool nearest_single(const Exact& x, Single s) {
  const std::uint32_t bits = s.bits();
  const std::uint32_t sign = bits & 0x80000000U;
  const std::uint32_t m = bits & 0x7fffffffU;
  const Exact distance = magnitude(x - Exact(s));
  const auto nearer = [&](std::uint32_t other) {
    return magnitude(x - Exact(Single::from_bits(other))) < distance;
  };
  if (m == 0) return !nearer(0x00000001U) && !nearer(0x80000001U);
  if (m + 1 < 0x7f800000U && nearer(sign | (m + 1))) return false;
  return !nearer(sign | (m - 1));
}

// The two roots in mathematics, from the exact Δ of the stored a, b and c, which is positive:
// with q = -(b + √Δ) / 2 for b >= 0 and q = -(b − √Δ) / 2 for b < 0, which adds two numbers of
// the same sign, one root is q / a and the other c / q.
void exact_roots(Single a, Single b, Single c, Exact& x1, Exact& x2) {
  const Exact delta = Exact(b) * Exact(b) - Exact(4) * Exact(a) * Exact(c);
  const Exact root = square_root(delta);
  if (b >= 0) {
    const Exact q = -(Exact(b) + root) / Exact(2);
    x1 = q / Exact(a);
    x2 = Exact(c) / q;
  } else {
    const Exact q = (root - Exact(b)) / Exact(2);
    x2 = q / Exact(a);
    x1 = Exact(c) / q;
  }
}

// Before a root `result` is stored as `what`, whose value in mathematics is `math`: where the
// rounding of Δ took the stored root away from the single real nearest to `math`, a step says so;
// otherwise the step of the store's own rounding.
void tell_root(Console& con, std::string_view what, const Exact& math, Ext result,
               bool delta_rounded) {
  if (!result.is_finite()) return;
  Single stored;
  try {
    stored = store(result);
  } catch (const RealFault&) {
    tell_overflow(con, what, result);
    return;
  }
  if (delta_rounded && !nearest_single(math, stored)) {
    con.step<StepKind::math_quadratic_root>(what, math, stored);
  } else {
    tell_store(con, what, math, result);
  }
}

}  // namespace

// The real roots of a*x*x + b*x + c = 0, or of b*x + c = 0 when a is zero. x1 always takes the
// minus sign in front of the root, so it is the larger root when a is negative. Every root is
// stored before anything of the answer is written.
void quadratic_equation(Console& con) {
  Single a;
  Single b;
  Single c;
  ask(con, "a=", a);
  ask(con, "b=", b);
  ask(con, "c=", c);
  if (a == 0) {
    con.step<StepKind::quadratic_first_degree>();
    if (b != 0) {
      const Ext minus_c = -Ext(c);
      const Ext root = minus_c / b;
      con.step<StepKind::quadratic_linear_root>(b, minus_c, factor(b), exactly(root));
      con.explain([&] { tell_store(con, "x", -Exact(c) / Exact(b), root); });
      const Single x = store(root);
      con.fact<FactKind::root>(x);
      con.write("x=");
      con.write(x);
    } else if (c == 0) {
      con.step<StepKind::quadratic_linear_any>();
      con.write("ecuatie nedeterminata");
    } else {
      con.step<StepKind::quadratic_linear_none>(c);
      con.write("ecuatie imposibila");
    }
    return;
  }
  // Each result is shown before its store, which may be the overflow.
  const Ext square = b * b;
  const Ext product = Ext(4) * a * c;
  const Ext delta = square - product;
  con.step<StepKind::discriminant>(exactly(square), factor(exactly(product)), exactly(delta));
  con.explain(
      [&] { tell_store(con, "Δ", Exact(b) * Exact(b) - Exact(4) * Exact(a) * Exact(c), delta); });
  const Single d = store(delta);
  if (d < 0) {
    con.step<StepKind::quadratic_no_roots>(d);
    con.write("ecuatie imposibila in R");
  } else if (d == 0) {
    const Ext minus_b = -Ext(b);
    const Ext twice_a = Ext(2) * a;
    const Ext root = minus_b / twice_a;
    // A Δ that the store made 0 is not 0 in mathematics: the double root is then the program's
    // conclusion, beside the roots that the exact Δ gives, or the lack of them.
    con.explain([&] {
      const Exact exact_delta = Exact(b) * Exact(b) - Exact(4) * Exact(a) * Exact(c);
      if (exact_delta.sign() == 0) {
        con.step<StepKind::quadratic_double>(minus_b, factor(twice_a), exactly(root));
        return;
      }
      con.step<StepKind::quadratic_double_program>(minus_b, factor(twice_a), exactly(root));
      if (exact_delta.sign() > 0) {
        Exact x1_math;
        Exact x2_math;
        exact_roots(a, b, c, x1_math, x2_math);
        con.step<StepKind::math_quadratic_two_roots>(exact_delta, x1_math, x2_math);
      } else {
        con.step<StepKind::math_quadratic_no_roots>(exact_delta);
      }
    });
    con.explain([&] { tell_store(con, "x1", -Exact(b) / (Exact(2) * Exact(a)), root); });
    const Single x2 = store(root);
    const Single x1 = x2;
    con.fact<FactKind::double_root>(x1);
    // No "=" stands between "x1=x2" and the root: a double root -1 is written x1=x2-1.
    con.write("x1=x2");
    con.write(x1);
  } else {
    const Ext minus_b = -Ext(b);
    const Ext twice_a = Ext(2) * a;
    const Ext root = con.sqrt(d);
    con.step<StepKind::quadratic_two>(d, exactly(root));
    const Ext smaller = (minus_b - root) / twice_a;
    con.step<StepKind::quadratic_x1>(minus_b, exactly(root), factor(twice_a), smaller);
    const auto tell = [&](std::string_view what, Ext result) {
      Exact x1_math;
      Exact x2_math;
      exact_roots(a, b, c, x1_math, x2_math);
      const bool rounded = Exact(d) != Exact(b) * Exact(b) - Exact(4) * Exact(a) * Exact(c);
      tell_root(con, what, what == "x1" ? x1_math : x2_math, result, rounded);
    };
    con.explain([&] { tell("x1", smaller); });
    const Single x1 = store(smaller);
    // The root is taken again for the second root.
    const Ext root_again = con.sqrt(d);
    const Ext larger = (root_again + minus_b) / twice_a;
    con.step<StepKind::quadratic_x2>(minus_b, exactly(root_again), factor(twice_a), larger);
    con.explain([&] { tell("x2", larger); });
    const Single x2 = store(larger);
    con.fact<FactKind::two_roots>(x1, x2);
    // Nothing separates the value of x1 from "x2=": x1=1x2=2.
    con.write("x1=");
    con.write(x1);
    con.write("x2=");
    con.write(x2);
  }
}

}  // namespace exercitii
