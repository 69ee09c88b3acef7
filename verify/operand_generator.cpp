#include "verify/operand_generator.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "numbers/exact_powers_of_ten.h"
#include "numbers/power_of_ten.h"

namespace exercitii::verify {

namespace {

using ext80::kBias;
using ext80::kMaxExponent;

// Takes the biased exponent and brings it into range, so callers may step past either end; a
// negative one would otherwise spill into the sign bit. canonical() then sets the integer bit to
// fit the exponent: exponent 0 with 0x8000000000000001 gives the subnormal 0x0000000000000001.
Extended make(bool negative, std::int32_t exponent, std::uint64_t significand) {
  if (exponent < 0) exponent = 0;
  if (exponent > kMaxExponent) exponent = kMaxExponent;
  const auto se = static_cast<std::uint16_t>((negative ? ext80::kSignBit : 0) | exponent);
  return canonical({se, significand});
}

// 10^k for k from 0 to 4932, the powers by which the reader and the writer scale, and their
// reciprocals.
const std::vector<Extended>& powers_of_ten() {
  static const std::vector<Extended> table = [] {
    std::vector<Extended> t;
    for (std::uint32_t k = 0; k <= 4932; ++k) {
      const Ext p = exercitii::detail::power_of_ten(k);
      const Extended power = {p.sign_exponent(), p.significand()};
      unsigned flags = 0;
      t.push_back(power);
      t.push_back(ext80::divide(ext80::from_int64(1), power, flags));
    }
    return t;
  }();
  return table;
}

}  // namespace

// The only source of chance here: each call moves state_ on by an odd constant, wrapping around,
// so the state takes all 2^64 values before one returns. A draw added or removed anywhere changes
// every operand after it for a given seed.
std::uint64_t Generator::random() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15U);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
  return z ^ (z >> 31);
}

// The integer bit may come out clear in some of the patterns; make() puts it right, and
// not_canonical() sets or clears it itself.
std::uint64_t Generator::significand_pattern() {
  const std::uint64_t r = random();
  switch (random() % 8) {
    case 0:
      return r;
    case 1:  // few leading bits: exact results, halfway cases
      // Keeps the top 1 to 63 bits: with 3, the mask is 0xE000000000000000. The shift stays below
      // 64, where it would be undefined.
      return r & ~(~std::uint64_t{0} >> (1 + random() % 63));
    case 2:
      return ~std::uint64_t{0};
    case 3:  // the integer bit and a few low bits
      return ext80::kIntegerBit | (r >> (40 + random() % 24));
    case 4:  // a single bit below the integer bit
      return ext80::kIntegerBit | (std::uint64_t{1} << (random() % 63));
    case 5:  // a run of ones then zeros, or zeros then ones
      // The second form sets the integer bit and then the low 63 down to 1 bits.
      return (random() & 1) != 0 ? ~std::uint64_t{0} << (random() % 64)
                                 : ext80::kIntegerBit | (~std::uint64_t{0} >> (1 + random() % 63));
    case 6:  // around the rounding point of a single or a double
      // A single keeps bits 63 to 40 and a double bits 63 to 11, so the halfway bit is 39 or 10.
      // The mask leaves the last bit kept and all below it random, which gives ties, near ties,
      // and both even and odd neighbours. The mask and the halfway bit are drawn apart and may
      // belong to different formats.
      return ext80::kIntegerBit |
             (r & ((std::uint64_t{1} << ((random() & 1) != 0 ? 41 : 12)) - 1)) |
             ((random() & 1) != 0 ? (std::uint64_t{1} << 39) : (std::uint64_t{1} << 10));
    default:
      return ext80::kIntegerBit;
  }
}

Extended Generator::value() {
  const bool negative = (random() & 1) != 0;
  switch (random() % 16) {
    case 0: {
      switch (random() % 4) {
        case 0:
          return make(negative, 0, 0);
        case 1:
          return make(negative, kMaxExponent, ext80::kIntegerBit);
        case 2:  // quiet NaN, any payload
          // The shift by 2 keeps the payload below the quiet bit.
          return make(negative, kMaxExponent,
                      ext80::kIntegerBit | ext80::kQuietBit | (random() >> 2));
        default: {  // signaling NaN
          // The payload stays below the quiet bit, or the NaN would be quiet, and must not be 0,
          // or it would be an infinity.
          std::uint64_t payload = random() >> (2 + random() % 62);
          if (payload == 0) payload = 1;
          return make(negative, kMaxExponent, ext80::kIntegerBit | payload);
        }
      }
    }
    case 1:
      // The shift clears the integer bit, as a subnormal needs, and varies the number of leading
      // zeros; the result may be zero.
      return make(negative, 0, significand_pattern() >> (1 + random() % 63));
    case 2:
    case 3: {
      static constexpr std::int32_t kEdges[] = {
          1, 2, 3, 64, 65, kMaxExponent - 1, kMaxExponent - 2, kMaxExponent - 3};
      const std::int32_t e = kEdges[random() % 8];
      // One step either way, so the ends of the list also reach exponent 0 and the exponent of
      // infinities and NaNs.
      return make(negative, e + static_cast<std::int32_t>(random() % 3) - 1, significand_pattern());
    }
    case 4:
    case 5:
      // Magnitudes from 2^-70 to just under 2^71, where sums of two such values often overlap.
      return make(negative, kBias + static_cast<std::int32_t>(random() % 141) - 70,
                  significand_pattern());
    case 6: {
      // Unbiased exponents where narrower formats change behaviour: the smallest subnormal,
      // smallest normal and largest values of single (-149, -126, 127) and double (-1074, -1022,
      // 1023), and the limits of 64-bit integers.
      static constexpr std::int32_t kSingleEdges[] = {
          -151,  -150,  -149,  -148,  -127,  -126, -125, 126,  127, 128, -1075,
          -1074, -1073, -1023, -1022, -1021, 1022, 1023, 1024, 62,  63,  64};
      const std::int32_t e =
          kSingleEdges[random() % (sizeof kSingleEdges / sizeof kSingleEdges[0])];
      return make(negative, kBias + e, significand_pattern());
    }
    case 7: {
      const int width = static_cast<int>(random() % 64);
      // An integer of at most `width` bits. The shift is split in two because for width 0 a single
      // one would be by 64, which is undefined. At most 63 bits remain, so the value is not
      // negative and -v cannot overflow.
      const std::int64_t v = static_cast<std::int64_t>(random() >> (63 - width) >> 1);
      return ext80::from_int64(negative ? -v : v);
    }
    case 8: {
      unsigned flags = 0;
      // The mask clears the lowest bit of the exponent field, which then cannot be all ones: the
      // single is finite. The double below is masked the same way.
      return ext80::from_single_bits(
          (static_cast<std::uint32_t>(random()) & 0x7F7FFFFFU) | (negative ? 0x80000000U : 0U),
          flags);
    }
    case 9: {
      unsigned flags = 0;
      return ext80::from_double_bits(random() & 0x7FEFFFFFFFFFFFFFU, flags);
    }
    case 10: {
      const auto& p = powers_of_ten();
      const Extended x = p[random() % p.size()];
      return negative ? ext80::negate(x) : x;
    }
    case 11: {  // a decimal literal as the reader makes it: digits by v * 10 + d, then scaled
      unsigned flags = 0;
      const Extended ten = ext80::from_int64(10);
      Extended v = ext80::from_int64(0);
      // Up to 30 digits, more than the 64 bits of the significand can hold, so the longer literals
      // round while they are built.
      const int digits = 1 + static_cast<int>(random() % 30);
      for (int d = 0; d < digits; ++d) {
        v = ext80::add(ext80::multiply(v, ten, flags),
                       ext80::from_int64(static_cast<std::int64_t>(random() % 10)), flags);
      }
      const auto& p = powers_of_ten();
      // Half of the scales are below 10^64, as in common literals; the others spread over the
      // whole table and may take the value to infinity or to zero.
      const std::size_t k = (random() & 1) != 0 ? random() % 64 : random() % (p.size() / 2);
      const Extended power = p[2 * k];
      v = (random() & 1) != 0 ? ext80::divide(v, power, flags) : ext80::multiply(v, power, flags);
      return negative ? ext80::negate(v) : v;
    }
    case 12:
      return not_canonical(negative);
    default:
      // Any exponent below that of infinities; at 0 make() clears the integer bit again and the
      // value is subnormal.
      return make(negative, static_cast<std::int32_t>(random() % kMaxExponent),
                  random() | ext80::kIntegerBit);
  }
}

// An encoding that arithmetic never makes: the unit refuses all but the pseudo-denormals.
Extended Generator::not_canonical(bool negative) {
  // The encodings are returned as they are, not through make(), which would repair the integer bit
  // that makes them invalid.
  const std::uint16_t sign = negative ? ext80::kSignBit : 0;
  switch (random() % 4) {
    case 0: {  // an unnormal, often with the upper half of its significand zero, or a pseudo-zero
      const auto e = static_cast<std::uint16_t>(1 + random() % (kMaxExponent - 1));
      // The integer bit is cleared before the shift, so no shift can leave it set.
      const std::uint64_t significand =
          (random() % 8) == 0 ? 0
                              : (significand_pattern() & ~ext80::kIntegerBit) >> (random() % 64);
      return {static_cast<std::uint16_t>(sign | e), significand};
    }
    case 1: {  // a pseudo-infinity or a pseudo-NaN
      // The shift by at least 1 keeps the integer bit clear.
      const std::uint64_t fraction = (random() % 4) == 0 ? 0 : random() >> (1 + random() % 63);
      return {static_cast<std::uint16_t>(sign | kMaxExponent), fraction};
    }
    case 2: {  // an unnormal near the bottom of the range or near 1
      const auto e = static_cast<std::uint16_t>((random() & 1) != 0 ? 1 + random() % 3
                                                                    : kBias - 1 + random() % 3);
      return {static_cast<std::uint16_t>(sign | e), random() >> (1 + random() % 63)};
    }
    default:  // a pseudo-denormal
      return {sign, significand_pattern() | ext80::kIntegerBit};
  }
}

// A second operand close to the first: the same or a near exponent, a related significand, or
// the same value with either sign.
Extended Generator::near(Extended x) {
  const bool negative = (random() & 1) != 0;
  const std::int32_t e = ext80::exponent_field(x);
  // The distances gather around 0, where subtraction cancels, and around 64, the width of the
  // significand, where the smaller operand falls just at or below the last bit of the larger and
  // only affects rounding.
  static constexpr std::int32_t kShifts[] = {0,   0,  1,   -1, 2,   -2, 3,   -3, 31,  -31, 32,
                                             -32, 63, -63, 64, -64, 65, -65, 66, -66, 127, -128};
  const std::int32_t shifted = e + kShifts[random() % (sizeof kShifts / sizeof kShifts[0])];
  switch (random() % 6) {
    case 0:
      return negative ? ext80::negate(x) : x;
    case 1:  // a few units of the last place away
      return make(negative, e, x.significand + (random() % 5) - 2);
    case 2:
      return make(negative, shifted, x.significand ^ (std::uint64_t{1} << (random() % 64)));
    case 3:
      return make(negative, shifted, significand_pattern());
    case 4:
      // At equal exponents the 63 fraction bits of the two add up to all ones, the longest run a
      // carry can meet.
      return make(negative, shifted, ~x.significand | ext80::kIntegerBit);
    default:
      return value();
  }
}

// A single for a shortcut: zeros and subnormals, infinities and NaNs, whole numbers, the ends of a
// binade, values near 1, or any bits.
std::uint32_t Generator::single() {
  const auto r = static_cast<std::uint32_t>(random());
  const std::uint32_t sign = (random() & 1) != 0 ? 0x80000000U : 0U;
  switch (random() % 8) {
    case 0:
      return r & 0x807FFFFFU;  // zero or subnormal
    case 1:
      return (r & 0x3FFFFF) == 0 ? sign | 0x7F800000U : r | 0x7F800000U;  // infinity or NaN
    case 2: {  // a whole number, as the exercises' counters and bounds are
      const std::uint32_t whole = static_cast<std::uint32_t>(random() >> (40 + random() % 24));
      unsigned flags = 0;
      return sign | ext80::to_single_bits(ext80::from_int64(whole), flags);
    }
    case 3:  // the first or the last single of a binade, or one a unit from either
      return sign | (r & 0x7F800000U) |
             ((random() & 1) != 0 ? static_cast<std::uint32_t>(random() % 3)
                                  : 0x7FFFFFU - static_cast<std::uint32_t>(random() % 3));
    case 4:  // near 1, the exponent a little above or below
      return sign | ((127U + static_cast<std::uint32_t>(random() % 9) - 4) << 23) | (r & 0x7FFFFFU);
    default:
      return r;
  }
}

// A second single close to the first: the same with either sign, a few units away, or with the
// exponent moved by a distance around those that the exact sum of two singles allows.
std::uint32_t Generator::near_single(std::uint32_t x) {
  static constexpr std::int32_t kShifts[] = {0,  1,   -1, 2,   23, -23, 24,
                                             38, -38, 39, -39, 40, -40, 41};
  const std::uint32_t sign = (random() & 1) != 0 ? 0x80000000U : 0U;
  switch (random() % 4) {
    case 0:
      return (x & 0x7FFFFFFFU) | sign;
    case 1:
      return x + static_cast<std::uint32_t>(random() % 7) - 3;
    case 2: {
      const std::int32_t shift = kShifts[random() % (sizeof kShifts / sizeof kShifts[0])];
      const auto exponent = static_cast<std::int32_t>((x >> 23) & 0xFFU) + shift;
      if (exponent < 0 || exponent > 0xFF) return single();
      return sign | (static_cast<std::uint32_t>(exponent) << 23) |
             (static_cast<std::uint32_t>(random()) & 0x7FFFFFU);
    }
    default:
      return single();
  }
}

// A whole number for a shortcut beside the single x: near the whole part of x, at the edges of
// 2^24 and of the int range, small, or of any width, of either sign.
std::uint32_t Generator::whole_number(std::uint32_t x) {
  static constexpr std::uint32_t kEdges[] = {0,           1,           0xFFFFFFFFU, 2,
                                             0x7FFFFFFFU, 0x80000000U, 0x01000000U, 0xFF000000U,
                                             0x01000001U, 0xFEFFFFFFU, 0x00800000U, 0xFF800000U};
  const auto small = static_cast<std::uint32_t>(random() % 65) - 32;
  switch (random() % 5) {
    case 0: {
      unsigned flags = 0;
      const std::int64_t whole =
          ext80::to_int64_truncated(ext80::from_single_bits(x, flags), flags);
      const bool fits = flags == 0 && whole >= INT32_MIN && whole <= INT32_MAX;
      return fits ? static_cast<std::uint32_t>(whole) + small % 3 - 1 : small;
    }
    case 1:
      return kEdges[random() % (sizeof kEdges / sizeof kEdges[0])] + small % 3 - 1;
    case 2:
      return small;
    default: {
      const std::uint64_t r = random();
      const auto width = static_cast<int>(random() % 32);
      const auto v = static_cast<std::uint32_t>(r >> (63 - width) >> 1);
      return (random() & 1) != 0 ? v : 0 - v;
    }
  }
}

std::uint64_t Generator::raw(Takes takes) {
  const std::uint64_t r = random();
  const int width = static_cast<int>(random() % 64);
  switch (takes) {
    case Takes::two_singles: {
      const std::uint32_t x = single();
      return Raw::of(x, (random() & 1) != 0 ? near_single(x) : single()).bits;
    }
    case Takes::single_and_int: {
      const std::uint32_t x = single();
      return Raw::of(x, whole_number(x)).bits;
    }
    case Takes::one_and_int:
      return Raw::of(0, whole_number(single())).bits;
    case Takes::one_and_exponent:
      return Raw::of(0, 1 + static_cast<std::uint32_t>(random() % kLargestExactPowerOfTen)).bits;
    case Takes::one_single:
      return single();
    case Takes::int32_bits:
      return (random() & 1) != 0
                 ? r
                 : (r >> (63 - width % 32) >> 1) * ((random() & 1) != 0 ? 1 : ~std::uint64_t{0});
    case Takes::single_bits: {
      auto bits = static_cast<std::uint32_t>(r);
      switch (random() % 4) {
        case 0:
          bits &= 0x807FFFFFU;  // zero or subnormal
          break;
        case 1:
          bits |= 0x7F800000U;  // infinity or NaN
          if ((random() & 3) == 0) bits &= 0xFF800000U;
          break;
        default:
          break;
      }
      return bits;
    }
    default: {
      std::uint64_t bits = r;
      switch (random() % 4) {
        case 0:
          bits &= 0x800FFFFFFFFFFFFFU;
          break;
        case 1:
          bits |= 0x7FF0000000000000U;
          if ((random() & 3) == 0) bits &= 0xFFF0000000000000U;
          break;
        default:
          break;
      }
      return bits;
    }
  }
}

Operands Generator::next(const Operation& op) {
  Operands o;
  if (takes_raw(op.takes)) o.raw = raw(op.takes);
  if (extended_operands(op.takes) == 0) return o;
  // An operation of `Ext` draws again where it is not compared: most values are admitted.
  do {
    o.a = value();
    o.b = is_binary(op) ? near(o.a) : Extended{};
    if (is_binary(op) && (random() & 1) != 0) std::swap(o.a, o.b);
  } while (!compared_on(op, o));
  return o;
}

const std::vector<Extended>& edge_values() {
  static const std::vector<Extended> values = [] {
    // Entries around a limit come in groups, to catch rounding on each side. For the largest
    // single, 0xFFFFFF7FFFFFFFFF rounds to nearest back down to it, while 0xFFFFFF8000000000 is a
    // tie and goes to the even neighbour, 2^128, which overflows.
    const std::vector<Extended> positive = {
        {0x0000, 0},                    // zero
        {0x0000, 1},                    // smallest subnormal
        {0x0000, 0x7FFFFFFFFFFFFFFFU},  // largest subnormal
        {0x0001, ext80::kIntegerBit},   // smallest normal
        {0x0001, 0x8000000000000001U},
        {kBias - 1, ext80::kIntegerBit},          // 1/2
        {kBias, ext80::kIntegerBit},              // 1
        {kBias, 0x8000000000000001U},             // 1 + ulp
        {kBias, 0xFFFFFFFFFFFFFFFFU},             // 2 - ulp
        {kBias + 1, 0xC000000000000000U},         // 3
        {kBias + 3, 0xA000000000000000U},         // 10
        {kBias - 2, 0xAAAAAAAAAAAAAAABU},         // 1/3
        {kMaxExponent - 1, 0xFFFFFFFFFFFFFFFFU},  // largest finite
        {kMaxExponent - 1, ext80::kIntegerBit},
        {kMaxExponent, ext80::kIntegerBit},   // infinity
        {kMaxExponent, 0xC000000000000000U},  // quiet NaN
        {kMaxExponent, 0xC000000000000001U},
        {kMaxExponent, 0x8000000000000001U},  // signaling NaN
        {kMaxExponent, 0xBFFFFFFFFFFFFFFFU},
        {kBias + 127, 0xFFFFFF0000000000U},  // largest single
        {kBias + 127, 0xFFFFFF7FFFFFFFFFU},  // below its halfway
        {kBias + 127, 0xFFFFFF8000000000U},  // halfway to 2^128
        {kBias + 128, ext80::kIntegerBit},   // 2^128
        {kBias - 126, ext80::kIntegerBit},   // smallest normal single
        {kBias - 127, 0xFFFFFF0000000000U},
        {kBias - 149, ext80::kIntegerBit},  // smallest single
        {kBias - 150, ext80::kIntegerBit},  // half of it
        {kBias - 150, 0x8000000000000001U},
        {kBias - 151, 0xFFFFFFFFFFFFFFFFU},
        {kBias + 1023, 0xFFFFFFFFFFFFF800U},  // largest double
        {kBias + 1023, 0xFFFFFFFFFFFFFC00U},  // halfway to 2^1024
        {kBias - 1074, ext80::kIntegerBit},   // smallest double
        {kBias - 1075, ext80::kIntegerBit},
        {kBias - 1022, 0xFFFFFFFFFFFFF800U},
        {kBias + 62, 0xFFFFFFFFFFFFFFFFU},  // 2^63 - 1
        {kBias + 63, ext80::kIntegerBit},   // 2^63
        {kBias + 63, 0x8000000000000001U},
        {kBias + 64, ext80::kIntegerBit},   // 2^64
        {kBias + 23, ext80::kIntegerBit},   // 2^24
        {kBias + 24, 0x8000008000000000U},  // 2^25 + 1
        // The encodings that arithmetic never makes.
        {kBias, 0x4000000000000000U},         // an unnormal
        {kBias, 0},                           // a pseudo-zero
        {0x0001, 0x0000000000000001U},        // an unnormal, the upper half of its significand zero
        {kMaxExponent, 0},                    // a pseudo-infinity
        {kMaxExponent, 0x4000000000000000U},  // pseudo-NaNs
        {kMaxExponent, 0x0000000000000001U},
        {0x0000, 0x8000000000000000U},  // pseudo-denormals
        {0x0000, 0xFFFFFFFFFFFFFFFFU},
    };
    std::vector<Extended> all;
    // Each value is followed by its negation, NaNs and invalid encodings included, so the list
    // above needs only clear signs.
    for (const Extended x : positive) {
      all.push_back(x);
      all.push_back(ext80::negate(x));
    }
    return all;
  }();
  return values;
}

const std::vector<std::uint64_t>& edge_raw(Takes takes) {
  static const std::vector<std::uint64_t> ints = {
      0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x80000001, 0x00010000, 0xFFFF8000, 0x01000001};
  static const std::vector<std::uint64_t> singles = {
      0x00000000, 0x80000000, 0x00000001, 0x807FFFFF, 0x00800000, 0x3F800000,
      0x7F7FFFFF, 0xFF7FFFFF, 0x7F800000, 0xFF800000, 0x7FC00000, 0xFFC00000,
      0x7F800001, 0x7FBFFFFF, 0xFFFFFFFF, 0x00400000};
  static const std::vector<std::uint64_t> doubles = {
      0x0000000000000000U, 0x8000000000000000U, 0x0000000000000001U, 0x800FFFFFFFFFFFFFU,
      0x0010000000000000U, 0x3FF0000000000000U, 0x7FEFFFFFFFFFFFFFU, 0xFFEFFFFFFFFFFFFFU,
      0x7FF0000000000000U, 0xFFF0000000000000U, 0x7FF8000000000000U, 0xFFF8000000000000U,
      0x7FF0000000000001U, 0x7FF7FFFFFFFFFFFFU, 0xFFFFFFFFFFFFFFFFU, 0x0008000000000000U};
  // The shortcuts' singles: those of the widening, and the ends of a binade, whole numbers and
  // the distances around the 39 places that the exact sum of two singles holds.
  static const std::vector<std::uint32_t> shortcut_singles = [] {
    std::vector<std::uint32_t> all;
    for (const std::uint64_t s : singles)
      all.push_back(static_cast<std::uint32_t>(s));
    for (const std::uint32_t s : {0x3F800001U, 0x3FFFFFFFU, 0x40000000U, 0xBF800000U, 0x3FC00000U,
                                  0x40400000U, 0x4B800000U, 0x4B800001U, 0x4B7FFFFFU, 0xCB800000U,
                                  0x2C000000U, 0x2B800000U, 0x2BFFFFFFU, 0x00FFFFFFU})
      all.push_back(s);
    return all;
  }();
  // The shortcuts' whole numbers: those of the widening, and the edges of 2^24 and 2^23.
  static const std::vector<std::uint32_t> shortcut_ints = [] {
    std::vector<std::uint32_t> all;
    for (const std::uint64_t n : ints)
      all.push_back(static_cast<std::uint32_t>(n));
    for (const std::uint32_t n : {2U, 3U, 10U, 0xFFFFFFFEU, 0x01000000U, 0xFF000000U, 0xFEFFFFFFU,
                                  0x007FFFFFU, 0x00800000U, 0xFF800000U, 0xFF800001U})
      all.push_back(n);
    return all;
  }();
  static const std::vector<std::uint64_t> pairs_of_singles = [] {
    std::vector<std::uint64_t> all;
    for (const std::uint32_t x : shortcut_singles) {
      for (const std::uint32_t y : shortcut_singles)
        all.push_back(Raw::of(x, y).bits);
    }
    return all;
  }();
  static const std::vector<std::uint64_t> singles_and_ints = [] {
    std::vector<std::uint64_t> all;
    for (const std::uint32_t x : shortcut_singles) {
      for (const std::uint32_t n : shortcut_ints)
        all.push_back(Raw::of(x, n).bits);
    }
    return all;
  }();
  static const std::vector<std::uint64_t> whole_numbers = [] {
    std::vector<std::uint64_t> all;
    for (const std::uint32_t n : shortcut_ints)
      all.push_back(Raw::of(0, n).bits);
    return all;
  }();
  static const std::vector<std::uint64_t> exponents = [] {
    std::vector<std::uint64_t> all;
    for (std::uint32_t k = 1; k <= kLargestExactPowerOfTen; ++k)
      all.push_back(Raw::of(0, k).bits);
    return all;
  }();
  static const std::vector<std::uint64_t> lone_singles(shortcut_singles.begin(),
                                                       shortcut_singles.end());
  static const std::vector<std::uint64_t> none;
  switch (takes) {
    case Takes::int32_bits:
      return ints;
    case Takes::single_bits:
      return singles;
    case Takes::double_bits:
      return doubles;
    case Takes::two_singles:
      return pairs_of_singles;
    case Takes::single_and_int:
      return singles_and_ints;
    case Takes::one_and_int:
      return whole_numbers;
    case Takes::one_and_exponent:
      return exponents;
    case Takes::one_single:
      return lone_singles;
    default:
      return none;
  }
}

}  // namespace exercitii::verify
