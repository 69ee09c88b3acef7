// The 80-bit extended format computed in software: a sign, a 15-bit biased exponent and a 64-bit
// significand whose integer bit is explicit, with the operations of the working format, each
// giving the bits and the fault flags that the x87 arithmetic unit gives (rounding to nearest,
// ties to even, on the full 64-bit significand).
//
// Operands are canonical encodings: a nonzero exponent field has the integer bit set, a zero one
// has it clear. Every result is canonical, so values made by these operations stay in the set.
// Faults are not thrown here: each operation ors the faults it raises into `flags`, as the
// arithmetic unit sets its sticky status bits, and the caller decides what a fault does.
#pragma once

#include <cstdint>

namespace exercitii::soft {

// The fault flags of the status word; underflow, denormal operands and inexact results are not
// faults of this system and are not kept.
enum Flag : unsigned { kInvalid = 1U, kDivideByZero = 2U, kOverflow = 4U };

struct Extended {
  std::uint16_t sign_exponent = 0;  // sign in bit 15, exponent biased by 16383 below it
  std::uint64_t significand = 0;    // bit 63 is the integer bit

  friend constexpr bool operator==(Extended, Extended) = default;  // the same bits
};

inline constexpr std::int32_t kBias = 16383;
inline constexpr std::uint16_t kMaxExponent = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = 0x8000000000000000U;
inline constexpr std::uint64_t kQuietBit = 0x4000000000000000U;

constexpr bool sign_of(Extended a) {
  return (a.sign_exponent & 0x8000U) != 0;
}
constexpr std::uint16_t exponent_field(Extended a) {
  return static_cast<std::uint16_t>(a.sign_exponent & kMaxExponent);
}
constexpr bool is_nan(Extended a) {
  return exponent_field(a) == kMaxExponent && (a.significand << 1) != 0;
}
constexpr bool is_infinite(Extended a) {
  return exponent_field(a) == kMaxExponent && (a.significand << 1) == 0;
}
constexpr bool is_zero(Extended a) {
  return exponent_field(a) == 0 && a.significand == 0;
}
constexpr bool is_signaling(Extended a) {
  return is_nan(a) && (a.significand & kQuietBit) == 0;
}
constexpr Extended negate(Extended a) {
  return {static_cast<std::uint16_t>(a.sign_exponent ^ 0x8000U), a.significand};
}
constexpr Extended absolute(Extended a) {
  return {exponent_field(a), a.significand};
}

// The NaN that an invalid operation makes from operands that are not NaNs (negative, quiet, the
// rest of the significand zero), and the positive quiet NaN.
inline constexpr Extended kDefaultNaN = {0xFFFF, 0xC000000000000000U};
inline constexpr Extended kQuietNaN = {0x7FFF, 0xC000000000000000U};

inline Extended add(Extended a, Extended b, unsigned& flags);
inline Extended subtract(Extended a, Extended b, unsigned& flags);
inline Extended multiply(Extended a, Extended b, unsigned& flags);
inline Extended divide(Extended a, Extended b, unsigned& flags);
// The correctly rounded square root; a negative operand other than -0 is the invalid operation.
inline Extended square_root(Extended a, unsigned& flags);

// Ordered comparisons: a NaN on either side raises the invalid operation and compares false.
inline bool equal(Extended a, Extended b, unsigned& flags);
inline bool less(Extended a, Extended b, unsigned& flags);
inline bool less_equal(Extended a, Extended b, unsigned& flags);

// Exact widenings. A signaling NaN is made quiet and raises the invalid operation.
inline Extended from_int64(std::int64_t v);
inline Extended from_uint64(std::uint64_t v);
inline Extended from_single_bits(std::uint32_t bits, unsigned& flags);
inline Extended from_double_bits(std::uint64_t bits, unsigned& flags);

// Rounding to a narrower format, to nearest with ties to even, with the subnormals of the target;
// a finite value whose rounded magnitude leaves the target's range is the overflow and gives an
// infinity. A NaN keeps its sign and the leading bits of its payload.
inline std::uint32_t to_single_bits(Extended a, unsigned& flags);
inline std::uint64_t to_double_bits(Extended a, unsigned& flags);

// Truncation toward zero to a 64-bit integer. A NaN, an infinity or an integer part outside the
// 64-bit range is the invalid operation and gives the integer indefinite, -2^63.
inline std::int64_t to_int64_truncated(Extended a, unsigned& flags);

// For a finite nonzero value, e with 2^e <= |a| < 2^(e+1).
inline std::int32_t binary_exponent(Extended a);

}  // namespace exercitii::soft

#include "numbers/soft_extended_inline.h"  // IWYU pragma: export
