// Exact numbers beside the program's own, for the steps of a solution: what a value is in
// mathematics, set next to what the machine kept. An `Exact` is a rational number: a whole
// number of any size, the exact value of any single or extended real, the exact decimal of a
// number as it was typed. It converts to nothing of the program's own types, so that no answer
// can be computed from it; the exercises make one only while an observer follows the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "numbers/integers.h"
#include "numbers/reals.h"

namespace exercitii {

class Exact {
 public:
  // 0, without any allocation.
  Exact() = default;
  explicit Exact(std::int64_t whole);
  explicit Exact(Int16 v) : Exact(std::int64_t{v.value()}) {}
  explicit Exact(Int32 v) : Exact(std::int64_t{v.value()}) {}
  // The exact value of a finite real; a NaN or an infinity is a precondition failure.
  explicit Exact(Ext x);
  explicit Exact(Single x) : Exact(Ext(x)) {}

  // numerator / denominator; the denominator is not 0.
  static Exact fraction(std::int64_t numerator, std::int64_t denominator);
  // The number written in decimal in `text` (a sign, digits with a point, an exponent of at most
  // a few thousand), exactly; false for a text that is not such a number.
  static bool from_decimal(std::string_view text, Exact& out);
  // π, to 40 significant digits: not exact, but exact to every digit that a step shows.
  static Exact pi();

  friend Exact operator+(const Exact& x, const Exact& y);
  friend Exact operator-(const Exact& x, const Exact& y);
  friend Exact operator*(const Exact& x, const Exact& y);
  // y is not 0.
  friend Exact operator/(const Exact& x, const Exact& y);
  friend Exact operator-(const Exact& x);
  friend bool operator==(const Exact& x, const Exact& y);
  friend bool operator<(const Exact& x, const Exact& y);
  friend bool operator>(const Exact& x, const Exact& y) { return y < x; }
  friend bool operator<=(const Exact& x, const Exact& y) { return !(y < x); }
  friend bool operator>=(const Exact& x, const Exact& y) { return !(x < y); }

  int sign() const;
  bool is_whole() const;
  // The whole part, truncated toward zero, and the remainder of the school rule: for a divisor d
  // other than 0, the q and r with x = d·q + r and 0 <= r < |d|.
  Exact truncated() const;
  static void school_division(const Exact& x, const Exact& d, Exact& q, Exact& r);

  // The value in decimal: exactly when it has at most `significant` significant digits, such as
  // "32776" or "0.1"; else rounded to that many, to nearest, and marked "≈ " in front, such as
  // "≈ 3.14159265358979". Fixed notation from 1e-5 to below 1e15, else the console's exponent
  // ("≈ 9.99999999999999e-61").
  std::string text(int significant = 15) const;

 private:
  struct Value;
  friend struct ExactAccess;
  explicit Exact(std::shared_ptr<const Value> v) : v_(std::move(v)) {}
  // Null for 0.
  std::shared_ptr<const Value> v_;
};

}  // namespace exercitii
