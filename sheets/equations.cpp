// The problems of the exercises on triangles, circles and equations: choices 1, 4, 5, 6, 7, 17.
#include <array>
#include <cstdint>

#include "sheets/rows.h"
#include "sheets/wording.h"

namespace exercitii::sheet_rows {

namespace {

// Whole sides of right triangles, the hypotenuse last.
constexpr std::array<std::array<std::int64_t, 3>, 8> kPythagoreanTriples = {{
    {3, 4, 5},
    {5, 12, 13},
    {8, 15, 17},
    {7, 24, 25},
    {20, 21, 29},
    {9, 40, 41},
    {12, 35, 37},
    {11, 60, 61},
}};

const std::array<std::int64_t, 3>& any_triple(Generator& g) {
  return kPythagoreanTriples[static_cast<std::size_t>(g.below(kPythagoreanTriples.size()))];
}

bool right_triangle(std::int64_t a, std::int64_t b, std::int64_t c) {
  return a * a == b * b + c * c || b * b == a * a + c * c || c * c == a * a + b * b;
}

// Choice 1. For positive sides too small to wrap, the program says yes exactly for a right
// triangle: half of the problems are one, in any order, the others three sides of no right
// triangle.
std::vector<Typed> triangle_school(Generator& g) {
  std::array<std::int64_t, 3> sides{};
  if (g.chance(1, 2)) {
    const auto& t = any_triple(g);
    const std::int64_t k = g.between(1, std::max<std::int64_t>(1, 40 / t[2]));
    sides = {t[0] * k, t[1] * k, t[2] * k};
    shuffle(g, sides);
  } else {
    do {
      sides = {g.between(2, 30), g.between(2, 30), g.between(2, 30)};
    } while (right_triangle(sides[0], sides[1], sides[2]));
  }
  return typed(sides);
}

// Traps of choice 1, each a problem whose mathematical answer is "no":
// - the hypotenuse first and a leg replaced by 2^31 minus it, whose square wraps to the leg's
//   square: 5, 2147483645, 4 passes as a right triangle;
// - a side from 46341 to 65535, whose square wraps to a negative number: the square root of a
//   negative sum, then the comparison with its NaN, which ends the run;
// - a first side 0, the divisor of the first test: the integer divide fault;
// - a, -m, a + m with 0 < m < a: the cross term of the first test makes the sum a², and the
//   negative side passes.
std::vector<Typed> triangle_trap(Generator& g) {
  switch (g.below(4)) {
    case 0: {
      const auto& t = any_triple(g);
      const bool swap = g.chance(1, 2);
      const std::int64_t wrapped = (INT64_C(1) << 31) - t[swap ? 1 : 0];
      return typed(std::array{t[2], g.chance(1, 2) ? wrapped : -wrapped, t[swap ? 0 : 1]});
    }
    case 1: {
      const std::int64_t a = g.between(2, 20);
      return typed(std::array{a, g.between(46341, 65535), g.between(1, a - 1)});
    }
    case 2: {
      const auto& t = any_triple(g);
      return typed(std::array<std::int64_t, 3>{0, t[0], t[1]});
    }
    default: {
      const std::int64_t a = g.between(2, 20);
      const std::int64_t m = g.between(1, a - 1);
      return typed(std::array{a, -m, a + m});
    }
  }
}

std::string triangle_statement(std::span<const Typed> in) {
  return "Pot fi numerele " + listed(in) + " laturile unui triunghi dreptunghic?";
}

constexpr Form kTriangleVerdicts[] = {
    {"DA ele pot fi laturile unui triunghi", "pot fi laturile unui triunghi dreptunghic"},
    {"ele nu pot fi laturile unui triunghi", "nu pot fi laturile unui triunghi dreptunghic"},
};
constexpr Part kTriangleAnswer[] = {kTriangleVerdicts};

// The coefficients a, b, c of a * (x - r1) * (x - r2).
std::vector<Typed> with_roots(std::int64_t a, std::int64_t r1, std::int64_t r2) {
  return typed(std::array{a, -a * (r1 + r2), a * r1 * r2});
}

// A quadratic with whole coefficients and no real root: x² + bx + c with c above b²/4.
std::vector<Typed> without_real_roots(Generator& g) {
  const std::int64_t b = g.between(-6, 6);
  return typed(std::array<std::int64_t, 3>{1, b, g.between(b * b / 4 + 1, 20)});
}

// Two whole roots from -9 to 9, distinct, or one double root: the coefficients are small whole
// numbers and every quotient of the program is exact. Choices 4 and 17 share it.
std::vector<Typed> whole_roots(Generator& g, std::int64_t a) {
  if (g.chance(1, 5)) {
    const std::int64_t r = g.chance(1, 2) ? g.between(1, 9) : -g.between(1, 9);
    return with_roots(a, r, r);
  }
  const std::vector<std::int64_t> r = distinct(g, 2, -9, 9);
  return with_roots(a, r[0], r[1]);
}

// Choice 4, in 16-bit whole numbers: a is 1 or -1, so that the truncated quotients c/a and -b/a
// are the product and the sum of the roots. A double root 0 is left out: its sign analysis
// calls it negative.
std::vector<Typed> root_signs_school(Generator& g) {
  return whole_roots(g, g.chance(1, 3) ? -1 : 1);
}

// Traps of choice 4:
// - a from 2 to 5 and 0 < |c| < a: the product quotient truncates to 0, and the program says a
//   root is 0;
// - b from 182 to 255: b·b wraps to a negative 16-bit value, and the program finds no real root;
// - a = 0: the program tells the nature of the roots, then divides by zero.
std::vector<Typed> root_signs_trap(Generator& g) {
  switch (g.below(3)) {
    case 0: {
      const std::int64_t a = g.between(2, 5);
      const std::int64_t c = g.chance(1, 2) ? g.between(1, a - 1) : -g.between(1, a - 1);
      std::int64_t b = 0;
      do {
        b = g.between(-20, 20);
      } while (b * b <= 4 * a * c);
      return typed(std::array{a, b, c});
    }
    case 1: {
      const std::int64_t b = g.between(182, 255);
      return typed(std::array<std::int64_t, 3>{1, g.chance(1, 2) ? b : -b, g.between(1, 9)});
    }
    default: {
      const std::int64_t b = g.between(1, 9);
      const std::int64_t c = g.between(1, 9);
      return typed(
          std::array<std::int64_t, 3>{0, g.chance(1, 2) ? b : -b, g.chance(1, 2) ? c : -c});
    }
  }
}

std::string root_signs_statement(std::span<const Typed> in) {
  return "Fără să rezolvați ecuația " + equation(in) +
         ", spuneți dacă are rădăcini reale și ce semne au rădăcinile.";
}

constexpr Form kRootNature[] = {
    {"Nu are radacini reale", "nu are rădăcini reale"},
    {"Are doua radacini reale si identice", "are două rădăcini reale egale"},
    {"Are doua radacini reale", "are două rădăcini reale diferite"},
};
constexpr Form kRootSignsForms[] = {
    {"\nx1=0 x2 este pozitiv", "o rădăcină este 0, cealaltă este pozitivă"},
    {"\nx1=0 x2 este negativ", "o rădăcină este 0, cealaltă este negativă"},
    {"\nx1 este pozitiv,x2 este pozitiv", "ambele rădăcini sunt pozitive"},
    {"\nx1 este negativ,x2 este negativ", "ambele rădăcini sunt negative"},
    {"\nx1=-x2", "rădăcinile sunt numere opuse"},
    {"\nx1 este negativ,x2 este pozitiv\nmodul de x2>modul de x1",
     "o rădăcină negativă și una pozitivă, cea pozitivă mai mare în modul"},
    {"\nx1 este negativ,x2 este pozitiv \n modul de x1>modul de x2",
     "o rădăcină negativă și una pozitivă, cea negativă mai mare în modul"},
    {"", ""},
};
constexpr Part kRootSignsAnswer[] = {kRootNature, kRootSignsForms};

// Choice 5: a whole radius up to 20, or one with a decimal below 10.
std::vector<Typed> circle_school(Generator& g) {
  if (g.chance(7, 10)) return {whole(g.between(1, 20))};
  std::int64_t tenths = 0;
  do {
    tenths = g.between(5, 95);
  } while (tenths % 10 == 0);
  return {{tenths, -1}};
}

// Traps of choice 5:
// - a radius from 1e20 up: the area is beyond the single reals, an overflow;
// - a radius below 1e-23: its square times pi is too small for a single real and is stored as
//   0, while the length of the circle is not.
std::vector<Typed> circle_trap(Generator& g) {
  const std::int64_t d = g.between(1, 9);
  if (g.chance(1, 2)) return {{d, static_cast<int>(g.between(20, 30))}};
  return {{d, -static_cast<int>(g.between(24, 30))}};
}

std::string circle_statement(std::span<const Typed> in) {
  return "Aflați aria A și lungimea L ale cercului de rază " + in[0].text() + ".";
}

constexpr Form kCircleForms[] = {{"A={A}\nL={L}", ""}};
constexpr Part kCircleAnswer[] = {kCircleForms};

// Choice 6: two distinct roots (whole, or a half and a whole number with a = 2), a double root
// or no real root. The discriminant is the square of a whole number, so its square root and the
// roots are exact.
std::vector<Typed> quadratic_school(Generator& g) {
  const std::uint64_t kind = g.below(10);
  if (kind < 6) {
    if (g.chance(1, 4)) {
      std::int64_t h = 0;
      do {
        h = g.between(-9, 9);
      } while (h % 2 == 0);
      const std::int64_t r = g.between(-6, 6);
      return typed(std::array<std::int64_t, 3>{2, -(h + 2 * r), h * r});
    }
    const std::vector<std::int64_t> r = distinct(g, 2, -9, 9);
    return with_roots(g.chance(1, 4) ? -1 : 1, r[0], r[1]);
  }
  if (kind < 8) {
    const std::int64_t r = g.chance(1, 2) ? g.between(1, 9) : -g.between(1, 9);
    return with_roots(1, r, r);
  }
  return without_real_roots(g);
}

// A double root r = k/10 that no single real holds: x² - 2r·x + r², with b and c rounded where
// they are stored, so that the discriminant comes out other than 0. Choices 6 and 17 share it.
std::vector<Typed> decimal_double_root(Generator& g) {
  std::int64_t k = 0;
  do {
    k = g.between(-9, 9);
  } while (k == 0 || k == 5 || k == -5);
  return {whole(1), {-2 * k, -1}, {k * k, -2}};
}

// A coefficient b from 1e20 up: b·b is beyond the single reals, and storing the discriminant is
// the overflow. Choices 6 and 17 share it.
std::vector<Typed> huge_middle_coefficient(Generator& g) {
  const std::int64_t d = g.between(1, 9);
  return {whole(g.between(1, 5)),
          {g.chance(1, 2) ? d : -d, static_cast<int>(g.between(20, 25))},
          whole(g.between(-9, 9))};
}

// Traps of choice 6:
// - x² ± 10^k·x + c for k from 5 to 7: the discriminant loses 4c where it is stored, and the
//   small root, a difference of two nearly equal numbers, loses its digits (for k = 4 an even c
//   still gives the small root in every digit written);
// - a double root with one decimal, (x - 0.3)²: b and c are rounded where they are stored;
// - b from 1e20 up: the discriminant overflows.
std::vector<Typed> quadratic_trap(Generator& g) {
  switch (g.below(3)) {
    case 0: {
      std::int64_t b = 1;
      for (std::int64_t k = g.between(5, 7); k > 0; --k)
        b *= 10;
      return typed(std::array<std::int64_t, 3>{1, g.chance(1, 2) ? b : -b, g.between(1, 9)});
    }
    case 1:
      return decimal_double_root(g);
    default:
      return huge_middle_coefficient(g);
  }
}

std::string equation_statement(std::span<const Typed> in) {
  return "Rezolvați ecuația " + equation(in) + ".";
}

constexpr Form kQuadraticForms[] = {
    {"x1={x1}x2={x2}", "două rădăcini reale"},
    {"x1=x2{x1}", "o rădăcină dublă"},
    {"ecuatie imposibila in R", "nicio rădăcină reală"},
    {"x={x}", "o singură soluție"},
    {"ecuatie nedeterminata", "orice număr este soluție"},
    {"ecuatie imposibila", "nicio soluție"},
};
constexpr Part kQuadraticAnswer[] = {kQuadraticForms};

// Choice 7: a·x + b = 0 with a whole a from -10 to 10 and a root that is whole or a half, so that
// -b/a is exact; one problem in ten has a = 0.
std::vector<Typed> first_degree_school(Generator& g) {
  if (g.chance(1, 10)) return {whole(0), whole(g.chance(1, 2) ? 0 : g.between(-9, 9))};
  std::int64_t a = 0;
  do {
    a = g.between(-10, 10);
  } while (a == 0);
  if (g.chance(7, 10)) return {whole(a), whole(-a * g.between(-10, 10))};
  std::int64_t h = 0;
  do {
    h = g.between(-19, 19);
  } while (h % 2 == 0);
  // b = -a·h/2, written in tenths.
  return {whole(a), {-5 * a * h, -1}};
}

// Traps of choice 7:
// - a tiny a and a huge b: the root is beyond the single reals, an overflow;
// - a huge a and a tiny b: the root is too small for a single real and is stored as 0.
std::vector<Typed> first_degree_trap(Generator& g) {
  const Typed a{g.between(1, 9), 0};
  const Typed b{g.chance(1, 2) ? g.between(1, 9) : -g.between(1, 9), 0};
  if (g.chance(1, 2)) {
    return {{a.digits, -static_cast<int>(g.between(20, 25))},
            {b.digits, static_cast<int>(g.between(20, 25))}};
  }
  return {{a.digits, static_cast<int>(g.between(20, 25))},
          {b.digits, -static_cast<int>(g.between(27, 30))}};
}

constexpr Form kFirstDegreeForms[] = {
    {"x={x}", "o singură soluție"},
    {"ecuatie nedeterminata", "orice număr este soluție"},
    {"ecuatie imposibila", "nicio soluție"},
};
constexpr Part kFirstDegreeAnswer[] = {kFirstDegreeForms};

// Choice 17: whole roots with a = 1, -1 or 2, so that c/a and -b/a are exact: distinct, double
// (0 included) or none.
std::vector<Typed> roots_nature_school(Generator& g) {
  const std::uint64_t kind = g.below(10);
  const std::int64_t a = g.pick<std::int64_t>({1, 1, -1, 2});
  if (kind < 6) {
    const std::vector<std::int64_t> r = distinct(g, 2, -9, 9);
    return with_roots(a, r[0], r[1]);
  }
  if (kind < 8) {
    const std::int64_t r = g.between(-9, 9);
    return with_roots(a, r, r);
  }
  return without_real_roots(g);
}

// Traps of choice 17:
// - a double root with one decimal: the stored discriminant is not 0;
// - a = 0: c/a is the division by zero (0/0, the invalid operation, when c is 0 too);
// - b from 1e20 up: the discriminant overflows.
std::vector<Typed> roots_nature_trap(Generator& g) {
  switch (g.below(3)) {
    case 0:
      return decimal_double_root(g);
    case 1: {
      const std::int64_t b = g.between(1, 9);
      return typed(std::array<std::int64_t, 3>{0, g.chance(1, 2) ? b : -b, g.between(-9, 9)});
    }
    default:
      return huge_middle_coefficient(g);
  }
}

std::string roots_nature_statement(std::span<const Typed> in) {
  return "Stabiliți, fără să rezolvați ecuația " + equation(in) +
         ", dacă are soluții reale și ce semne au ele.";
}

constexpr Form kRootsNatureForms[] = {
    {"ecuatia nu are solutii reale", "nu are soluții reale"},
    {"x1=x2=0", "o rădăcină dublă, egală cu 0"},
    {"x1=x2;x1,x2>0", "o rădăcină dublă, pozitivă"},
    {"x1=x2;x1,x2<0", "o rădăcină dublă, negativă"},
    {"x1=0,x2>0", "o rădăcină este 0, cealaltă este pozitivă"},
    {"x1=0,x2<0", "o rădăcină este 0, cealaltă este negativă"},
    {"x1>0;x2>0", "ambele rădăcini sunt pozitive"},
    {"xd1,x2<0", "ambele rădăcini sunt negative"},
    {"x1>0,x2<0", "rădăcinile sunt numere opuse"},
    {"x1<0;x2>0;|x1|<|x2|", "o rădăcină negativă și una pozitivă, cea pozitivă mai mare în modul"},
    {"x1<0;x2>0;|x1|>|x2|", "o rădăcină negativă și una pozitivă, cea negativă mai mare în modul"},
};
constexpr Part kRootsNatureAnswer[] = {kRootsNatureForms};

}  // namespace

const SheetExercise kTriangleSides = {"triangle_sides", triangle_school, triangle_trap,
                                      triangle_statement, kTriangleAnswer};
const SheetExercise kRootSigns = {"root_signs", root_signs_school, root_signs_trap,
                                  root_signs_statement, kRootSignsAnswer};
const SheetExercise kCircle = {"circle", circle_school, circle_trap, circle_statement,
                               kCircleAnswer};
const SheetExercise kQuadraticEquation = {"quadratic_equation", quadratic_school, quadratic_trap,
                                          equation_statement, kQuadraticAnswer};
const SheetExercise kFirstDegreeEquation = {"first_degree_equation", first_degree_school,
                                            first_degree_trap, equation_statement,
                                            kFirstDegreeAnswer};
const SheetExercise kQuadraticRootsNature = {"quadratic_roots_nature", roots_nature_school,
                                             roots_nature_trap, roots_nature_statement,
                                             kRootsNatureAnswer};

}  // namespace exercitii::sheet_rows
