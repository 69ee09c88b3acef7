// The two whole-number types of the exercises: 16-bit and 32-bit two's-complement integers whose
// sums, differences and products wrap around, and whose division and remainder truncate toward
// zero and raise the integer divide fault instead of misbehaving.
#pragma once

#include <compare>
#include <cstdint>

#include "numbers/faults.h"

namespace exercitii {

namespace detail {

// Reinterprets the low bits of an unsigned value as the signed value of the same width, which is
// how a wrapped result is read back without any signed overflow.
constexpr std::int16_t as_signed16(std::uint32_t bits) {
  const auto low = static_cast<std::uint16_t>(bits);
  return low < 0x8000U ? static_cast<std::int16_t>(low)
                       : static_cast<std::int16_t>(static_cast<std::int32_t>(low) - 0x10000);
}

constexpr std::int32_t as_signed32(std::uint32_t bits) {
  return bits < 0x80000000U ? static_cast<std::int32_t>(bits)
                            : static_cast<std::int32_t>(bits - 0x80000000U) - 0x7FFFFFFF - 1;
}

}  // namespace detail

// A signed 16-bit integer. Every operation is computed on unsigned bits and read back, so it
// wraps modulo 65536; a default-constructed value is 0.
class Int16 {
 public:
  constexpr Int16() = default;
  constexpr Int16(std::int16_t v) : v_(v) {}  // NOLINT: a literal is a 16-bit value

  // The low 16 bits of `bits`, as a signed value.
  static constexpr Int16 from_bits(std::uint32_t bits) { return Int16(detail::as_signed16(bits)); }

  constexpr std::int16_t value() const { return v_; }
  constexpr std::uint32_t bits() const { return static_cast<std::uint32_t>(v_); }

  friend constexpr Int16 operator+(Int16 x, Int16 y) { return from_bits(x.bits() + y.bits()); }
  friend constexpr Int16 operator-(Int16 x, Int16 y) { return from_bits(x.bits() - y.bits()); }
  friend constexpr Int16 operator*(Int16 x, Int16 y) { return from_bits(x.bits() * y.bits()); }
  // Negation leaves -32768 as it is.
  friend constexpr Int16 operator-(Int16 x) { return from_bits(0U - x.bits()); }

  // Truncating division; a zero divisor, and -32768 / -1 whose quotient needs 17 bits, is the
  // integer divide fault.
  friend constexpr Int16 operator/(Int16 x, Int16 y) {
    check_divisor(x, y);
    return Int16(static_cast<std::int16_t>(x.v_ / y.v_));
  }
  // The remainder takes the sign of the dividend; it faults exactly where the division does.
  friend constexpr Int16 operator%(Int16 x, Int16 y) {
    check_divisor(x, y);
    return Int16(static_cast<std::int16_t>(x.v_ % y.v_));
  }

  friend constexpr bool operator==(Int16 x, Int16 y) = default;
  friend constexpr std::strong_ordering operator<=>(Int16 x, Int16 y) = default;

 private:
  static constexpr void check_divisor(Int16 x, Int16 y) {
    if (y.v_ == 0 || (y.v_ == -1 && x.v_ == INT16_MIN)) throw IntegerDivideFault();
  }

  std::int16_t v_ = 0;
};

// A signed 32-bit integer, wrapping modulo 4294967296. A 16-bit operand widens to it keeping
// its sign; a default-constructed value is 0.
class Int32 {
 public:
  constexpr Int32() = default;
  constexpr Int32(std::int32_t v) : v_(v) {}   // NOLINT: a literal is a 32-bit value
  constexpr Int32(Int16 v) : v_(v.value()) {}  // NOLINT: widening keeps the value

  static constexpr Int32 from_bits(std::uint32_t bits) { return Int32(detail::as_signed32(bits)); }

  constexpr std::int32_t value() const { return v_; }
  constexpr std::uint32_t bits() const { return static_cast<std::uint32_t>(v_); }

  // The low 16 bits, as a 16-bit integer.
  constexpr Int16 low16() const { return Int16::from_bits(bits()); }

  friend constexpr Int32 operator+(Int32 x, Int32 y) { return from_bits(x.bits() + y.bits()); }
  friend constexpr Int32 operator-(Int32 x, Int32 y) { return from_bits(x.bits() - y.bits()); }
  friend constexpr Int32 operator*(Int32 x, Int32 y) { return from_bits(x.bits() * y.bits()); }
  friend constexpr Int32 operator-(Int32 x) { return from_bits(0U - x.bits()); }
  // A one-bit left shift of the 32-bit pattern, wrapping.
  constexpr Int32 shifted_left() const { return from_bits(bits() << 1U); }

  // Truncating division; only a zero divisor faults. -2147483648 / -1 gives -2147483648, as the
  // processor's 32-bit division leaves it, and the remainder 0.
  friend constexpr Int32 operator/(Int32 x, Int32 y) {
    if (y.v_ == 0) throw IntegerDivideFault();
    if (y.v_ == -1) return -x;
    return Int32(x.v_ / y.v_);
  }
  friend constexpr Int32 operator%(Int32 x, Int32 y) {
    if (y.v_ == 0) throw IntegerDivideFault();
    if (y.v_ == -1) return Int32(0);
    return Int32(x.v_ % y.v_);
  }

  friend constexpr bool operator==(Int32 x, Int32 y) = default;
  friend constexpr std::strong_ordering operator<=>(Int32 x, Int32 y) = default;

 private:
  std::int32_t v_ = 0;
};

}  // namespace exercitii
