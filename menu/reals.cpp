#include "reals.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace exercitii {

namespace {

// The result of an operation on two operands, checked the way the arithmetic unit traps: a NaN
// made from numbers is the invalid operation, an infinity made from finite numbers an overflow.
Ext checked(long double result, Ext x, Ext y) {
  if (std::isnan(result) && !std::isnan(x.value()) && !std::isnan(y.value())) {
    throw RealFault(RealFaultKind::invalid);
  }
  if (std::isinf(result) && std::isfinite(x.value()) && std::isfinite(y.value())) {
    throw RealFault(RealFaultKind::overflow);
  }
  return Ext(result);
}

void check_comparable(Ext x, Ext y) {
  if (std::isnan(x.value()) || std::isnan(y.value())) throw RealFault(RealFaultKind::invalid);
}

// The 64-bit truncation that both integer conversions share.
std::int64_t truncate64(Ext x) {
  const long double t = std::trunc(x.value());
  // -2^63 is exact in extended; every integer part in [-2^63, 2^63) converts.
  constexpr long double kTwo63 = 9223372036854775808.0L;
  if (std::isnan(t) || t < -kTwo63 || t >= kTwo63) throw RealFault(RealFaultKind::invalid);
  return static_cast<std::int64_t>(t);
}

}  // namespace

Single Single::from_bits(std::uint32_t bits) {
  float v = 0.0F;
  std::memcpy(&v, &bits, sizeof v);
  return from_float(v);
}

std::uint32_t Single::bits() const {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v_, sizeof bits);
  return bits;
}

Ext operator+(Ext x, Ext y) {
  return checked(x.value() + y.value(), x, y);
}
Ext operator-(Ext x, Ext y) {
  return checked(x.value() - y.value(), x, y);
}
Ext operator*(Ext x, Ext y) {
  return checked(x.value() * y.value(), x, y);
}

Ext operator/(Ext x, Ext y) {
  if (y.value() == 0.0L && !std::isnan(x.value())) {
    throw RealFault(x.value() == 0.0L ? RealFaultKind::invalid : RealFaultKind::divide_by_zero);
  }
  return checked(x.value() / y.value(), x, y);
}

bool operator==(Ext x, Ext y) {
  check_comparable(x, y);
  return x.value() == y.value();
}
bool operator!=(Ext x, Ext y) {
  return !(x == y);
}
bool operator<(Ext x, Ext y) {
  check_comparable(x, y);
  return x.value() < y.value();
}
bool operator<=(Ext x, Ext y) {
  check_comparable(x, y);
  return x.value() <= y.value();
}
bool operator>(Ext x, Ext y) {
  return y < x;
}
bool operator>=(Ext x, Ext y) {
  return y <= x;
}

Single store(Ext x) {
  const auto rounded = static_cast<float>(x.value());
  if (std::isinf(rounded) && !std::isinf(x.value())) throw RealFault(RealFaultKind::overflow);
  return Single::from_float(rounded);
}

Int32 to_int32(Ext x) {
  return Int32::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}

Int16 to_int16(Ext x) {
  return Int16::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}

}  // namespace exercitii
