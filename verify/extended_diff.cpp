#include "verify/extended_diff.h"

#include <cstdint>
#include <iomanip>
#include <sstream>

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

bool ext_compared(const Operation& op, const Operands& in) {
  if (is_widening(op)) return false;
  return ext_faults_agree(in.a) && (!is_binary(op) || ext_faults_agree(in.b));
}

}  // namespace

Outcome run_software(const Operation& op, const Operands& in) {
  Outcome o;
  op.software(in, o);
  if (ext_compared(op, in)) o.thrown = op.software_thrown(in.a, in.b);
  return o;
}

Outcome run_hardware(const Operation& op, const Operands& in) {
  Outcome o;
  // The operands are read from volatile copies after the status is cleared, and the operation,
  // a call the compiler cannot move, lies between the clearing and the reading of the status.
  volatile Hardware a = to_hardware(in.a);
  volatile Hardware b = to_hardware(in.b);
  clear_status();
  op.hardware(a, b, in.raw, o);
  o.flags |= status_flags();
  if (ext_compared(op, in)) o.thrown = op.hardware_thrown(in.a, in.b);
  clear_status();
  return o;
}

std::optional<Mismatch> compare(const Operation& op, const Operands& operands) {
  Mismatch m{run_software(op, operands), run_hardware(op, operands)};
  // Every field counts, the bits too when the operation raised a fault: an invalid conversion
  // must give the integer indefinite and an invalid comparison false, as the unit does.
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

std::string describe(const Operation& op, const Operands& in, const Mismatch& m) {
  std::ostringstream s;
  s << op.name << '(';
  if (is_widening(op)) {
    s << std::hex << "0x" << in.raw;
  } else {
    s << hex(in.a);
    if (is_binary(op)) s << ", " << hex(in.b);
  }
  s << "): software " << text(m.software) << ", x87 " << text(m.hardware);
  return s.str();
}

}  // namespace exercitii::verify
