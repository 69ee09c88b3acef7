/*
 * A table holds one row per compared operation, and each row carries plain function pointers that
 * run it on the software format and, in builds with the x87 unit, on that unit too. The helper
 * templates build the rows at compile time, turning one generic lambda into a runner for each
 * `Ext` type. A driver takes a row from `operations`, asks `compared_on` whether the operands
 * count, and gets the software side from `run_software`. That function fills one `Result` in two
 * steps, the bare operation first and then the `Ext` runner. `describe` turns a pair of differing
 * results into a line of text.
 */
#include "verify/operations.h"

#include <iomanip>
#include <optional>
#include <sstream>

#include "numbers/ext_software.h"
#include "numbers/faults.h"

namespace exercitii::verify {

namespace {

void set_extended(Result& o, Extended x) {
  o.sign_exponent = x.sign_exponent;
  o.bits = x.significand;
}

// Runs `f` and turns its outcome into the code kept in `Result::thrown`. Adding 1 to the kind
// keeps a fault whose kind has the value 0 apart from no fault at all. Only `RealFault` is caught,
// so another exception passes through to the caller.
template <class F>
int thrown_by(F&& f) {
  try {
    f();
  } catch (const RealFault& fault) {
    return 1 + static_cast<int>(fault.kind());
  }
  return 0;
}

template <class E>
E from_bits(Extended x) {
  return E::from_bits(x.sign_exponent, x.significand);
}

// The fault that the operation `F` of an `Ext` of type `E` throws on the operands.
template <class E, class F>
void ext_fault(Extended a, Extended b, Result& out) {
  // `F` is the type of a lambda without captures, so `F{}` can make it afresh here and the row
  // needs to store no object. The operands are built inside the guarded call, and only `thrown` is
  // written, which leaves the bits and flags of the bare operation in `out` intact.
  out.thrown = thrown_by([&] { F{}(from_bits<E>(a), from_bits<E>(b)); });
}

// What an operation of `Ext` alone gives: an extended value, or a narrower value, an integer or
// a truth value in `bits`, or nothing.
struct Value {
  std::uint16_t sign_exponent = 0;
  std::uint64_t bits = 0;
  bool empty = false;
};

template <class E>
Value extended(E v) {
  return {v.sign_exponent(), v.significand(), false};
}
// The exponent part is zero, so two such results differ only by `bits`. Rows with signed results
// first cast to the unsigned type of the same width: -1 from `to_int16` arrives as 0xFFFF, with
// the upper bits clear.
Value number(std::uint64_t v) {
  return {0, v, false};
}
template <class E>
Value maybe(const std::optional<E>& v) {
  // An absent value has zeros in both other fields, so two absent results compare equal.
  return v ? extended(*v) : Value{0, 0, true};
}

// The result of the operation `F` of an `Ext` of type `E`, or the fault it throws.
template <class E, class F>
void ext_value(Extended a, Extended b, Result& out) {
  // The fields are copied only after `F` has returned. When it throws, they keep what the caller
  // put there, which is zeros for a fresh `Result`, and `thrown` alone tells what happened.
  try {
    const Value v = F{}(from_bits<E>(a), from_bits<E>(b));
    out.sign_exponent = v.sign_exponent;
    out.bits = v.bits;
    out.empty = v.empty;
  } catch (const RealFault& fault) {
    out.thrown = 1 + static_cast<int>(fault.kind());
  }
}

using Software = void (*)(const Operands&, Result&);

// The unit's runner of a row where the build has the unit, and nothing elsewhere, so that the
// table builds on every processor.
#ifdef EXERCITII_HAS_X87_EXTENDED
using x87::Hardware;
using HardwareRun = void (*)(Hardware, Hardware, std::uint64_t, Result&);
#define X87_RUN(...) __VA_ARGS__
#else
using HardwareRun = std::nullptr_t;
// The argument is dropped before it is compiled, so the unit's types and assembly inside it need
// not exist in this build. `nullptr` then matches `HardwareRun`, and the helpers keep one
// signature in both builds.
#define X87_RUN(...) nullptr
#endif

// A bare operation. `F` is the operation of `Ext`, written once for both implementations as a
// function of two values of either.
template <class F>
constexpr Operation bare(const char* name, Takes takes, Software software,
                         [[maybe_unused]] HardwareRun hardware, F) {
  // The last parameter has no name because only its type matters: it picks the instances of
  // `ext_fault`. `level` and `gives_extended` keep their defaults, a bare operation with an
  // extended result.
  Operation op{.name = name,
               .takes = takes,
               .software = software,
               .software_ext = &ext_fault<software::Ext, F>};
#ifdef EXERCITII_HAS_X87_EXTENDED
  op.hardware = hardware;
  op.hardware_ext = &ext_fault<x87::Ext, F>;
#endif
  return op;
}

// A bare operation whose result is a narrower value, an integer or a truth value.
template <class F>
constexpr Operation bare_to_bits(const char* name, Takes takes, Software software,
                                 HardwareRun hardware, F ext) {
  Operation op = bare(name, takes, software, hardware, ext);
  op.gives_extended = false;
  return op;
}

// A widening, which `Ext` performs only on values the program makes and throws nothing for.
constexpr Operation widening(const char* name, Takes takes, Software software,
                             [[maybe_unused]] HardwareRun hardware) {
  // `software_ext` stays null here. `ext_compared` must therefore refuse widenings before anything
  // calls through it.
  Operation op{.name = name, .takes = takes, .software = software};
#ifdef EXERCITII_HAS_X87_EXTENDED
  op.hardware = hardware;
#endif
  return op;
}

// An operation that only `Ext` has: `F` gives its `Value` for two values of either `Ext`.
template <class F>
constexpr Operation of_ext(const char* name, Takes takes, bool gives_extended, F,
                           bool (*defined_on)(Extended, Extended) = nullptr) {
  // `software` stays null, which is how `run_software` knows to skip the bare step. The designated
  // initializers have to follow the order of the members in `Operation`.
  Operation op{.name = name,
               .takes = takes,
               .level = Level::ext,
               .gives_extended = gives_extended,
               .defined_on = defined_on,
               .software_ext = &ext_value<software::Ext, F>};
#ifdef EXERCITII_HAS_X87_EXTENDED
  op.hardware_ext = &ext_value<x87::Ext, F>;
#endif
  return op;
}

#ifdef EXERCITII_HAS_X87_EXTENDED
Extended from_hardware(Hardware v) {
  const x87::Ext e(v);
  return {e.sign_exponent(), e.significand()};
}

// The working format's comparisons are ordered ones: a NaN is the invalid operation.
template <class Compare>
void compare_on_unit(Hardware a, Hardware b, Result& o, Compare compare) {
  // The test comes first because `==` in C++ raises nothing for a quiet NaN, while the format
  // counts it as invalid. The flag is set by hand, and `bits` stays 0 for an unordered pair.
  if (__builtin_isunordered(a, b)) {
    o.flags |= ext80::kInvalid;
  } else {
    o.bits = compare(a, b) ? 1 : 0;
  }
}
#endif

// The sum and the product that give nothing beyond the range serve the reading of digits: their
// operands are finite.
constexpr bool both_finite(Extended a, Extended b) {
  // The largest exponent field belongs to infinities and NaNs, so one comparison per operand
  // excludes both.
  return ext80::exponent_field(a) != ext80::kMaxExponent &&
         ext80::exponent_field(b) != ext80::kMaxExponent;
}
// The binary exponent is asked of finite numbers other than zero.
constexpr bool finite_and_not_zero(Extended a, Extended) {
  return ext80::exponent_field(a) != ext80::kMaxExponent && !ext80::is_zero(a);
}

// The place of a row is its number, and `random_seed` mixes that number into the seed. Inserting
// or moving a row changes the random operands of the rows that shift; adding one at the end leaves
// the others as they were.
constexpr Operation kOperations[] = {
    bare(
        "add", Takes::two,
        [](const Operands& in, Result& o) { set_extended(o, ext80::add(in.a, in.b, o.flags)); },
        X87_RUN([](Hardware a, Hardware b, std::uint64_t, Result& o) {
          set_extended(o, from_hardware(a + b));
        }),
        [](auto a, auto b) { (void)(a + b); }),
    bare(
        "subtract", Takes::two,
        [](const Operands& in, Result& o) {
          set_extended(o, ext80::subtract(in.a, in.b, o.flags));
        },
        X87_RUN([](Hardware a, Hardware b, std::uint64_t, Result& o) {
          set_extended(o, from_hardware(a - b));
        }),
        [](auto a, auto b) { (void)(a - b); }),
    bare(
        "multiply", Takes::two,
        [](const Operands& in, Result& o) {
          set_extended(o, ext80::multiply(in.a, in.b, o.flags));
        },
        X87_RUN([](Hardware a, Hardware b, std::uint64_t, Result& o) {
          set_extended(o, from_hardware(a * b));
        }),
        [](auto a, auto b) { (void)(a * b); }),
    bare(
        "divide", Takes::two,
        [](const Operands& in, Result& o) { set_extended(o, ext80::divide(in.a, in.b, o.flags)); },
        X87_RUN([](Hardware a, Hardware b, std::uint64_t, Result& o) {
          set_extended(o, from_hardware(a / b));
        }),
        [](auto a, auto b) { (void)(a / b); }),
    bare(
        "square_root", Takes::one,
        [](const Operands& in, Result& o) { set_extended(o, ext80::square_root(in.a, o.flags)); },
        X87_RUN([](Hardware a, Hardware, std::uint64_t, Result& o) {
          // `fsqrt` replaces the top of the register stack by its root, so `a` is both input and
          // output of the one operand.
          asm("fsqrt" : "+t"(a));
          set_extended(o, from_hardware(a));
        }),
        [](auto a, auto) { (void)sqrt(a); }),
    bare_to_bits(
        "to_single", Takes::one,
        [](const Operands& in, Result& o) { o.bits = ext80::to_single_bits(in.a, o.flags); },
        X87_RUN([](Hardware a, Hardware, std::uint64_t, Result& o) {
          // The volatile variable forces a real store of 32 bits. Without it the compiler could
          // keep or drop the value, and the rounding to single and its status flags might not
          // happen here.
          volatile float r = static_cast<float>(a);
          o.bits = exercitii::bit_cast<std::uint32_t>(static_cast<float>(r));
        }),
        [](auto a, auto) { (void)store(a); }),
    bare_to_bits(
        "to_double", Takes::one,
        [](const Operands& in, Result& o) { o.bits = ext80::to_double_bits(in.a, o.flags); },
        X87_RUN([](Hardware a, Hardware, std::uint64_t, Result& o) {
          volatile double r = static_cast<double>(a);
          o.bits = exercitii::bit_cast<std::uint64_t>(static_cast<double>(r));
        }),
        [](auto a, auto) { (void)round_to_double(a); }),
    bare_to_bits(
        "to_int64", Takes::one,
        [](const Operands& in, Result& o) {
          o.bits = static_cast<std::uint64_t>(ext80::to_int64_truncated(in.a, o.flags));
        },
        X87_RUN([](Hardware a, Hardware, std::uint64_t, Result& o) {
          std::int64_t r = 0;
          // `fisttpll` truncates whatever the rounding mode is, so -2.7 gives -2, and `bits`
          // becomes 0xFFFFFFFFFFFFFFFE. It also pops the register stack, which the `st` clobber
          // tells the compiler. A value out of range stores the smallest int64 and raises invalid.
          asm volatile("fisttpll %0" : "=m"(r) : "t"(a) : "st");
          o.bits = static_cast<std::uint64_t>(r);
        }),
        [](auto a, auto) { (void)truncate64(a); }),
    bare_to_bits(
        "equal", Takes::two,
        [](const Operands& in, Result& o) { o.bits = ext80::equal(in.a, in.b, o.flags) ? 1 : 0; },
        X87_RUN([](Hardware a, Hardware b, std::uint64_t, Result& o) {
          compare_on_unit(a, b, o, [](Hardware x, Hardware y) { return x == y; });
        }),
        [](auto a, auto b) { (void)(a == b); }),
    bare_to_bits(
        "less", Takes::two,
        [](const Operands& in, Result& o) { o.bits = ext80::less(in.a, in.b, o.flags) ? 1 : 0; },
        X87_RUN([](Hardware a, Hardware b, std::uint64_t, Result& o) {
          compare_on_unit(a, b, o, [](Hardware x, Hardware y) { return x < y; });
        }),
        [](auto a, auto b) { (void)(a < b); }),
    bare_to_bits(
        "less_equal", Takes::two,
        [](const Operands& in, Result& o) {
          o.bits = ext80::less_equal(in.a, in.b, o.flags) ? 1 : 0;
        },
        X87_RUN([](Hardware a, Hardware b, std::uint64_t, Result& o) {
          compare_on_unit(a, b, o, [](Hardware x, Hardware y) { return x <= y; });
        }),
        [](auto a, auto b) { (void)(a <= b); }),
    widening(
        "from_int32", Takes::int32_bits,
        [](const Operands& in, Result& o) {
          // The two casts keep the low 32 bits and then restore the sign: raw 0xFFFFFFFF becomes
          // -1, not 4294967295. Every int32 fits in the 64-bit significand, so the conversion is
          // exact and has no flags to report.
          set_extended(
              o, ext80::from_int64(static_cast<std::int32_t>(static_cast<std::uint32_t>(in.raw))));
        },
        X87_RUN([](Hardware, Hardware, std::uint64_t raw, Result& o) {
          volatile std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
          set_extended(o, from_hardware(static_cast<Hardware>(v)));
        })),
    widening(
        "from_single", Takes::single_bits,
        [](const Operands& in, Result& o) {
          set_extended(o, ext80::from_single_bits(static_cast<std::uint32_t>(in.raw), o.flags));
        },
        X87_RUN([](Hardware, Hardware, std::uint64_t raw, Result& o) {
          // Reading through a volatile variable makes the unit load the single at run time, so the
          // compiler cannot fold the widening and lose the status it raises.
          volatile float v = exercitii::bit_cast<float>(static_cast<std::uint32_t>(raw));
          set_extended(o, from_hardware(static_cast<Hardware>(v)));
        })),
    widening(
        "from_double", Takes::double_bits,
        [](const Operands& in, Result& o) {
          set_extended(o, ext80::from_double_bits(in.raw, o.flags));
        },
        X87_RUN([](Hardware, Hardware, std::uint64_t raw, Result& o) {
          volatile double v = exercitii::bit_cast<double>(raw);
          set_extended(o, from_hardware(static_cast<Hardware>(v)));
        })),
    // What `Ext` offers the program beyond the bare operations.
    of_ext("negate", Takes::one, true, [](auto a, auto) { return extended(-a); }),
    of_ext("absolute", Takes::one, true, [](auto a, auto) { return extended(abs(a)); }),
    of_ext("store", Takes::one, false, [](auto a, auto) { return number(store(a).bits()); }),
    // The stored single real widened back, as the next operation of a routine reads it.
    of_ext("store_and_widen", Takes::one, true,
           [](auto a, auto) { return extended(decltype(a)(store(a))); }),
    of_ext("round_to_double", Takes::one, true,
           [](auto a, auto) { return extended(round_to_double(a)); }),
    of_ext("to_int32", Takes::one, false,
           [](auto a, auto) { return number(static_cast<std::uint32_t>(to_int32(a).value())); }),
    of_ext("to_int16", Takes::one, false,
           [](auto a, auto) { return number(static_cast<std::uint16_t>(to_int16(a).value())); }),
    of_ext(
        "finite_sum", Takes::two, true, [](auto a, auto b) { return maybe(finite_sum(a, b)); },
        both_finite),
    of_ext(
        "finite_product", Takes::two, true,
        [](auto a, auto b) { return maybe(finite_product(a, b)); }, both_finite),
    of_ext("classify", Takes::one, false,
           [](auto a, auto) {
             // Four tests are packed into one number, from bit 0 up: NaN, finite, zero, sign. A
             // negative zero that answers yes to the last three gives 2 + 4 + 8 = 14.
             return number(unsigned{a.is_nan()} | unsigned{a.is_finite()} << 1 |
                           unsigned{a.is_zero()} << 2 | unsigned{a.sign_bit()} << 3);
           }),
    of_ext(
        "binary_exponent", Takes::one, false,
        [](auto a, auto) { return number(static_cast<std::uint32_t>(binary_exponent(a))); },
        finite_and_not_zero),
};

#undef X87_RUN

// The width applies to one field only and is set again for the second, while the fill and the base
// persist. The value 1 prints as 3fff:8000000000000000.
std::string hex(Extended x) {
  std::ostringstream s;
  s << std::hex << std::setfill('0') << std::setw(4) << x.sign_exponent << ':' << std::setw(16)
    << x.significand;
  return s.str();
}

// The base stays hexadecimal to the end of the line, so the flags and the fault code are in
// hexadecimal too.
std::string text(const Result& r) {
  std::ostringstream s;
  s << std::hex << std::setfill('0') << std::setw(4) << r.sign_exponent << ':' << std::setw(16)
    << r.bits << " flags " << r.flags << (r.empty ? " empty" : "") << " thrown " << r.thrown;
  return s.str();
}

}  // namespace

std::span<const Operation> operations() {
  return kOperations;
}

bool ext_compared(const Operation& op, const Operands& in) {
  if (is_widening(op)) return false;
  // `b` is examined only for a binary operation, since a unary one ignores whatever it holds.
  if (!ext_faults_agree(in.a) || (is_binary(op) && !ext_faults_agree(in.b))) return false;
  // The row's own condition narrows the admitted values further: an infinity passes the check
  // above, yet `finite_sum` is still not compared on it.
  return op.defined_on == nullptr || op.defined_on(in.a, in.b);
}

bool compared_on(const Operation& op, const Operands& in) {
  return op.level == Level::bare || ext_compared(op, in);
}

// The order is free of conflict because the `Ext` runner of a bare row writes only `thrown`. On
// operands where `ext_compared` is false, `thrown` stays 0, and an operation of `Ext` alone
// returns a default `Result`, so callers should ask `compared_on` first.
Result run_software(const Operation& op, const Operands& in) {
  Result r;
  if (op.software != nullptr) op.software(in, r);
  if (ext_compared(op, in)) op.software_ext(in.a, in.b, r);
  return r;
}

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
