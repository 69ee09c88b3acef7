// `Ext` on the x87 arithmetic unit (the contract is in reals.h): the compiler's `long double`,
// which on x86 is the 80-bit extended format itself. The unit computes every operation with the
// fault masks at their defaults, so a fault gives its default result (a NaN or an infinity);
// each operation then tells the fault from its operands and its result and throws it. This is
// the only file of the program that spells `long double`.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "numbers/exact_powers_of_ten.h"
#include "numbers/faults.h"
#include "numbers/integers.h"
#include "numbers/single.h"
#include "numbers/single_bits.h"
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
  Ext(double) = delete;
  Ext(float) = delete;

  static constexpr Ext from_whole(std::uint64_t v) { return Ext(static_cast<long double>(v)); }
  static constexpr Ext from_double(double d) { return Ext(static_cast<long double>(d)); }
  static constexpr Ext from_bits(std::uint16_t sign_exponent, std::uint64_t significand) {
    return Ext(__builtin_bit_cast(long double, Encoding{significand, sign_exponent, {}}));
  }
  constexpr std::uint64_t significand() const { return encoding().significand; }
  constexpr std::uint16_t sign_exponent() const { return encoding().sign_exponent; }

  static constexpr Ext quiet_nan() { return Ext(__builtin_nanl("")); }

  constexpr bool is_nan() const { return __builtin_isnan(v_); }
  constexpr bool is_finite() const { return __builtin_isfinite(v_); }
  constexpr bool is_zero() const { return v_ == 0.0L; }
  // The sign from the encoding where a compiler has no constant signbit; the unit's test else.
  constexpr bool sign_bit() const {
    if (std::is_constant_evaluated()) return (sign_exponent() & 0x8000U) != 0;
    return std::signbit(v_);
  }

  // x + y, or x - y when `subtract` is set, and x * y of two single reals: those of their
  // widened values (below).
  static Ext add_singles(Single x, Single y, bool subtract);
  static Ext multiply_singles(Single x, Single y);

  // The hardware value itself, for the check that compares this implementation with the other.
  constexpr explicit Ext(long double v) : v_(v) {}
  constexpr long double hardware() const { return v_; }

 private:
  // The bytes of the type in memory: the significand, then sign and exponent, then padding.
  struct Encoding {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    unsigned char padding[sizeof(long double) - 10];
  };
  constexpr Encoding encoding() const { return __builtin_bit_cast(Encoding, v_); }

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

// Whether a result is finite, which then needs no further test: r - r is zero for a finite r and
// a NaN for an infinity or a NaN, and a NaN alone is unequal to itself. No constant is loaded,
// which for the 80-bit format is a slow load.
inline bool is_finite_result(long double r) {
  const long double difference = r - r;
  return difference == difference;
}

// The result of an operation on two operands, checked the way the arithmetic unit traps: a NaN
// made from numbers is the invalid operation, an infinity made from finite numbers the overflow.
inline Ext checked(long double result, Ext x, Ext y) {
  if (is_finite_result(result)) [[likely]]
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
inline Ext Ext::add_singles(Single x, Single y, bool subtract) {
  return subtract ? Ext(x) - Ext(y) : Ext(x) + Ext(y);
}
inline Ext Ext::multiply_singles(Single x, Single y) {
  return Ext(x) * Ext(y);
}

namespace detail {

// The slow half of the division's check: a finite nonzero dividend over zero, whose quotient is
// an infinity, is the division by zero; every other quotient that is no finite number is checked
// as the other operations' results are (0/0 is the invalid operation).
inline Ext checked_quotient(long double result, Ext x, Ext y) {
  if (y.hardware() == 0.0L && x.is_finite() && !x.is_zero())
    raise_fault(RealFaultKind::divide_by_zero);
  return checked_special(result, x, y);
}

}  // namespace detail

// A finite quotient needs no further test, as for the other operations; the division by zero is
// told from the operands only when the quotient is not finite, which it then always is.
inline Ext operator/(Ext x, Ext y) {
  const long double result = x.hardware() / y.hardware();
  if (detail::is_finite_result(result)) [[likely]]
    return Ext(result);
  return detail::checked_quotient(result, x, y);
}
// x / 10^k, by the exact power of ten. The quotient is never a fault: a finite x gives a finite
// quotient no larger than x, and an infinity or a NaN gives itself without one, so the unit's
// result is taken as it is.
inline Ext divide_by_exact_power_of_ten(Ext x, ExactPowerOfTen k) {
  static constexpr auto kPowers = [] {
    std::array<long double, kExactPowersOfTen.size()> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
      table[i] =
          Ext::from_bits(kExactPowersOfTen[i].sign_exponent, kExactPowersOfTen[i].significand)
              .hardware();
    return table;
  }();
  return Ext(x.hardware() / kPowers[static_cast<std::size_t>(k.exponent())]);
}
// A division by a whole number other than zero, such as the 2 of a mean, is never a fault: the
// quotient is no larger than x, and neither 0 / 0 nor an infinity over an infinity can arise.
// The unit's result is taken as it is; a division by 0 is checked as any other. A template of
// Ext alone, so that the integer types keep their own division by an int.
template <std::same_as<Ext> E>
inline Ext operator/(E x, int y) {
  if (y != 0) [[likely]]
    return Ext(x.hardware() / static_cast<long double>(y));
  return x / Ext(y);
}
inline Ext operator-(Ext x) {
  return Ext(-x.hardware());
}
inline Ext abs(Ext x) {
  return Ext(std::fabs(x.hardware()));
}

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

// The unit's store to single raises the invalid operation for a signaling NaN and stores it
// quiet; no fault is thrown for it here (see reals.h).
inline Single store(Ext x) {
  spend_work();
  // The store rounds a finite value to an infinity exactly when it overflows, so the overflow is
  // told from the single's bits, already at hand in an integer register: all ones in its
  // exponent field, from a finite value (an infinity or a NaN stores so too, and is no fault).
  const Single s = Single::from_float(static_cast<float>(x.hardware()));
  if (SingleBits{s.bits()}.is_infinite_or_nan() && x.is_finite()) [[unlikely]] {
    throw RealFault(RealFaultKind::overflow);
  }
  return s;
}

inline Ext round_to_double(Ext x) {
  const auto rounded = static_cast<double>(x.hardware());
  if (std::isinf(rounded) && x.is_finite()) [[unlikely]] {
    throw RealFault(RealFaultKind::overflow);
  }
  return Ext::from_double(rounded);
}

inline Ext sqrt(Ext x) {
  if (x.hardware() < 0.0L) [[unlikely]]
    throw RealFault(RealFaultKind::invalid);
  return Ext(std::sqrt(x.hardware()));
}

inline std::optional<std::int32_t> binary_exponent(Ext x) {
  if (!x.is_finite() || x.is_zero()) return std::nullopt;
  int e = 0;
  std::frexp(x.hardware(), &e);
  return e - 1;
}

inline std::optional<Ext> finite_product(Ext x, Ext y) {
  const long double r = x.hardware() * y.hardware();
  if (!std::isfinite(r)) return std::nullopt;
  return Ext(r);
}
inline std::optional<Ext> finite_sum(Ext x, Ext y) {
  const long double r = x.hardware() + y.hardware();
  if (!std::isfinite(r)) return std::nullopt;
  return Ext(r);
}

// The integer part lies in [-2^63, 2^63) exactly for the values above -2^63 - 1 and below 2^63,
// both exact in extended; a NaN is in neither. The conversion truncates by itself, so the value
// is not rounded to its integer part first: that took the unit's control word twice more.
inline std::int64_t truncate64(Ext x) {
  const long double v = x.hardware();
  constexpr long double kTwo63 = 9223372036854775808.0L;
  if (!(v > -kTwo63 - 1 && v < kTwo63)) [[unlikely]] {
    throw RealFault(RealFaultKind::invalid);
  }
  return static_cast<std::int64_t>(v);
}

// The 32-bit and 16-bit results keep the low bits of the 64-bit truncation.
inline Int32 to_int32(Ext x) {
  return Int32::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}
inline Int16 to_int16(Ext x) {
  return Int16::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}

}  // namespace exercitii::x87
