// `Ext` on the x87 arithmetic unit: the compiler's `long double`, which on x86 is the 80-bit
// extended format itself. The unit computes every operation with the fault masks at their
// defaults, so a fault gives its default result (a NaN or an infinity); each operation then
// tells the fault from its operands and its result and throws it. This is the only file of the
// program that spells `long double`.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "numbers/faults.h"
#include "numbers/integers.h"
#include "numbers/single.h"
#include "numbers/work_budget.h"

namespace exercitii::x87 {

static_assert(__LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384,
              "long double must be the x87 80-bit extended format");

// The unit's own type, for code that measures or checks this implementation against others.
using Hardware = long double;

class Ext {
 public:
  constexpr Ext() = default;
  constexpr Ext(Single s) : v_(s.value()) {}  // NOLINT: widening is exact
  constexpr Ext(int v) : v_(v) {}             // NOLINT: exact
  constexpr Ext(Int16 v) : v_(v.value()) {}   // NOLINT: exact
  constexpr Ext(Int32 v) : v_(v.value()) {}   // NOLINT: exact
  // A double or float constant would carry a rounding of its own; say what is meant instead.
  Ext(double) = delete;
  Ext(float) = delete;

  // A whole number of up to 64 bits, exact.
  static constexpr Ext from_whole(std::uint64_t v) { return Ext(static_cast<long double>(v)); }
  // The exact value of a double constant.
  static constexpr Ext from_double(double d) { return Ext(static_cast<long double>(d)); }
  // The value with these bits: sign and biased exponent, then the 64-bit significand.
  static Ext from_bits(std::uint16_t sign_exponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &sign_exponent, 2);
    long double v = 0.0L;
    std::memcpy(&v, bytes, sizeof v);
    return Ext(v);
  }
  std::uint64_t significand() const {
    std::uint64_t s = 0;
    std::memcpy(&s, &v_, 8);
    return s;
  }
  std::uint16_t sign_exponent() const {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v_, sizeof v_);
    std::uint16_t se = 0;
    std::memcpy(&se, bytes + 8, 2);
    return se;
  }

  // The positive quiet NaN that stands for the result of a square root of a negative number.
  static Ext quiet_nan() { return Ext(__builtin_nanl("")); }

  bool is_nan() const { return std::isnan(v_); }
  bool is_finite() const { return std::isfinite(v_); }
  bool is_zero() const { return v_ == 0.0L; }
  bool sign_bit() const { return std::signbit(v_); }

  // The hardware value itself, for the check that compares this implementation with the other.
  constexpr explicit Ext(long double v) : v_(v) {}
  constexpr long double hardware() const { return v_; }

 private:
  long double v_ = 0.0L;
};

namespace detail {

[[noreturn]] inline void raise_fault(RealFaultKind kind) {
  throw RealFault(kind);
}

// The slow half of `checked`, for a result that is a NaN or an infinity.
inline Ext checked_special(long double result, Ext x, Ext y) {
  if (std::isnan(result) && !x.is_nan() && !y.is_nan()) raise_fault(RealFaultKind::invalid);
  if (std::isinf(result) && x.is_finite() && y.is_finite()) raise_fault(RealFaultKind::overflow);
  return Ext(result);
}

// The result of an operation on two operands, checked the way the arithmetic unit traps: a NaN
// made from numbers is the invalid operation, an infinity made from finite numbers the overflow.
inline Ext checked(long double result, Ext x, Ext y) {
  // One comparison tells every finite result, which needs no further test; it is false for a
  // NaN as well as for an infinity.
  if (__builtin_fabsl(result) <= __LDBL_MAX__) [[likely]]
    return Ext(result);
  return checked_special(result, x, y);
}

inline void check_comparable(Ext x, Ext y) {
  if (x.is_nan() || y.is_nan()) [[unlikely]] {
    throw RealFault(RealFaultKind::invalid);
  }
}

}  // namespace detail

inline Ext operator+(Ext x, Ext y) {
  return detail::checked(x.hardware() + y.hardware(), x, y);
}
inline Ext operator-(Ext x, Ext y) {
  return detail::checked(x.hardware() - y.hardware(), x, y);
}
inline Ext operator*(Ext x, Ext y) {
  return detail::checked(x.hardware() * y.hardware(), x, y);
}
// A finite nonzero dividend over a zero divisor is the division by zero; 0/0 is the invalid
// operation, found by the check of the result.
inline Ext operator/(Ext x, Ext y) {
  if (y.hardware() == 0.0L && x.is_finite() && !x.is_zero()) [[unlikely]] {
    throw RealFault(RealFaultKind::divide_by_zero);
  }
  return detail::checked(x.hardware() / y.hardware(), x, y);
}
inline Ext operator-(Ext x) {
  return Ext(-x.hardware());
}
inline Ext abs(Ext x) {
  return Ext(std::fabs(x.hardware()));
}

// Comparisons are exact; a negative zero equals zero. A NaN on either side is the invalid
// operation.
inline bool operator==(Ext x, Ext y) {
  detail::check_comparable(x, y);
  return x.hardware() == y.hardware();
}
inline bool operator!=(Ext x, Ext y) {
  return !(x == y);
}
inline bool operator<(Ext x, Ext y) {
  detail::check_comparable(x, y);
  return x.hardware() < y.hardware();
}
inline bool operator<=(Ext x, Ext y) {
  detail::check_comparable(x, y);
  return x.hardware() <= y.hardware();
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
  const auto rounded = static_cast<float>(x.hardware());
  if (std::isinf(rounded) && x.is_finite()) [[unlikely]] {
    throw RealFault(RealFaultKind::overflow);
  }
  return Single::from_float(rounded);
}

// The value rounded to a double real and widened back; beyond the double range, the overflow.
inline Ext round_to_double(Ext x) {
  const auto rounded = static_cast<double>(x.hardware());
  if (std::isinf(rounded) && x.is_finite()) [[unlikely]] {
    throw RealFault(RealFaultKind::overflow);
  }
  return Ext::from_double(rounded);
}

// The square root rounded to extended precision; below zero (but not -0), the invalid operation.
inline Ext sqrt(Ext x) {
  if (x.hardware() < 0.0L) [[unlikely]]
    throw RealFault(RealFaultKind::invalid);
  return Ext(std::sqrt(x.hardware()));
}

// For a finite nonzero value, e with 2^e <= |x| < 2^(e+1).
inline std::int32_t binary_exponent(Ext x) {
  int e = 0;
  std::frexp(x.hardware(), &e);
  return e - 1;
}

// The product or sum when it stays within the extended range, else nothing; no fault either way.
inline std::optional<Ext> finite_product(Ext x, Ext y) {
  const long double r = x.hardware() * y.hardware();
  if (std::isinf(r)) return std::nullopt;
  return Ext(r);
}
inline std::optional<Ext> finite_sum(Ext x, Ext y) {
  const long double r = x.hardware() + y.hardware();
  if (std::isinf(r)) return std::nullopt;
  return Ext(r);
}

// The value truncated toward zero to 64 bits; a NaN, or an integer part outside the 64-bit
// range, is the invalid operation.
inline std::int64_t truncate64(Ext x) {
  const long double t = std::trunc(x.hardware());
  // -2^63 is exact in extended; every integer part in [-2^63, 2^63) converts.
  constexpr long double kTwo63 = 9223372036854775808.0L;
  if (std::isnan(t) || t < -kTwo63 || t >= kTwo63) [[unlikely]] {
    throw RealFault(RealFaultKind::invalid);
  }
  return static_cast<std::int64_t>(t);
}

// Converting a real to an integer: the 64-bit truncation, of which the 32-bit result keeps the
// low 32 bits and the 16-bit result the low 16.
inline Int32 to_int32(Ext x) {
  return Int32::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}
inline Int16 to_int16(Ext x) {
  return Int16::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}

}  // namespace exercitii::x87
