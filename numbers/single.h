// The single real: an IEEE binary32 value that is only storage, with no arithmetic of its own.
#pragma once

#include <cfloat>
#include <cstdint>

namespace exercitii {

// The same bits as another type; the builtin behind bit_cast, which not every standard
// library the program is built with provides yet.
template <class To, class From>
constexpr To bit_cast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

static_assert(FLT_MANT_DIG == 24 && FLT_MAX_EXP == 128, "float must be IEEE binary32");

// A single real: storage for one binary32 value. A default-constructed value is +0.
class Single {
 public:
  constexpr Single() = default;
  // A whole-number constant such as 1.0 or 2.0; exact for magnitudes up to 16777216.
  constexpr explicit Single(std::int32_t whole) : v_(static_cast<float>(whole)) {}

  static constexpr Single from_bits(std::uint32_t bits) {
    return from_float(bit_cast<float>(bits));
  }
  constexpr std::uint32_t bits() const { return bit_cast<std::uint32_t>(v_); }

  // The stored value, for code that lays out or inspects it; it is not meant for arithmetic.
  constexpr float value() const { return v_; }
  static constexpr Single from_float(float v) {
    Single s;
    s.v_ = v;
    return s;
  }

  // The largest finite single real, (2 - 2^-23) * 2^127, and the smallest positive normal one,
  // 2^-126.
  static constexpr Single largest() { return from_float(FLT_MAX); }
  static constexpr Single smallest_normal() { return from_float(FLT_MIN); }

  // Whether two singles hold the same value bit for bit: unlike comparing their values, which a
  // NaN faults, this is a test of the storage, and the two zeros differ.
  friend constexpr bool identical(Single a, Single b) { return a.bits() == b.bits(); }

 private:
  float v_ = 0.0F;
};

}  // namespace exercitii
