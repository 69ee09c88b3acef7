// The two implementations of the extended format, the x87 unit's and the one in software, given
// the same operands and the same operations, taken from the fuzz bytes: every result must have
// the same bits and every fault must be the same fault, in both. The first difference is a
// finding, written with the operation and its operands.
//
// The bytes are read as a list of operations. Each takes its operands from a small file of
// registers, which the results of earlier operations fill, or makes them anew from the bytes:
// the raw bits of an extended value, a single real, a double real or a 32-bit integer widened,
// or a value at a boundary of the format. Raw bits are made canonical first (the integer bit
// set exactly where the exponent is not zero) and a NaN quiet, since arithmetic makes no others.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "numbers/extended_soft.h"
#include "numbers/extended_x87.h"
#include "numbers/faults.h"
#include "numbers/single.h"

namespace {

using exercitii::RealFault;
using exercitii::Single;
using HardExt = exercitii::x87::Ext;
using SoftExt = exercitii::software::Ext;

struct Bits {
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;
  bool operator==(const Bits&) const = default;
};

template <class E>
Bits bits_of(E x) {
  return {x.sign_exponent(), x.significand()};
}

// The same value in both implementations.
struct Pair {
  HardExt hard;
  SoftExt soft;
};

// What one operation gave: a fault, or a value of one of the kinds below.
struct Result {
  enum Kind { none, fault, ext, boolean, integer, single, nothing };
  Kind kind = none;
  int fault_kind = 0;
  Bits value;
  std::int64_t number = 0;
  bool operator==(const Result&) const = default;
};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // `count` bytes, least significant first; zeros past the end.
  std::uint64_t word(int count) {
    std::uint64_t w = 0;
    for (int k = 0; k < count; ++k)
      w |= std::uint64_t{byte()} << (8 * k);
    return w;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

constexpr std::uint64_t kIntegerBit = 0x8000000000000000U;
constexpr std::uint64_t kQuietBit = 0x4000000000000000U;

Bits canonical(Bits b) {
  const unsigned exponent = b.sign_exponent & 0x7FFFU;
  if (exponent == 0) {
    b.significand &= ~kIntegerBit;
  } else {
    b.significand |= kIntegerBit;
  }
  if (exponent == 0x7FFFU && (b.significand << 1) != 0) b.significand |= kQuietBit;
  return b;
}

// Values at the boundaries of the format and of the narrower ones it is rounded to.
constexpr Bits kBoundaries[] = {
    {0x0000, 0},                    // +0
    {0x8000, 0},                    // -0
    {0x3FFF, kIntegerBit},          // 1
    {0xBFFF, kIntegerBit},          // -1
    {0x7FFF, kIntegerBit},          // +infinity
    {0xFFFF, kIntegerBit},          // -infinity
    {0xFFFF, 0xC000000000000000U},  // the NaN of an invalid operation
    {0x7FFF, 0xC000000000000000U},  // the positive quiet NaN
    {0x7FFE, 0xFFFFFFFFFFFFFFFFU},  // the largest finite value
    {0x0001, kIntegerBit},          // the smallest normal value
    {0x0000, 1},                    // the smallest subnormal value
    {0x0000, 0x7FFFFFFFFFFFFFFFU},  // the largest subnormal value
    {0x407E, 0xFFFFFF0000000000U},  // the largest single real
    {0x407E, 0xFFFFFF8000000000U},  // half an ulp above it: rounds to infinity
    {0x407E, 0xFFFFFF7FFFFFFFFFU},  // just below that: rounds to the largest
    {0x3F81, kIntegerBit},          // the smallest normal single real
    {0x3F6A, kIntegerBit},          // the smallest subnormal single real
    {0x43FE, 0xFFFFFFFFFFFFF800U},  // the largest double real
    {0x43FE, 0xFFFFFFFFFFFFFC00U},  // half an ulp above it
    {0x403E, kIntegerBit},          // 2^63
    {0xC03E, kIntegerBit},          // -2^63
    {0x403D, 0xFFFFFFFFFFFFFFFFU},  // 2^63 - 1
    {0x4017, kIntegerBit},          // 2^24
    {0x3FFF, 0xC000000000000000U},  // 1.5
    {0x3FFE, 0xFFFFFFFFFFFFFFFFU},  // the largest value below 1
};

class Machine {
 public:
  explicit Machine(Bytes& in) : in_(in) {}

  // Runs every operation of the bytes; the first difference is a finding.
  void run() {
    while (!in_.empty())
      step();
  }

 private:
  Pair from_bits(Bits b) {
    return {HardExt::from_bits(b.sign_exponent, b.significand),
            SoftExt::from_bits(b.sign_exponent, b.significand)};
  }

  // An operand: a register, or a new value made from the bytes in both implementations.
  Pair operand() {
    const std::uint8_t how = in_.byte();
    Pair p;
    switch (how % 8) {
      case 0:
      case 1:
      case 2:
        return registers_[(how >> 3) % kRegisters];
      case 3: {
        const auto se = static_cast<std::uint16_t>(in_.word(2));
        p = from_bits(canonical({se, in_.word(8)}));
        break;
      }
      case 4: {
        const Single s = Single::from_bits(static_cast<std::uint32_t>(in_.word(4)));
        p = {HardExt(s), SoftExt(s)};
        check_same("widen a single real", bits_of(p.hard), bits_of(p.soft), s.bits());
        break;
      }
      case 5: {
        const auto d = exercitii::bit_cast<double>(in_.word(8));
        p = {HardExt::from_double(d), SoftExt::from_double(d)};
        check_same("widen a double real", bits_of(p.hard), bits_of(p.soft),
                   exercitii::bit_cast<std::uint64_t>(d));
        break;
      }
      case 6: {
        const auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(in_.word(4)));
        p = {HardExt(v), SoftExt(v)};
        check_same("widen an integer", bits_of(p.hard), bits_of(p.soft),
                   static_cast<std::uint32_t>(v));
        break;
      }
      default:
        p = from_bits(kBoundaries[(how >> 3) % std::size(kBoundaries)]);
        break;
    }
    keep(p);
    return p;
  }

  void keep(const Pair& p) {
    registers_[next_] = p;
    next_ = (next_ + 1) % kRegisters;
  }

  void check_same(const char* what, Bits hard, Bits soft, std::uint64_t from) {
    if (hard == soft) return;
    std::fprintf(stderr, "finding: %s %#llx: x87 %04x %016llx, software %04x %016llx\n", what,
                 static_cast<unsigned long long>(from), hard.sign_exponent,
                 static_cast<unsigned long long>(hard.significand), soft.sign_exponent,
                 static_cast<unsigned long long>(soft.significand));
    std::abort();
  }

  static void print(const char* who, const Result& r) {
    std::fprintf(stderr, "  %s: kind %d fault %d value %04x %016llx number %lld\n", who, r.kind,
                 r.fault_kind, r.value.sign_exponent,
                 static_cast<unsigned long long>(r.value.significand),
                 static_cast<long long>(r.number));
  }

  // Runs `op` on the operands of each implementation; the results must be equal.
  template <class Op>
  void compare(const char* name, const Pair& x, const Pair& y, Op op) {
    const Result hard = outcome([&] { return op(x.hard, y.hard); });
    const Result soft = outcome([&] { return op(x.soft, y.soft); });
    if (hard.kind == Result::ext && soft == hard) {
      keep(from_bits(hard.value));
    }
    if (soft == hard) return;
    const Bits a = bits_of(x.hard);
    const Bits b = bits_of(y.hard);
    std::fprintf(stderr, "finding: %s of %04x %016llx and %04x %016llx differs\n", name,
                 a.sign_exponent, static_cast<unsigned long long>(a.significand), b.sign_exponent,
                 static_cast<unsigned long long>(b.significand));
    print("x87", hard);
    print("software", soft);
    std::abort();
  }

  template <class F>
  static Result outcome(F f) {
    Result r;
    try {
      r = f();
    } catch (const RealFault& fault) {
      r = Result{};
      r.kind = Result::fault;
      r.fault_kind = static_cast<int>(fault.kind());
    }
    return r;
  }

  template <class E>
  static Result ext(E v) {
    Result r;
    r.kind = Result::ext;
    r.value = bits_of(v);
    return r;
  }
  static Result boolean(bool b) {
    Result r;
    r.kind = Result::boolean;
    r.number = b ? 1 : 0;
    return r;
  }
  static Result integer(std::int64_t v, Result::Kind kind = Result::integer) {
    Result r;
    r.kind = kind;
    r.number = v;
    return r;
  }
  template <class E>
  static Result optional(const std::optional<E>& v) {
    if (!v) {
      Result r;
      r.kind = Result::nothing;
      return r;
    }
    return ext(*v);
  }

  void step() {
    const std::uint8_t op = in_.byte();
    const Pair x = operand();
    switch (op % 18) {
      case 0:
        compare("x + y", x, operand(), [](auto a, auto b) { return ext(a + b); });
        break;
      case 1:
        compare("x - y", x, operand(), [](auto a, auto b) { return ext(a - b); });
        break;
      case 2:
        compare("x * y", x, operand(), [](auto a, auto b) { return ext(a * b); });
        break;
      case 3:
        compare("x / y", x, operand(), [](auto a, auto b) { return ext(a / b); });
        break;
      case 4:
        compare("x == y", x, operand(), [](auto a, auto b) { return boolean(a == b); });
        break;
      case 5:
        compare("x < y", x, operand(), [](auto a, auto b) { return boolean(a < b); });
        break;
      case 6:
        compare("x <= y", x, operand(), [](auto a, auto b) { return boolean(a <= b); });
        break;
      case 7:
      case 8: {
        // The sum and product that give nothing beyond the range serve the reading of finite
        // digits only; an infinite or NaN operand is outside what they promise.
        const Pair y = operand();
        if (!x.hard.is_finite() || !y.hard.is_finite()) break;
        if (op % 18 == 7) {
          compare("finite x + y", x, y, [](auto a, auto b) { return optional(finite_sum(a, b)); });
        } else {
          compare("finite x * y", x, y,
                  [](auto a, auto b) { return optional(finite_product(a, b)); });
        }
        break;
      }
      case 9:
        compare("-x", x, x, [](auto a, auto) { return ext(-a); });
        break;
      case 10:
        compare("abs x", x, x, [](auto a, auto) { return ext(abs(a)); });
        break;
      case 11:
        compare("sqrt x", x, x, [](auto a, auto) { return ext(sqrt(a)); });
        break;
      case 12:
        compare("x rounded to double", x, x, [](auto a, auto) { return ext(round_to_double(a)); });
        break;
      case 13:
        // The store, and the stored single real widened back, as the next operation reads it.
        compare("store x", x, x,
                [](auto a, auto) { return integer(store(a).bits(), Result::single); });
        compare("x stored and widened", x, x, [](auto a, auto) {
          using E = decltype(a);
          return ext(E(store(a)));
        });
        break;
      case 14:
        compare("x to 64 bits", x, x, [](auto a, auto) { return integer(truncate64(a)); });
        break;
      case 15:
        compare("x to 32 bits", x, x, [](auto a, auto) { return integer(to_int32(a).value()); });
        break;
      case 16:
        compare("x to 16 bits", x, x, [](auto a, auto) { return integer(to_int16(a).value()); });
        break;
      default:
        // The tests of a value, and its binary exponent where it has one.
        compare("the class of x", x, x, [](auto a, auto) {
          return integer(int{a.is_nan()} | int{a.is_finite()} << 1 | int{a.is_zero()} << 2 |
                         int{a.sign_bit()} << 3);
        });
        if (x.hard.is_finite() && !x.hard.is_zero()) {
          compare("the binary exponent of x", x, x,
                  [](auto a, auto) { return integer(binary_exponent(a)); });
        }
        break;
    }
  }

  static constexpr std::size_t kRegisters = 8;
  Bytes& in_;
  Pair registers_[kRegisters] = {};
  std::size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  Machine(in).run();
  return 0;
}
