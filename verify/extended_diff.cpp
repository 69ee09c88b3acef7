#include "verify/extended_diff.h"

#include <cstring>
#include <iomanip>
#include <sstream>

#include "numbers/ext_software.h"
#include "numbers/ext_x87.h"

namespace exercitii::verify {

namespace {

using ext80::Extended;
using x87::Hardware;

Hardware to_hardware(Extended x) {
  return x87::Ext::from_bits(x.sign_exponent, x.significand).hardware();
}

Extended from_hardware(Hardware v) {
  const x87::Ext e(v);
  return {e.sign_exponent(), e.significand()};
}

// The x87 status word's exception bits: invalid, zero divide, overflow.
constexpr unsigned kStatusInvalid = 0x01;
constexpr unsigned kStatusZeroDivide = 0x04;
constexpr unsigned kStatusOverflow = 0x08;

void clear_status() {
  asm volatile("fnclex" ::: "memory");
}

unsigned status_flags() {
  std::uint16_t status = 0;
  asm volatile("fnstsw %0" : "=am"(status)::"memory");
  unsigned flags = 0;
  if ((status & kStatusInvalid) != 0) flags |= ext80::kInvalid;
  if ((status & kStatusZeroDivide) != 0) flags |= ext80::kDivideByZero;
  if ((status & kStatusOverflow) != 0) flags |= ext80::kOverflow;
  return flags;
}

void set_extended(Outcome& o, Extended x) {
  o.sign_exponent = x.sign_exponent;
  o.bits = x.significand;
}

template <class F>
int thrown_by(F&& f) {
  try {
    f();
  } catch (const RealFault& fault) {
    return 1 + static_cast<int>(fault.kind());
  }
  return 0;
}

// The fault that each `Ext` throws for the operation, compared only for operands that `Ext`
// can hold: a signaling NaN never arises from arithmetic.
template <class E>
int thrown_by_ext(Operation op, const Operands& in, E a, E b) {
  switch (op) {
    case Operation::add:
      return thrown_by([&] { (void)(a + b); });
    case Operation::subtract:
      return thrown_by([&] { (void)(a - b); });
    case Operation::multiply:
      return thrown_by([&] { (void)(a * b); });
    case Operation::divide:
      return thrown_by([&] { (void)(a / b); });
    case Operation::square_root:
      return thrown_by([&] { (void)sqrt(a); });
    case Operation::to_single:
      return thrown_by([&] { (void)store(a); });
    case Operation::to_double:
      return thrown_by([&] { (void)round_to_double(a); });
    case Operation::to_int64:
      return thrown_by([&] { (void)truncate64(a); });
    case Operation::equal:
      return thrown_by([&] { (void)(a == b); });
    case Operation::less:
      return thrown_by([&] { (void)(a < b); });
    case Operation::less_equal:
      return thrown_by([&] { (void)(a <= b); });
    case Operation::from_int32:
    case Operation::from_single:
    case Operation::from_double:
      (void)in;
      return 0;
  }
  return 0;
}

bool ext_can_hold(Operation op, const Operands& in) {
  if (is_widening(op)) return true;
  return !ext80::is_signaling(in.a) && !(is_binary(op) && ext80::is_signaling(in.b));
}

}  // namespace

const char* name(Operation op) {
  switch (op) {
    case Operation::add:
      return "add";
    case Operation::subtract:
      return "subtract";
    case Operation::multiply:
      return "multiply";
    case Operation::divide:
      return "divide";
    case Operation::square_root:
      return "square_root";
    case Operation::to_single:
      return "to_single";
    case Operation::to_double:
      return "to_double";
    case Operation::to_int64:
      return "to_int64";
    case Operation::equal:
      return "equal";
    case Operation::less:
      return "less";
    case Operation::less_equal:
      return "less_equal";
    case Operation::from_int32:
      return "from_int32";
    case Operation::from_single:
      return "from_single";
    case Operation::from_double:
      return "from_double";
  }
  return "?";
}

bool is_binary(Operation op) {
  switch (op) {
    case Operation::add:
    case Operation::subtract:
    case Operation::multiply:
    case Operation::divide:
    case Operation::equal:
    case Operation::less:
    case Operation::less_equal:
      return true;
    default:
      return false;
  }
}

bool is_widening(Operation op) {
  return op == Operation::from_int32 || op == Operation::from_single ||
         op == Operation::from_double;
}

Extended canonical(Extended x) {
  if (ext80::exponent_field(x) == 0) {
    x.significand &= ~ext80::kIntegerBit;
  } else {
    x.significand |= ext80::kIntegerBit;
  }
  return x;
}

Outcome run_software(Operation op, const Operands& in) {
  Outcome o;
  unsigned& f = o.flags;
  switch (op) {
    case Operation::add:
      set_extended(o, ext80::add(in.a, in.b, f));
      break;
    case Operation::subtract:
      set_extended(o, ext80::subtract(in.a, in.b, f));
      break;
    case Operation::multiply:
      set_extended(o, ext80::multiply(in.a, in.b, f));
      break;
    case Operation::divide:
      set_extended(o, ext80::divide(in.a, in.b, f));
      break;
    case Operation::square_root:
      set_extended(o, ext80::square_root(in.a, f));
      break;
    case Operation::to_single:
      o.bits = ext80::to_single_bits(in.a, f);
      break;
    case Operation::to_double:
      o.bits = ext80::to_double_bits(in.a, f);
      break;
    case Operation::to_int64:
      o.bits = static_cast<std::uint64_t>(ext80::to_int64_truncated(in.a, f));
      break;
    case Operation::equal:
      o.bits = ext80::equal(in.a, in.b, f) ? 1 : 0;
      break;
    case Operation::less:
      o.bits = ext80::less(in.a, in.b, f) ? 1 : 0;
      break;
    case Operation::less_equal:
      o.bits = ext80::less_equal(in.a, in.b, f) ? 1 : 0;
      break;
    case Operation::from_int32:
      set_extended(
          o, ext80::from_int64(static_cast<std::int32_t>(static_cast<std::uint32_t>(in.raw))));
      break;
    case Operation::from_single:
      set_extended(o, ext80::from_single_bits(static_cast<std::uint32_t>(in.raw), f));
      break;
    case Operation::from_double:
      set_extended(o, ext80::from_double_bits(in.raw, f));
      break;
  }
  if (ext_can_hold(op, in)) {
    o.thrown = thrown_by_ext(op, in, software::Ext(in.a), software::Ext(in.b));
  }
  return o;
}

Outcome run_hardware(Operation op, const Operands& in) {
  Outcome o;
  // Operands are read from volatile copies after the status is cleared, and the result is
  // written to a volatile before it is read, so the operation lies between the two.
  volatile Hardware va = to_hardware(in.a);
  volatile Hardware vb = to_hardware(in.b);
  volatile Hardware vr = 0.0L;
  clear_status();
  switch (op) {
    case Operation::add:
      vr = va + vb;
      break;
    case Operation::subtract:
      vr = va - vb;
      break;
    case Operation::multiply:
      vr = va * vb;
      break;
    case Operation::divide:
      vr = va / vb;
      break;
    case Operation::square_root: {
      Hardware x = va;
      asm("fsqrt" : "+t"(x));
      vr = x;
      break;
    }
    case Operation::to_single: {
      volatile float r = static_cast<float>(va);
      o.bits = exercitii::bit_cast<std::uint32_t>(static_cast<float>(r));
      break;
    }
    case Operation::to_double: {
      volatile double r = static_cast<double>(va);
      o.bits = exercitii::bit_cast<std::uint64_t>(static_cast<double>(r));
      break;
    }
    case Operation::to_int64: {
      const Hardware x = va;
      std::int64_t r = 0;
      asm volatile("fisttpll %0" : "=m"(r) : "t"(x) : "st");
      o.bits = static_cast<std::uint64_t>(r);
      break;
    }
    case Operation::equal:
    case Operation::less:
    case Operation::less_equal: {
      // The working format's comparisons are ordered ones: a NaN is the invalid operation.
      const Hardware a = va;
      const Hardware b = vb;
      if (__builtin_isunordered(a, b)) {
        o.flags |= ext80::kInvalid;
      } else if (op == Operation::equal) {
        o.bits = a == b ? 1 : 0;
      } else if (op == Operation::less) {
        o.bits = a < b ? 1 : 0;
      } else {
        o.bits = a <= b ? 1 : 0;
      }
      break;
    }
    case Operation::from_int32: {
      volatile std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(in.raw));
      vr = static_cast<Hardware>(v);
      break;
    }
    case Operation::from_single: {
      volatile float v = exercitii::bit_cast<float>(static_cast<std::uint32_t>(in.raw));
      vr = static_cast<Hardware>(v);
      break;
    }
    case Operation::from_double: {
      volatile double v = exercitii::bit_cast<double>(in.raw);
      vr = static_cast<Hardware>(v);
      break;
    }
  }
  const bool compared =
      op == Operation::equal || op == Operation::less || op == Operation::less_equal;
  if (!compared) o.flags = status_flags();
  if (!(op == Operation::to_single || op == Operation::to_double || op == Operation::to_int64 ||
        compared)) {
    set_extended(o, from_hardware(vr));
  }
  if (ext_can_hold(op, in)) {
    o.thrown = thrown_by_ext(op, in, x87::Ext(to_hardware(in.a)), x87::Ext(to_hardware(in.b)));
  }
  clear_status();
  return o;
}

std::optional<Mismatch> compare(Operation op, const Operands& operands) {
  Mismatch m{run_software(op, operands), run_hardware(op, operands)};
  // The integer indefinite is the result of every invalid conversion; to_int64's bits count
  // only without the fault, and a comparison's truth value only without it.
  if (m.software == m.hardware) return std::nullopt;
  return m;
}

namespace {

std::string hex(Extended x) {
  std::ostringstream s;
  s << std::hex << std::setfill('0') << std::setw(4) << x.sign_exponent << ':' << std::setw(16)
    << x.significand;
  return s.str();
}

std::string text(const Outcome& o) {
  std::ostringstream s;
  s << std::hex << std::setfill('0') << std::setw(4) << o.sign_exponent << ':' << std::setw(16)
    << o.bits << " flags " << o.flags << " thrown " << o.thrown;
  return s.str();
}

}  // namespace

std::string describe(Operation op, const Operands& in, const Mismatch& m) {
  std::ostringstream s;
  s << name(op) << '(';
  if (is_widening(op)) {
    s << std::hex << "0x" << in.raw;
  } else {
    s << hex(in.a);
    if (is_binary(op)) s << ", " << hex(in.b);
  }
  s << "): software " << text(m.software) << ", x87 " << text(m.hardware);
  return s.str();
}

// ---- Operands --------------------------------------------------------------------------------

namespace {

constexpr std::uint16_t kBias = 16383;

Extended make(bool negative, std::int32_t exponent, std::uint64_t significand) {
  if (exponent < 0) exponent = 0;
  if (exponent > 0x7FFF) exponent = 0x7FFF;
  const auto se = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent);
  return canonical({se, significand});
}

// 10^k for k from 0 to 4932, and their reciprocals, by the repeated squaring that the reader
// and the writer use.
const std::vector<Extended>& powers_of_ten() {
  static const std::vector<Extended> table = [] {
    std::vector<Extended> t;
    for (std::int32_t k = 0; k <= 4932; ++k) {
      unsigned flags = 0;
      Extended result = ext80::from_int64(1);
      Extended base = ext80::from_int64(10);
      std::int32_t count = k;
      while (count != 0) {
        if (count % 2 == 0) {
          base = ext80::multiply(base, base, flags);
          count /= 2;
        } else {
          result = ext80::multiply(base, result, flags);
          count -= 1;
        }
      }
      t.push_back(result);
      t.push_back(ext80::divide(ext80::from_int64(1), result, flags));
    }
    return t;
  }();
  return table;
}

}  // namespace

std::uint64_t Generator::random() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15U);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
  return z ^ (z >> 31);
}

std::uint64_t Generator::significand_pattern() {
  const std::uint64_t r = random();
  switch (random() % 8) {
    case 0:
      return r;
    case 1:  // few leading bits: exact results, halfway cases
      return r & ~(~std::uint64_t{0} >> (1 + random() % 63));
    case 2:
      return ~std::uint64_t{0};
    case 3:  // the integer bit and a few low bits
      return ext80::kIntegerBit | (r >> (40 + random() % 24));
    case 4:  // a single bit below the integer bit
      return ext80::kIntegerBit | (std::uint64_t{1} << (random() % 63));
    case 5:  // a run of ones then zeros, or zeros then ones
      return (random() & 1) != 0 ? ~std::uint64_t{0} << (random() % 64)
                                 : ext80::kIntegerBit | (~std::uint64_t{0} >> (1 + random() % 63));
    case 6:  // around the rounding point of a single or a double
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
          return make(negative, 0x7FFF, ext80::kIntegerBit);
        case 2:  // quiet NaN, any payload
          return make(negative, 0x7FFF, ext80::kIntegerBit | ext80::kQuietBit | (random() >> 2));
        default: {  // signaling NaN
          std::uint64_t payload = random() >> (2 + random() % 62);
          if (payload == 0) payload = 1;
          return make(negative, 0x7FFF, ext80::kIntegerBit | payload);
        }
      }
    }
    case 1:
      return make(negative, 0, significand_pattern() >> (1 + random() % 63));
    case 2:
    case 3: {
      static constexpr std::int32_t kEdges[] = {1, 2, 3, 64, 65, 0x7FFE, 0x7FFD, 0x7FFC};
      const std::int32_t e = kEdges[random() % 8];
      return make(negative, e + static_cast<std::int32_t>(random() % 3) - 1, significand_pattern());
    }
    case 4:
    case 5:
      return make(negative, kBias + static_cast<std::int32_t>(random() % 141) - 70,
                  significand_pattern());
    case 6: {
      static constexpr std::int32_t kSingleEdges[] = {
          -151,  -150,  -149,  -148,  -127,  -126, -125, 126,  127, 128, -1075,
          -1074, -1073, -1023, -1022, -1021, 1022, 1023, 1024, 62,  63,  64};
      const std::int32_t e =
          kSingleEdges[random() % (sizeof kSingleEdges / sizeof kSingleEdges[0])];
      return make(negative, kBias + e, significand_pattern());
    }
    case 7: {
      const int width = static_cast<int>(random() % 64);
      const std::int64_t v = static_cast<std::int64_t>(random() >> (63 - width) >> 1);
      return ext80::from_int64(negative ? -v : v);
    }
    case 8: {
      unsigned flags = 0;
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
      const int digits = 1 + static_cast<int>(random() % 30);
      for (int d = 0; d < digits; ++d) {
        v = ext80::add(ext80::multiply(v, ten, flags),
                       ext80::from_int64(static_cast<std::int64_t>(random() % 10)), flags);
      }
      const auto& p = powers_of_ten();
      const std::size_t k = (random() & 1) != 0 ? random() % 64 : random() % (p.size() / 2);
      const Extended power = p[2 * k];
      v = (random() & 1) != 0 ? ext80::divide(v, power, flags) : ext80::multiply(v, power, flags);
      return negative ? ext80::negate(v) : v;
    }
    default:
      return make(negative, static_cast<std::int32_t>(random() % 0x7FFF),
                  random() | ext80::kIntegerBit);
  }
}

// A second operand close to the first: the same or a near exponent, a related significand, or
// the same value with either sign.
Extended Generator::near(Extended x) {
  const bool negative = (random() & 1) != 0;
  const std::int32_t e = ext80::exponent_field(x);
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
      return make(negative, shifted, ~x.significand | ext80::kIntegerBit);
    default:
      return value();
  }
}

std::uint64_t Generator::raw(Operation op) {
  const std::uint64_t r = random();
  const int width = static_cast<int>(random() % 64);
  switch (op) {
    case Operation::from_int32:
      return (random() & 1) != 0
                 ? r
                 : (r >> (63 - width % 32) >> 1) * ((random() & 1) != 0 ? 1 : ~std::uint64_t{0});
    case Operation::from_single: {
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

Operands Generator::next(Operation op) {
  Operands o;
  if (is_widening(op)) {
    o.raw = raw(op);
    return o;
  }
  o.a = value();
  o.b = is_binary(op) ? near(o.a) : Extended{};
  if (is_binary(op) && (random() & 1) != 0) std::swap(o.a, o.b);
  return o;
}

const std::vector<Extended>& edge_values() {
  static const std::vector<Extended> values = [] {
    const std::vector<Extended> positive = {
        {0x0000, 0},                    // zero
        {0x0000, 1},                    // smallest subnormal
        {0x0000, 0x7FFFFFFFFFFFFFFFU},  // largest subnormal
        {0x0001, ext80::kIntegerBit},   // smallest normal
        {0x0001, 0x8000000000000001U},
        {kBias - 1, ext80::kIntegerBit},   // 1/2
        {kBias, ext80::kIntegerBit},       // 1
        {kBias, 0x8000000000000001U},      // 1 + ulp
        {kBias, 0xFFFFFFFFFFFFFFFFU},      // 2 - ulp
        {kBias + 1, 0xC000000000000000U},  // 3
        {kBias + 3, 0xA000000000000000U},  // 10
        {kBias - 2, 0xAAAAAAAAAAAAAAABU},  // 1/3
        {0x7FFE, 0xFFFFFFFFFFFFFFFFU},     // largest finite
        {0x7FFE, ext80::kIntegerBit},
        {0x7FFF, ext80::kIntegerBit},   // infinity
        {0x7FFF, 0xC000000000000000U},  // quiet NaN
        {0x7FFF, 0xC000000000000001U},
        {0x7FFF, 0x8000000000000001U},  // signaling NaN
        {0x7FFF, 0xBFFFFFFFFFFFFFFFU},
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
    };
    std::vector<Extended> all;
    for (const Extended x : positive) {
      all.push_back(x);
      all.push_back(ext80::negate(x));
    }
    return all;
  }();
  return values;
}

const std::vector<std::uint64_t>& edge_raw(Operation op) {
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
  static const std::vector<std::uint64_t> none;
  switch (op) {
    case Operation::from_int32:
      return ints;
    case Operation::from_single:
      return singles;
    case Operation::from_double:
      return doubles;
    default:
      return none;
  }
}

}  // namespace exercitii::verify
