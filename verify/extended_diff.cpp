#include "verify/extended_diff.h"

#include <cstdint>

#include "numbers/ext_x87.h"

namespace exercitii::verify {

namespace {

using x87::Hardware;

Hardware to_hardware(Extended x) {
  return x87::Ext::from_bits(x.sign_exponent, x.significand).hardware();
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

}  // namespace

Result run_hardware(const Operation& op, const Operands& in) {
  Result o;
  if (op.hardware != nullptr) {
    // The operands are read from volatile copies after the status is cleared, and the
    // operation, a call the compiler cannot move, lies between the clearing and the reading of
    // the status.
    volatile Hardware a = to_hardware(in.a);
    volatile Hardware b = to_hardware(in.b);
    clear_status();
    op.hardware(a, b, in.raw, o);
    o.flags |= status_flags();
  }
  if (ext_compared(op, in)) op.hardware_ext(in, o);
  clear_status();
  return o;
}

std::optional<Mismatch> compare(const Operation& op, const Operands& operands) {
  if (!compared_on(op, operands)) return std::nullopt;
  Mismatch m{run_software(op, operands), run_hardware(op, operands)};
  // Every field counts, the bits too when the operation raised a fault: an invalid conversion
  // must give the integer indefinite and an invalid comparison false, as the unit does.
  if (m.software == m.hardware) return std::nullopt;
  return m;
}

}  // namespace exercitii::verify
