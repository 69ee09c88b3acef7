// `Ext` computed in software (soft_extended.h): the same 80-bit format and the same results as
// the x87 arithmetic unit, on any processor. An operation that raises a fault throws it at once,
// as the unit would trap it; the faults are the unit's own (see `soft::Flag`).
#pragma once

#include <cstdint>
#include <optional>

#include "numbers/faults.h"
#include "numbers/integers.h"
#include "numbers/single.h"
#include "numbers/soft_extended.h"
#include "numbers/work_budget.h"

namespace exercitii::software {

namespace detail {

// Throws the fault that an operation raised; an operation raises at most one of them.
[[noreturn]] void raise(unsigned flags);

inline void check(unsigned flags) {
  if (flags != 0) [[unlikely]]
    raise(flags);
}

// Widening to extended is exact; the only fault it could raise, from a signaling NaN, cannot
// arise from a value that arithmetic made, and the NaN is made quiet as the unit loads it.
inline soft::Extended widen(std::int64_t v) {
  return soft::from_int64(v);
}

}  // namespace detail

class Ext {
 public:
  constexpr Ext() = default;
  Ext(Single s) {  // NOLINT: widening is exact
    unsigned flags = 0;
    v_ = soft::from_single_bits(s.bits(), flags);
  }
  Ext(int v) : v_(detail::widen(v)) {}            // NOLINT: exact
  Ext(Int16 v) : v_(detail::widen(v.value())) {}  // NOLINT: exact
  Ext(Int32 v) : v_(detail::widen(v.value())) {}  // NOLINT: exact
  // A double or float constant would carry a rounding of its own; say what is meant instead.
  Ext(double) = delete;
  Ext(float) = delete;

  // A whole number of up to 64 bits, exact.
  static Ext from_whole(std::uint64_t v) { return Ext(soft::from_uint64(v)); }
  // The exact value of a double constant.
  static Ext from_double(double d) {
    unsigned flags = 0;
    return Ext(soft::from_double_bits(exercitii::bit_cast<std::uint64_t>(d), flags));
  }
  // The value with these bits: sign and biased exponent, then the 64-bit significand.
  static constexpr Ext from_bits(std::uint16_t sign_exponent, std::uint64_t significand) {
    return Ext(soft::Extended{sign_exponent, significand});
  }
  constexpr std::uint64_t significand() const { return v_.significand; }
  constexpr std::uint16_t sign_exponent() const { return v_.sign_exponent; }

  // The positive quiet NaN that stands for the result of a square root of a negative number.
  static constexpr Ext quiet_nan() { return Ext(soft::kQuietNaN); }

  constexpr bool is_nan() const { return soft::is_nan(v_); }
  constexpr bool is_finite() const { return soft::exponent_field(v_) != soft::kMaxExponent; }
  constexpr bool is_zero() const { return soft::is_zero(v_); }
  constexpr bool sign_bit() const { return soft::sign_of(v_); }

  // The software value itself, for the operations below and the check that compares this
  // implementation with the other.
  constexpr explicit Ext(soft::Extended v) : v_(v) {}
  constexpr soft::Extended software() const { return v_; }

 private:
  soft::Extended v_;
};

// The operators that the exercises' loops run are forced inline: on the common path each is a
// few dozen instructions, and a call costs a good part of that again.
[[gnu::always_inline]] inline Ext operator+(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(soft::add(x.software(), y.software(), flags));
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline Ext operator-(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(soft::subtract(x.software(), y.software(), flags));
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline Ext operator*(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(soft::multiply(x.software(), y.software(), flags));
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline Ext operator/(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(soft::divide(x.software(), y.software(), flags));
  detail::check(flags);
  return r;
}
inline Ext operator-(Ext x) {
  return Ext(soft::negate(x.software()));
}
inline Ext abs(Ext x) {
  return Ext(soft::absolute(x.software()));
}

// Comparisons are exact; a negative zero equals zero. A NaN on either side is the invalid
// operation.
[[gnu::always_inline]] inline bool operator==(Ext x, Ext y) {
  unsigned flags = 0;
  const bool r = soft::equal(x.software(), y.software(), flags);
  detail::check(flags);
  return r;
}
inline bool operator!=(Ext x, Ext y) {
  return !(x == y);
}
[[gnu::always_inline]] inline bool operator<(Ext x, Ext y) {
  unsigned flags = 0;
  const bool r = soft::less(x.software(), y.software(), flags);
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline bool operator<=(Ext x, Ext y) {
  unsigned flags = 0;
  const bool r = soft::less_equal(x.software(), y.software(), flags);
  detail::check(flags);
  return r;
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
[[gnu::always_inline]] inline Single store(Ext x) {
  spend_work();
  unsigned flags = 0;
  const std::uint32_t bits = soft::to_single_bits(x.software(), flags);
  detail::check(flags);
  return Single::from_bits(bits);
}

// The value rounded to a double real and widened back; beyond the double range, the overflow.
inline Ext round_to_double(Ext x) {
  unsigned flags = 0;
  const std::uint64_t bits = soft::to_double_bits(x.software(), flags);
  detail::check(flags);
  return Ext(soft::from_double_bits(bits, flags));
}

// The square root rounded to extended precision; below zero (but not -0), the invalid operation.
inline Ext sqrt(Ext x) {
  unsigned flags = 0;
  const Ext r(soft::square_root(x.software(), flags));
  detail::check(flags);
  return r;
}

// For a finite nonzero value, e with 2^e <= |x| < 2^(e+1).
inline std::int32_t binary_exponent(Ext x) {
  return soft::binary_exponent(x.software());
}

// The product or sum when it stays within the extended range, else nothing; no fault either way.
inline std::optional<Ext> finite_product(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(soft::multiply(x.software(), y.software(), flags));
  if (!r.is_finite()) return std::nullopt;
  return r;
}
inline std::optional<Ext> finite_sum(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(soft::add(x.software(), y.software(), flags));
  if (!r.is_finite()) return std::nullopt;
  return r;
}

// The value truncated toward zero to 64 bits; a NaN, or an integer part outside the 64-bit
// range, is the invalid operation.
inline std::int64_t truncate64(Ext x) {
  unsigned flags = 0;
  const std::int64_t r = soft::to_int64_truncated(x.software(), flags);
  detail::check(flags);
  return r;
}

// Converting a real to an integer: the 64-bit truncation, of which the 32-bit result keeps the
// low 32 bits and the 16-bit result the low 16.
inline Int32 to_int32(Ext x) {
  return Int32::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}
inline Int16 to_int16(Ext x) {
  return Int16::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}

}  // namespace exercitii::software
