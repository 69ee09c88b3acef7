// The two implementations of the extended format, the x87 unit's and the one in software, given
// the same operands and the same operations, taken from the fuzz bytes: every result must have
// the same bits and every fault must be the same fault, in both. The first difference is a
// finding, written with the operation and its operands.
//
// The bytes are read as a list of operations. Each takes its operands from a small file of
// registers, which the results of earlier operations fill, so that chains of operations reach
// the values arithmetic makes; or it makes them anew from the bytes: the raw bits of an
// extended value (made canonical, as no operation makes other encodings), one of the edge
// values of the format, or the random operands of the runner's generator from a seed. The
// operations of the shared differential runner (verify/) compare the bare operation with its fault
// flags and the fault that `Ext` throws; the rest of what `Ext` offers the program (negation,
// absolute value, the store, the rounding through a double, the conversions to 32 and 16 bits, the
// sums and products of the reader, the tests of a value) is compared here at the level of `Ext`.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "numbers/ext_software.h"
#include "numbers/ext_x87.h"
#include "numbers/faults.h"
#include "numbers/single.h"
#include "verify/extended_diff.h"

namespace {

using exercitii::RealFault;
using exercitii::ext80::Extended;
using HardExt = exercitii::x87::Ext;
using SoftExt = exercitii::software::Ext;
namespace verify = exercitii::verify;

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

// What an operation of `Ext` gave: the fault it threw, or its value (extended bits, or a
// narrower value, an integer or a truth value in `bits`), or nothing.
struct Result {
  int thrown = 0;  // 0, or 1 + the RealFaultKind
  bool has_value = true;
  std::uint16_t sign_exponent = 0;
  std::uint64_t bits = 0;
  bool operator==(const Result&) const = default;
};

template <class E>
Result ext(E v) {
  return {0, true, v.sign_exponent(), v.significand()};
}
Result number(std::uint64_t v) {
  return {0, true, 0, v};
}
template <class E>
Result optional(const std::optional<E>& v) {
  return v ? ext(*v) : Result{0, false, 0, 0};
}

template <class F>
Result outcome(F f) {
  try {
    return f();
  } catch (const RealFault& fault) {
    return {1 + static_cast<int>(fault.kind()), false, 0, 0};
  }
}

[[noreturn]] void finding(const std::string& what) {
  std::fprintf(stderr, "finding: %s\n", what.c_str());
  std::abort();
}

std::string hex(Extended x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.sign_exponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

std::string describe(const Result& r) {
  char text[64];
  std::snprintf(text, sizeof text, "thrown %d value %d %04x:%016llx", r.thrown, r.has_value,
                r.sign_exponent, static_cast<unsigned long long>(r.bits));
  return text;
}

// The operations of `Ext` beyond the shared runner's, numbered after its own.
enum class Extra {
  negate,
  absolute,
  store,
  store_and_widen,
  through_double,
  to_int32,
  to_int16,
  finite_sum,
  finite_product,
  tests,
  binary_exponent,
};
constexpr std::size_t kExtraCount = 11;

class Machine {
 public:
  explicit Machine(Bytes& in) : in_(in) {}

  // Runs every operation of the bytes; the first difference is a finding.
  void run() {
    while (!in_.empty())
      step();
  }

 private:
  // An operand: a register, or a new value made from the bytes.
  Extended operand() {
    const std::uint8_t how = in_.byte();
    switch (how % 4) {
      case 0:
      case 1:
        return registers_[(how >> 2) % kRegisters];
      case 2: {
        const auto sign_exponent = static_cast<std::uint16_t>(in_.word(2));
        return keep(verify::canonical({sign_exponent, in_.word(8)}));
      }
      default: {
        const auto& edges = verify::edge_values();
        return keep(edges[(how >> 2) % edges.size()]);
      }
    }
  }

  Extended keep(Extended x) {
    registers_[next_] = x;
    next_ = (next_ + 1) % kRegisters;
    return x;
  }

  void step() {
    const std::size_t count = verify::operations().size();
    const std::size_t op = in_.byte() % (count + kExtraCount);
    if (op < count) {
      shared(verify::operations()[op]);
    } else {
      extra(static_cast<Extra>(op - count));
    }
  }

  // An operation of the shared runner; an extended result goes to a register.
  void shared(const verify::Operation& op) {
    verify::Operands operands;
    const std::uint8_t how = in_.byte();
    if (how % 2 == 0) {
      // Operands drawn by the runner's generator, from a seed in the bytes: random bits within
      // the classes it knows, where a mutated byte seldom lands.
      operands = verify::Generator(in_.word(8)).next(op);
      keep(operands.a);
      keep(operands.b);
    } else if (verify::is_widening(op)) {
      operands.raw = in_.word(8);
    } else {
      operands.a = operand();
      if (verify::is_binary(op)) operands.b = operand();
    }
    if (const auto mismatch = verify::compare(op, operands)) {
      finding(verify::describe(op, operands, *mismatch));
    }
    if (op.gives_extended) {
      const verify::Outcome o = verify::run_software(op, operands);
      keep({o.sign_exponent, o.bits});
    }
  }

  // Runs `f` on the operands in each implementation of `Ext`; the results must be equal, and an
  // extended result goes to a register.
  template <class F>
  void compare(const char* name, Extended a, Extended b, F f) {
    const Result hard = outcome([&] {
      return f(HardExt::from_bits(a.sign_exponent, a.significand),
               HardExt::from_bits(b.sign_exponent, b.significand));
    });
    const Result soft = outcome([&] {
      return f(SoftExt::from_bits(a.sign_exponent, a.significand),
               SoftExt::from_bits(b.sign_exponent, b.significand));
    });
    if (hard != soft) {
      finding(std::string(name) + " of " + hex(a) + " and " + hex(b) + ": x87 " + describe(hard) +
              ", software " + describe(soft));
    }
  }

  void extra(Extra op) {
    const Extended a = operand();
    // `Ext` is given only the values on which both implementations throw the same faults.
    if (!verify::ext_faults_agree(a)) return;
    switch (op) {
      case Extra::negate:
        compare("-x", a, a, [](auto x, auto) { return ext(-x); });
        break;
      case Extra::absolute:
        compare("abs x", a, a, [](auto x, auto) { return ext(abs(x)); });
        break;
      case Extra::store:
        compare("store x", a, a, [](auto x, auto) { return number(store(x).bits()); });
        break;
      case Extra::store_and_widen:
        // The stored single real widened back, as the next operation of a routine reads it.
        compare("x stored and widened", a, a, [](auto x, auto) {
          using E = decltype(x);
          return ext(E(store(x)));
        });
        break;
      case Extra::through_double:
        compare("x rounded to double", a, a, [](auto x, auto) { return ext(round_to_double(x)); });
        break;
      case Extra::to_int32:
        compare("x to 32 bits", a, a, [](auto x, auto) {
          return number(static_cast<std::uint32_t>(to_int32(x).value()));
        });
        break;
      case Extra::to_int16:
        compare("x to 16 bits", a, a, [](auto x, auto) {
          return number(static_cast<std::uint16_t>(to_int16(x).value()));
        });
        break;
      case Extra::finite_sum:
      case Extra::finite_product: {
        // The sum and product that give nothing beyond the range serve the reading of digits:
        // their operands are finite.
        const Extended b = operand();
        if (exercitii::ext80::exponent_field(a) == 0x7FFF ||
            exercitii::ext80::exponent_field(b) == 0x7FFF || !verify::ext_faults_agree(b)) {
          break;
        }
        if (op == Extra::finite_sum) {
          compare("finite x + y", a, b, [](auto x, auto y) { return optional(finite_sum(x, y)); });
        } else {
          compare("finite x * y", a, b,
                  [](auto x, auto y) { return optional(finite_product(x, y)); });
        }
        break;
      }
      case Extra::tests:
        compare("the tests of x", a, a, [](auto x, auto) {
          return number(unsigned{x.is_nan()} | unsigned{x.is_finite()} << 1 |
                        unsigned{x.is_zero()} << 2 | unsigned{x.sign_bit()} << 3);
        });
        break;
      case Extra::binary_exponent:
        if (exercitii::ext80::exponent_field(a) == 0x7FFF || exercitii::ext80::is_zero(a)) break;
        compare("the binary exponent of x", a, a, [](auto x, auto) {
          return number(static_cast<std::uint32_t>(binary_exponent(x)));
        });
        break;
    }
  }

  static constexpr std::size_t kRegisters = 8;
  Bytes& in_;
  Extended registers_[kRegisters] = {};
  std::size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  Machine(in).run();
  return 0;
}
