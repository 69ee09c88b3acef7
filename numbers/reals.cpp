#include "numbers/reals.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace exercitii {

namespace {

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

Int32 to_int32(Ext x) {
  return Int32::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}

Int16 to_int16(Ext x) {
  return Int16::from_bits(static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncate64(x))));
}

}  // namespace exercitii
