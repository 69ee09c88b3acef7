// The real types of the exercises. `Single` is an IEEE binary32 value that is only storage: it
// has no arithmetic of its own. Every computation is done in `Ext`, the x87 80-bit extended
// format, whose operations detect the real faults themselves. The only way back from `Ext` to
// `Single` is `store`, the rounding store that checks for overflow.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "numbers/faults.h"
#include "numbers/integers.h"
#include "numbers/work_budget.h"

namespace exercitii {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the answers are defined in the x87 80-bit extended format; long double must be it");
static_assert(FLT_MANT_DIG == 24 && FLT_MAX_EXP == 128, "float must be IEEE binary32");
static_assert(FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 2, "unexpected evaluation method");

class Ext;

// A single real: storage for one binary32 value. A default-constructed value is +0.
class Single {
 public:
  constexpr Single() = default;
  // A whole-number constant such as 1.0 or 2.0; exact for magnitudes up to 16777216.
  constexpr explicit Single(std::int32_t whole) : v_(static_cast<float>(whole)) {}

  static Single from_bits(std::uint32_t bits);
  std::uint32_t bits() const;

  // The stored value, for code that lays out or inspects it; it is not meant for arithmetic.
  constexpr float value() const { return v_; }
  static constexpr Single from_float(float v) {
    Single s;
    s.v_ = v;
    return s;
  }

  // The largest finite single real, (2 - 2^-23) * 2^127.
  static constexpr Single largest() { return from_float(FLT_MAX); }

 private:
  float v_ = 0.0F;
};

// An extended-precision real: the working format of all real arithmetic. Each operation is
// rounded to nearest on its own; an operation that the arithmetic unit would trap (an invalid
// operation, a division by zero, an overflow of the extended range) throws `RealFault`. A NaN
// operand goes through arithmetic silently, as a quiet NaN does; comparing it faults.
class Ext {
 public:
  constexpr Ext() = default;
  constexpr Ext(Single s) : v_(s.value()) {}  // NOLINT: widening is exact
  constexpr Ext(int v) : v_(v) {}             // NOLINT: exact
  constexpr Ext(Int16 v) : v_(v.value()) {}   // NOLINT: exact
  constexpr Ext(Int32 v) : v_(v.value()) {}   // NOLINT: exact
  constexpr explicit Ext(long double v) : v_(v) {}
  // A double or float constant would carry a rounding of its own; say what is meant instead.
  Ext(double) = delete;
  Ext(float) = delete;

  constexpr long double value() const { return v_; }

 private:
  long double v_ = 0.0L;
};

namespace detail {

// The result of an operation on two operands, checked the way the arithmetic unit traps: a NaN
// made from numbers is the invalid operation, an infinity made from finite numbers the overflow.
inline Ext checked(long double result, Ext x, Ext y) {
  if (std::isnan(result) && !std::isnan(x.value()) && !std::isnan(y.value())) [[unlikely]] {
    throw RealFault(RealFaultKind::invalid);
  }
  if (std::isinf(result) && std::isfinite(x.value()) && std::isfinite(y.value())) [[unlikely]] {
    throw RealFault(RealFaultKind::overflow);
  }
  return Ext(result);
}

inline void check_comparable(Ext x, Ext y) {
  if (std::isnan(x.value()) || std::isnan(y.value())) [[unlikely]] {
    throw RealFault(RealFaultKind::invalid);
  }
}

}  // namespace detail

inline Ext operator+(Ext x, Ext y) {
  return detail::checked(x.value() + y.value(), x, y);
}
inline Ext operator-(Ext x, Ext y) {
  return detail::checked(x.value() - y.value(), x, y);
}
inline Ext operator*(Ext x, Ext y) {
  return detail::checked(x.value() * y.value(), x, y);
}
// A zero divisor is the division by zero, or the invalid operation when the dividend is zero too.
inline Ext operator/(Ext x, Ext y) {
  if (y.value() == 0.0L && !std::isnan(x.value())) [[unlikely]] {
    throw RealFault(x.value() == 0.0L ? RealFaultKind::invalid : RealFaultKind::divide_by_zero);
  }
  return detail::checked(x.value() / y.value(), x, y);
}
inline Ext operator-(Ext x) {
  return Ext(-x.value());
}

// Comparisons are exact; a negative zero equals zero. A NaN on either side is the invalid
// operation.
inline bool operator==(Ext x, Ext y) {
  detail::check_comparable(x, y);
  return x.value() == y.value();
}
inline bool operator!=(Ext x, Ext y) {
  return !(x == y);
}
inline bool operator<(Ext x, Ext y) {
  detail::check_comparable(x, y);
  return x.value() < y.value();
}
inline bool operator<=(Ext x, Ext y) {
  detail::check_comparable(x, y);
  return x.value() <= y.value();
}
inline bool operator>(Ext x, Ext y) {
  return y < x;
}
inline bool operator>=(Ext x, Ext y) {
  return y <= x;
}

// The rounding store into a single real: to nearest, ties to even, subnormal or zero for values
// too small. A result whose rounded magnitude exceeds the largest single real is the overflow; a
// NaN is stored as it is.
inline Single store(Ext x) {
  spend_work();
  const auto rounded = static_cast<float>(x.value());
  if (std::isinf(rounded) && !std::isinf(x.value())) [[unlikely]] {
    throw RealFault(RealFaultKind::overflow);
  }
  return Single::from_float(rounded);
}

// Converting a real to an integer: the value truncated toward zero to 64 bits, of which the
// 32-bit result keeps the low 32 bits and the 16-bit result the low 16. A NaN, or an integer part
// outside the 64-bit range, is the invalid operation.
Int32 to_int32(Ext x);
Int16 to_int16(Ext x);

}  // namespace exercitii
