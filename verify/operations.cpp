#include "verify/operations.h"

#include <iterator>

#include "numbers/ext_software.h"
#include "numbers/ext_x87.h"
#include "numbers/faults.h"

namespace exercitii::verify {

namespace {

using x87::Hardware;

Extended from_hardware(Hardware v) {
  const x87::Ext e(v);
  return {e.sign_exponent(), e.significand()};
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

using Software = void (*)(const Operands&, Outcome&);
using HardwareRun = void (*)(Hardware, Hardware, std::uint64_t, Outcome&);

// A row of the table. `ext` is the operation of `Ext`, written once for both implementations as
// a function of two values of either.
template <class F>
constexpr Operation row(const char* name, Takes takes, Software software, HardwareRun hardware, F) {
  return {name,
          takes,
          true,
          software,
          hardware,
          [](Extended a, Extended b) {
            return thrown_by([&] { F{}(software::Ext(a), software::Ext(b)); });
          },
          [](Extended a, Extended b) {
            return thrown_by([&] {
              F{}(x87::Ext::from_bits(a.sign_exponent, a.significand),
                  x87::Ext::from_bits(b.sign_exponent, b.significand));
            });
          }};
}

// A row whose result is a narrower value, an integer or a truth value.
template <class F>
constexpr Operation row_to_bits(const char* name, Takes takes, Software software,
                                HardwareRun hardware, F ext) {
  Operation op = row(name, takes, software, hardware, ext);
  op.gives_extended = false;
  return op;
}

// A widening, which `Ext` performs only on values the program makes and throws nothing for.
constexpr Operation widening(const char* name, Takes takes, Software software,
                             HardwareRun hardware) {
  return {name, takes, true, software, hardware, nullptr, nullptr};
}

// The working format's comparisons are ordered ones: a NaN is the invalid operation.
template <class Compare>
void compare_on_unit(Hardware a, Hardware b, Outcome& o, Compare compare) {
  if (__builtin_isunordered(a, b)) {
    o.flags |= ext80::kInvalid;
  } else {
    o.bits = compare(a, b) ? 1 : 0;
  }
}

constexpr Operation kOperations[] = {
    row(
        "add", Takes::two,
        [](const Operands& in, Outcome& o) { set_extended(o, ext80::add(in.a, in.b, o.flags)); },
        [](Hardware a, Hardware b, std::uint64_t, Outcome& o) {
          set_extended(o, from_hardware(a + b));
        },
        [](auto a, auto b) { (void)(a + b); }),
    row(
        "subtract", Takes::two,
        [](const Operands& in, Outcome& o) {
          set_extended(o, ext80::subtract(in.a, in.b, o.flags));
        },
        [](Hardware a, Hardware b, std::uint64_t, Outcome& o) {
          set_extended(o, from_hardware(a - b));
        },
        [](auto a, auto b) { (void)(a - b); }),
    row(
        "multiply", Takes::two,
        [](const Operands& in, Outcome& o) {
          set_extended(o, ext80::multiply(in.a, in.b, o.flags));
        },
        [](Hardware a, Hardware b, std::uint64_t, Outcome& o) {
          set_extended(o, from_hardware(a * b));
        },
        [](auto a, auto b) { (void)(a * b); }),
    row(
        "divide", Takes::two,
        [](const Operands& in, Outcome& o) { set_extended(o, ext80::divide(in.a, in.b, o.flags)); },
        [](Hardware a, Hardware b, std::uint64_t, Outcome& o) {
          set_extended(o, from_hardware(a / b));
        },
        [](auto a, auto b) { (void)(a / b); }),
    row(
        "square_root", Takes::one,
        [](const Operands& in, Outcome& o) { set_extended(o, ext80::square_root(in.a, o.flags)); },
        [](Hardware a, Hardware, std::uint64_t, Outcome& o) {
          asm("fsqrt" : "+t"(a));
          set_extended(o, from_hardware(a));
        },
        [](auto a, auto) { (void)sqrt(a); }),
    row_to_bits(
        "to_single", Takes::one,
        [](const Operands& in, Outcome& o) { o.bits = ext80::to_single_bits(in.a, o.flags); },
        [](Hardware a, Hardware, std::uint64_t, Outcome& o) {
          volatile float r = static_cast<float>(a);
          o.bits = exercitii::bit_cast<std::uint32_t>(static_cast<float>(r));
        },
        [](auto a, auto) { (void)store(a); }),
    row_to_bits(
        "to_double", Takes::one,
        [](const Operands& in, Outcome& o) { o.bits = ext80::to_double_bits(in.a, o.flags); },
        [](Hardware a, Hardware, std::uint64_t, Outcome& o) {
          volatile double r = static_cast<double>(a);
          o.bits = exercitii::bit_cast<std::uint64_t>(static_cast<double>(r));
        },
        [](auto a, auto) { (void)round_to_double(a); }),
    row_to_bits(
        "to_int64", Takes::one,
        [](const Operands& in, Outcome& o) {
          o.bits = static_cast<std::uint64_t>(ext80::to_int64_truncated(in.a, o.flags));
        },
        [](Hardware a, Hardware, std::uint64_t, Outcome& o) {
          std::int64_t r = 0;
          asm volatile("fisttpll %0" : "=m"(r) : "t"(a) : "st");
          o.bits = static_cast<std::uint64_t>(r);
        },
        [](auto a, auto) { (void)truncate64(a); }),
    row_to_bits(
        "equal", Takes::two,
        [](const Operands& in, Outcome& o) { o.bits = ext80::equal(in.a, in.b, o.flags) ? 1 : 0; },
        [](Hardware a, Hardware b, std::uint64_t, Outcome& o) {
          compare_on_unit(a, b, o, [](Hardware x, Hardware y) { return x == y; });
        },
        [](auto a, auto b) { (void)(a == b); }),
    row_to_bits(
        "less", Takes::two,
        [](const Operands& in, Outcome& o) { o.bits = ext80::less(in.a, in.b, o.flags) ? 1 : 0; },
        [](Hardware a, Hardware b, std::uint64_t, Outcome& o) {
          compare_on_unit(a, b, o, [](Hardware x, Hardware y) { return x < y; });
        },
        [](auto a, auto b) { (void)(a < b); }),
    row_to_bits(
        "less_equal", Takes::two,
        [](const Operands& in, Outcome& o) {
          o.bits = ext80::less_equal(in.a, in.b, o.flags) ? 1 : 0;
        },
        [](Hardware a, Hardware b, std::uint64_t, Outcome& o) {
          compare_on_unit(a, b, o, [](Hardware x, Hardware y) { return x <= y; });
        },
        [](auto a, auto b) { (void)(a <= b); }),
    widening(
        "from_int32", Takes::int32_bits,
        [](const Operands& in, Outcome& o) {
          set_extended(
              o, ext80::from_int64(static_cast<std::int32_t>(static_cast<std::uint32_t>(in.raw))));
        },
        [](Hardware, Hardware, std::uint64_t raw, Outcome& o) {
          volatile std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
          set_extended(o, from_hardware(static_cast<Hardware>(v)));
        }),
    widening(
        "from_single", Takes::single_bits,
        [](const Operands& in, Outcome& o) {
          set_extended(o, ext80::from_single_bits(static_cast<std::uint32_t>(in.raw), o.flags));
        },
        [](Hardware, Hardware, std::uint64_t raw, Outcome& o) {
          volatile float v = exercitii::bit_cast<float>(static_cast<std::uint32_t>(raw));
          set_extended(o, from_hardware(static_cast<Hardware>(v)));
        }),
    widening(
        "from_double", Takes::double_bits,
        [](const Operands& in, Outcome& o) {
          set_extended(o, ext80::from_double_bits(in.raw, o.flags));
        },
        [](Hardware, Hardware, std::uint64_t raw, Outcome& o) {
          volatile double v = exercitii::bit_cast<double>(raw);
          set_extended(o, from_hardware(static_cast<Hardware>(v)));
        }),
};

}  // namespace

std::span<const Operation> operations() {
  return kOperations;
}

}  // namespace exercitii::verify
