// The 80-bit extended format as data: the encoding, the fault flags, the special values and the
// tests of an encoding's kind. The operations live one to a file beside this one (ext80.h lists
// them).
#pragma once

#include <cstdint>

namespace exercitii::ext80 {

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
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint64_t kIntegerBit = 0x8000000000000000U;
inline constexpr std::uint64_t kQuietBit = 0x4000000000000000U;

constexpr bool sign_of(Extended a) {
  return (a.sign_exponent & kSignBit) != 0;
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
// The encodings that the unit refuses as operands: a nonzero exponent field with the integer bit
// clear (an unnormal, a pseudo-zero, a pseudo-infinity or a pseudo-NaN). Every operation on one is
// the invalid operation, whatever the other operand. A zero exponent field with the integer bit
// set (a pseudo-denormal) is taken for its value, that of the same significand with the
// exponent field 1.
constexpr bool is_unsupported(Extended a) {
  return exponent_field(a) != 0 && (a.significand & kIntegerBit) == 0;
}
constexpr Extended negate(Extended a) {
  return {static_cast<std::uint16_t>(a.sign_exponent ^ kSignBit), a.significand};
}
constexpr Extended absolute(Extended a) {
  return {exponent_field(a), a.significand};
}

// The NaN that an invalid operation makes from operands that are not NaNs (negative, quiet, the
// rest of the significand zero), and the positive quiet NaN.
inline constexpr Extended kDefaultNaN = {0xFFFF, 0xC000000000000000U};
inline constexpr Extended kQuietNaN = {0x7FFF, 0xC000000000000000U};

}  // namespace exercitii::ext80
