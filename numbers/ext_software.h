// `Ext` computed in software (the contract is in reals.h), on the format of ext80/: the same
// 80-bit format and the same results as the x87 arithmetic unit, on any processor. An operation
// that raises a fault throws it at once, as the unit would trap it; the faults are the unit's own
// (see `ext80::Flag`).
#pragma once

#include <cstdint>
#include <optional>

#include "numbers/exact_powers_of_ten.h"
#include "numbers/ext80/ext80.h"
#include "numbers/faults.h"
#include "numbers/integers.h"
#include "numbers/single.h"
#include "numbers/work_budget.h"

namespace exercitii::software {

namespace detail {

// Throws the fault that an operation raised; an operation raises at most one of them.
[[noreturn]] void raise(unsigned flags);

inline void check(unsigned flags) {
  if (flags != 0) [[unlikely]]
    raise(flags);
}

// Widening to extended is exact, and an integer raises no fault.
[[gnu::always_inline]] constexpr ext80::Extended widen(std::int64_t v) {
  return ext80::from_int64(v);
}

// Widening a single real is exact; the only fault it could raise, from a signaling NaN, cannot
// arise from a value that arithmetic made, and the NaN is made quiet as the unit loads it.
[[gnu::always_inline]] constexpr ext80::Extended widen(Single s) {
  unsigned flags = 0;
  return ext80::from_single_bits(s.bits(), flags);
}

}  // namespace detail

class Ext {
 public:
  constexpr Ext() = default;
  constexpr Ext(Single s) : v_(detail::widen(s)) {}         // NOLINT: widening is exact
  constexpr Ext(int v) : v_(detail::widen(v)) {}            // NOLINT: exact
  constexpr Ext(Int16 v) : v_(detail::widen(v.value())) {}  // NOLINT: exact
  constexpr Ext(Int32 v) : v_(detail::widen(v.value())) {}  // NOLINT: exact
  Ext(double) = delete;
  Ext(float) = delete;

  static constexpr Ext from_whole(std::uint64_t v) { return Ext(ext80::from_uint64(v)); }
  static constexpr Ext from_double(double d) {
    unsigned flags = 0;
    return Ext(ext80::from_double_bits(exercitii::bit_cast<std::uint64_t>(d), flags));
  }
  static constexpr Ext from_bits(std::uint16_t sign_exponent, std::uint64_t significand) {
    return Ext(ext80::Extended{sign_exponent, significand});
  }
  constexpr std::uint64_t significand() const { return v_.significand; }
  constexpr std::uint16_t sign_exponent() const { return v_.sign_exponent; }

  static constexpr Ext quiet_nan() { return Ext(ext80::kQuietNaN); }

  constexpr bool is_nan() const { return ext80::is_nan(v_); }
  constexpr bool is_finite() const { return ext80::exponent_field(v_) != ext80::kMaxExponent; }
  constexpr bool is_zero() const { return ext80::is_zero(v_); }
  constexpr bool sign_bit() const { return ext80::sign_of(v_); }

  // x + y, or x - y when `subtract` is set, and x * y of two single reals, as their widened
  // values give them, but computed from the singles' bits (below).
  static Ext add_singles(Single x, Single y, bool subtract);
  static Ext multiply_singles(Single x, Single y);

  // The software value itself, for the operations below and the check that compares this
  // implementation with the other.
  constexpr explicit Ext(ext80::Extended v) : v_(v) {}
  constexpr ext80::Extended software() const { return v_; }

 private:
  ext80::Extended v_;
};

// The operators that the exercises' loops run are forced inline: on the common path each is a
// few dozen instructions, and a call costs a good part of that again.
[[gnu::always_inline]] inline Ext operator+(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(ext80::add(x.software(), y.software(), flags));
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline Ext operator-(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(ext80::subtract(x.software(), y.software(), flags));
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline Ext operator*(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(ext80::multiply(x.software(), y.software(), flags));
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline Ext operator/(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(ext80::divide(x.software(), y.software(), flags));
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline Ext Ext::add_singles(Single x, Single y, bool subtract) {
  unsigned flags = 0;
  const Ext r(ext80::add_single_bits(x.bits(), y.bits(), subtract, flags));
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline Ext Ext::multiply_singles(Single x, Single y) {
  unsigned flags = 0;
  const Ext r(ext80::multiply_single_bits(x.bits(), y.bits(), flags));
  detail::check(flags);
  return r;
}
// x / 10^k, by the exact power of ten and its reciprocal.
[[gnu::always_inline]] inline Ext divide_by_exact_power_of_ten(Ext x, ExactPowerOfTen k) {
  unsigned flags = 0;
  const Ext r(ext80::divide_by_exact_power_of_ten(x.software(), k, flags));
  detail::check(flags);
  return r;
}
inline Ext operator-(Ext x) {
  return Ext(ext80::negate(x.software()));
}
inline Ext abs(Ext x) {
  return Ext(ext80::absolute(x.software()));
}

[[gnu::always_inline]] inline bool operator==(Ext x, Ext y) {
  unsigned flags = 0;
  const bool r = ext80::equal(x.software(), y.software(), flags);
  detail::check(flags);
  return r;
}
inline bool operator!=(Ext x, Ext y) {
  return !(x == y);
}
[[gnu::always_inline]] inline bool operator<(Ext x, Ext y) {
  unsigned flags = 0;
  const bool r = ext80::less(x.software(), y.software(), flags);
  detail::check(flags);
  return r;
}
[[gnu::always_inline]] inline bool operator<=(Ext x, Ext y) {
  unsigned flags = 0;
  const bool r = ext80::less_equal(x.software(), y.software(), flags);
  detail::check(flags);
  return r;
}
inline bool operator>(Ext x, Ext y) {
  return y < x;
}
inline bool operator>=(Ext x, Ext y) {
  return y <= x;
}

// The format's store to single raises the invalid operation for a signaling NaN, which is
// thrown here (see reals.h).
[[gnu::always_inline]] inline Single store(Ext x) {
  spend_work();
  unsigned flags = 0;
  const std::uint32_t bits = ext80::to_single_bits(x.software(), flags);
  detail::check(flags);
  return Single::from_bits(bits);
}

inline Ext round_to_double(Ext x) {
  unsigned flags = 0;
  const std::uint64_t bits = ext80::to_double_bits(x.software(), flags);
  detail::check(flags);
  return Ext(ext80::from_double_bits(bits, flags));
}

inline Ext sqrt(Ext x) {
  unsigned flags = 0;
  const Ext r(ext80::square_root(x.software(), flags));
  detail::check(flags);
  return r;
}

inline std::optional<std::int32_t> binary_exponent(Ext x) {
  return ext80::binary_exponent(x.software());
}

inline std::optional<Ext> finite_product(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(ext80::multiply(x.software(), y.software(), flags));
  if (!r.is_finite()) return std::nullopt;
  return r;
}
inline std::optional<Ext> finite_sum(Ext x, Ext y) {
  unsigned flags = 0;
  const Ext r(ext80::add(x.software(), y.software(), flags));
  if (!r.is_finite()) return std::nullopt;
  return r;
}

inline std::int64_t truncate64(Ext x) {
  unsigned flags = 0;
  const std::int64_t r = ext80::to_int64_truncated(x.software(), flags);
  detail::check(flags);
  return r;
}

// The 32-bit and 16-bit results keep the low bits of the 64-bit truncation.
inline Int32 to_int32(Ext x) {
  return Int32::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}
inline Int16 to_int16(Ext x) {
  return Int16::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}

}  // namespace exercitii::software
