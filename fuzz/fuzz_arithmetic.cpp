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
// operations of the shared differential runner (verify/), its one table, compare every one of
// them: the bare operations of the format by their result bits and fault flags and the fault
// that `Ext` throws, what `Ext` adds to them (negation, absolute value, the store, the
// rounding through a double, the conversions to 32 and 16 bits, the sums and products of the
// reader, the tests of a value) by their results and faults, and every shortcut of the
// vocabulary (the sums, products and comparisons of singles, of a single with a whole number,
// the division by an int and by an exact power of ten, the units of a binade) against the long
// way. The singles and whole numbers of a shortcut are raw bits of the fuzz bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "verify/extended_diff.h"

namespace {

using exercitii::ext80::Extended;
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

[[noreturn]] void finding(const std::string& what) {
  std::fprintf(stderr, "finding: %s\n", what.c_str());
  std::abort();
}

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

  // An operation of the table; an extended result goes to a register.
  void step() {
    const auto ops = verify::operations();
    const verify::Operation& op = ops[in_.byte() % ops.size()];
    verify::Operands operands;
    const std::uint8_t how = in_.byte();
    if (how % 2 == 0) {
      // Operands drawn by the runner's generator, from a seed in the bytes: random bits within
      // the classes it knows, where a mutated byte seldom lands.
      operands = verify::Generator(in_.word(8)).next(op);
      keep(operands.a);
      keep(operands.b);
    } else {
      const int extended = verify::extended_operands(op.takes);
      if (extended >= 1) operands.a = operand();
      if (extended == 2) operands.b = operand();
      if (verify::takes_raw(op.takes)) operands.raw = in_.word(8);
    }
    // `Ext` is given only the values on which both implementations throw the same faults.
    if (!verify::compared_on(op, operands)) return;
    if (const auto mismatch = verify::compare(op, operands)) {
      finding(verify::describe(op, operands, *mismatch));
    }
    if (op.gives_extended) {
      const verify::Result r = verify::run_software(op, operands);
      if (r.thrown == 0 && !r.empty) keep({r.sign_exponent, r.bits});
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
