// The real types of the exercises. `Single` is an IEEE binary32 value that is only storage: it
// has no arithmetic of its own. Every computation is done in `Ext`, the 80-bit extended format,
// whose operations detect the real faults themselves. The only way back from `Ext` to `Single`
// is `store`, the rounding store that checks for overflow.
//
// `Ext` has two implementations: the x87 arithmetic unit's own 80-bit type (ext_x87.h), where
// the compiler has it, and the format computed in software (ext_software.h, on ext80/)
// everywhere else, or wherever the build sets EXERCITII_SOFT_EXTENDED. Both keep the one
// contract below, with the same bits and the same faults, so nothing outside the number core can
// tell which one it runs on. A fault is a `RealFault` thrown by the operation that raises it.
//
// The type, in both:
//   - Constructors from `Single`, `int`, `Int16` and `Int32`, exact and constexpr; none from
//     `double` or `float`, whose constants would carry a rounding of their own.
//   - constexpr `from_whole(v)`, any 64-bit whole number, exact; `from_double(d)`, the exact
//     value of a double constant; `from_bits(sign_exponent, significand)` and the two accessors
//     of the same names, the encoding (sign and biased exponent, then the 64-bit significand);
//     `quiet_nan()`, the positive quiet NaN that stands for the square root of a negative
//     number; `is_nan()`, `is_finite()`, `is_zero()`, `sign_bit()`.
// The operations, in both:
//   - `+ - * /`: rounded to nearest, ties to even, on the 64-bit significand. A NaN made from
//     numbers is the invalid operation (0/0, inf - inf, 0 * inf); an infinity made from finite
//     numbers is the overflow, or the division by zero for a finite nonzero dividend over zero.
//   - `x / n` for an `int` n: x / Ext(n), which for n other than 0 is never a fault.
//   - Unary `-` and `abs`: exact, no fault.
//   - `== != < <= > >=`: exact, a negative zero equal to zero; a NaN on either side is the
//     invalid operation.
//   - `store(x)`: the rounding store into a single real, to nearest, ties to even, subnormal or
//     zero for values too small; a rounded magnitude beyond the largest single real is the
//     overflow; a quiet NaN is stored with its sign and the leading bits of its payload.
//   - `divide_by_exact_power_of_ten(x, k)`, for an `ExactPowerOfTen` k (1 to 27, the only ones
//     it can hold; exact_powers_of_ten.h): x / 10^k, as `/` gives it.
//   - `round_to_double(x)`: rounded to a double real and widened back; beyond the double range,
//     the overflow.
//   - `sqrt(x)`: rounded to extended precision; below zero (but not -0), the invalid operation.
//   - `binary_exponent(x)`: for a finite nonzero value, e with 2^e <= |x| < 2^(e+1); nothing for a
//     zero, an infinity or a NaN.
//   - `finite_product(x, y)`, `finite_sum(x, y)`: the rounded result when it is finite, else
//     nothing; no fault either way.
//   - `to_int32(x)`, `to_int16(x)`: the truncation toward zero to 64 bits, of which they keep
//     the low 32 or 16 bits; a NaN, an infinity or an integer part outside the 64-bit range is
//     the invalid operation.
//
// Where the two may differ: only on encodings that no operation of the program makes, a
// signaling NaN (every NaN made is quiet, and a read never gives a NaN) and the encodings that
// the x87 unit refuses (unnormals, pseudo-zeros, pseudo-infinities, pseudo-NaNs, which only
// `from_bits` makes). On those the bare results and flags of the unit and of the software format
// still agree, but not the faults thrown: the software `Ext` throws the invalid operation that
// the format raises (the store of a signaling NaN too, which the x87 `Ext` stores quiet), where
// the x87 one, which tells a fault from the operands and the result, throws none. The
// differential check (verify/operands.h, `ext_faults_agree`) compares the faults everywhere else.
#pragma once

#include <cstdint>

#include "numbers/faults.h"
#include "numbers/single.h"
#include "numbers/single_bits.h"

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
#define EXERCITII_HAS_X87_EXTENDED 1
#endif

#if defined(EXERCITII_SOFT_EXTENDED) || !defined(EXERCITII_HAS_X87_EXTENDED)
#define EXERCITII_USES_SOFT_EXTENDED 1
#include "numbers/ext_software.h"
#else
#include "numbers/ext_x87.h"
#endif

namespace exercitii {

#ifdef EXERCITII_USES_SOFT_EXTENDED
namespace extended = software;
#else
namespace extended = x87;
#endif

// The chosen implementation's type and operations, found as the number core's own, also for
// expressions over single reals such as `i * i` or `i + 1`.
using extended::Ext;
using extended::operator+;
using extended::operator-;
using extended::operator*;
using extended::operator/;
using extended::operator==;
using extended::operator!=;
using extended::operator<;
using extended::operator<=;
using extended::operator>;
using extended::operator>=;
using extended::abs;
using extended::binary_exponent;
using extended::divide_by_exact_power_of_ten;
using extended::finite_product;
using extended::finite_sum;
using extended::round_to_double;
using extended::sqrt;
using extended::store;
using extended::to_int16;
using extended::to_int32;

// The sum, the difference and the product of two single reals: those of their widened values,
// computed by each implementation in its own way (the software format takes two singles without
// widening them first).
[[gnu::always_inline]] inline Ext operator+(Single x, Single y) {
  return Ext::add_singles(x, y, false);
}
[[gnu::always_inline]] inline Ext operator-(Single x, Single y) {
  return Ext::add_singles(x, y, true);
}
[[gnu::always_inline]] inline Ext operator*(Single x, Single y) {
  return Ext::multiply_singles(x, y);
}

// Two single reals compared, such as a counter against its bound: as their widened values
// compare, a NaN on either side the invalid operation, but told from the bits without widening
// either. The order of a value is that of its magnitude's bits, negated for a negative value, so
// that both zeros are 0; a NaN's magnitude lies above the infinity's bits.
namespace detail {

constexpr std::int64_t single_order(Single s) {
  const SingleBits fields{s.bits()};
  const std::int64_t magnitude = fields.magnitude();
  return fields.sign() ? -magnitude : magnitude;
}

inline void check_ordered(Single x, Single y) {
  if (SingleBits{x.bits()}.is_nan() || SingleBits{y.bits()}.is_nan()) [[unlikely]] {
    throw RealFault(RealFaultKind::invalid);
  }
}

}  // namespace detail

inline bool operator==(Single x, Single y) {
  detail::check_ordered(x, y);
  return detail::single_order(x) == detail::single_order(y);
}
inline bool operator!=(Single x, Single y) {
  return !(x == y);
}
inline bool operator<(Single x, Single y) {
  detail::check_ordered(x, y);
  return detail::single_order(x) < detail::single_order(y);
}
inline bool operator<=(Single x, Single y) {
  detail::check_ordered(x, y);
  return detail::single_order(x) <= detail::single_order(y);
}
inline bool operator>(Single x, Single y) {
  return y < x;
}
inline bool operator>=(Single x, Single y) {
  return y <= x;
}

// A single real and a whole number, such as a counter and 1, or a value and 0: the sum, the
// difference and the comparisons of their widened values, taken with the whole number's own
// single real where its magnitude is at most 2^24, which it then equals exactly. Written for
// either implementation `E`, so that the differential check runs the software one's on every
// build (verify/operations.cpp).
namespace detail {

constexpr bool is_single_whole(int v) {
  return v >= -(1 << 24) && v <= (1 << 24);
}

template <class E>
[[gnu::always_inline]] inline E add_whole(Single x, int y, bool subtract) {
  if (!is_single_whole(y)) [[unlikely]]
    return subtract ? E(x) - E(y) : E(x) + E(y);
  return E::add_singles(x, Single(y), subtract);
}

// `compare` is one of the comparisons below, for two singles or two values of E.
template <class E, class Compare>
[[gnu::always_inline]] inline bool compare_with_whole(Single x, int y, Compare compare) {
  return is_single_whole(y) ? compare(x, Single(y)) : compare(E(x), E(y));
}

inline constexpr auto equal = [](auto a, auto b) { return a == b; };
inline constexpr auto less = [](auto a, auto b) { return a < b; };
inline constexpr auto less_equal = [](auto a, auto b) { return a <= b; };
inline constexpr auto greater = [](auto a, auto b) { return a > b; };
inline constexpr auto greater_equal = [](auto a, auto b) { return a >= b; };

}  // namespace detail

[[gnu::always_inline]] inline Ext operator+(Single x, int y) {
  return detail::add_whole<Ext>(x, y, false);
}
[[gnu::always_inline]] inline Ext operator-(Single x, int y) {
  return detail::add_whole<Ext>(x, y, true);
}
[[gnu::always_inline]] inline bool operator==(Single x, int y) {
  return detail::compare_with_whole<Ext>(x, y, detail::equal);
}
[[gnu::always_inline]] inline bool operator!=(Single x, int y) {
  return !(x == y);
}
[[gnu::always_inline]] inline bool operator<(Single x, int y) {
  return detail::compare_with_whole<Ext>(x, y, detail::less);
}
[[gnu::always_inline]] inline bool operator<=(Single x, int y) {
  return detail::compare_with_whole<Ext>(x, y, detail::less_equal);
}
[[gnu::always_inline]] inline bool operator>(Single x, int y) {
  return detail::compare_with_whole<Ext>(x, y, detail::greater);
}
[[gnu::always_inline]] inline bool operator>=(Single x, int y) {
  return detail::compare_with_whole<Ext>(x, y, detail::greater_equal);
}

}  // namespace exercitii
