#include "verify/operations.h"

#include <cstdint>
#include <iomanip>
#include <optional>
#include <sstream>
#include <type_traits>

#include "numbers/binade_units.h"
#include "numbers/exact_powers_of_ten.h"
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

// The operation `F` of an `Ext` of type `E` on the operands: given two values of E for an
// operation of extended values, or a value of E (the extended operand, or only the type for an
// operation of singles) and the raw operands for a shortcut.
template <class E, class F>
decltype(auto) invoke(const Operands& in) {
  if constexpr (std::is_invocable_v<F, E, E>) {
    return F{}(from_bits<E>(in.a), from_bits<E>(in.b));
  } else {
    return F{}(from_bits<E>(in.a), Raw{in.raw});
  }
}

// The fault that the operation `F` of an `Ext` of type `E` throws on the operands.
template <class E, class F>
void ext_fault(const Operands& in, Result& out) {
  out.thrown = thrown_by([&] { invoke<E, F>(in); });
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
void ext_value(const Operands& in, Result& out) {
  try {
    const Value v = invoke<E, F>(in);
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

// An operation that only `Ext` has: `F` gives its `Value` for two values of either `Ext`, or for
// one and the raw operands.
template <class F>
constexpr Operation of_ext(const char* name, Takes takes, bool gives_extended, F) {
  Operation op{.name = name,
               .takes = takes,
               .level = Level::ext,
               .gives_extended = gives_extended,
               .software_ext = &ext_value<software::Ext, F>};
#ifdef EXERCITII_HAS_X87_EXTENDED
  op.hardware_ext = &ext_value<x87::Ext, F>;
#endif
  return op;
}

// A shortcut: `Short`, the shortcut as the software `Ext` runs it, against `Long`, the long way
// on the widened values, run by the x87 `Ext`; both give their `Value` for a value of either
// `Ext` (its type) and the raw operands.
template <class Short, class Long>
constexpr Operation shortcut(const char* name, Takes takes, bool gives_extended, Short, Long) {
  Operation op{.name = name,
               .takes = takes,
               .level = Level::ext,
               .gives_extended = gives_extended,
               .software_ext = &ext_value<software::Ext, Short>};
#ifdef EXERCITII_HAS_X87_EXTENDED
  op.hardware_ext = &ext_value<x87::Ext, Long>;
#endif
  return op;
}

// The five comparisons of a pair, four bits each in the order of `Comparisons` (equal, less,
// less_equal, greater, greater_equal): 1 for true, 0 for false, 2 + RealFaultKind for a fault.
// `compare(c)` compares the pair by the comparison c.
template <class Compare>
Value comparisons(Compare compare) {
  std::uint64_t codes = 0;
  int place = 0;
  const auto code = [&](auto comparison) {
    std::uint64_t c = 0;
    try {
      c = compare(comparison) ? 1 : 0;
    } catch (const RealFault& fault) {
      c = 2 + static_cast<std::uint64_t>(fault.kind());
    }
    codes |= c << (4 * place++);
  };
  code(exercitii::detail::equal);
  code(exercitii::detail::less);
  code(exercitii::detail::less_equal);
  code(exercitii::detail::greater);
  code(exercitii::detail::greater_equal);
  return number(codes);
}

// Whether x is a positive normal single, for the long way of the units of a binade: from 2^-126
// to the largest single, with no NaN compared.
template <class E>
bool positive_normal(Single x) {
  const E v = x;
  return !v.is_nan() && v >= E(Single::smallest_normal()) && v <= E(Single::largest());
}

// 2^e as a value of E, for e within the extended range.
template <class E>
E power_of_two(std::int32_t e) {
  return E::from_bits(static_cast<std::uint16_t>(ext80::kBias + e), ext80::kIntegerBit);
}

#ifdef EXERCITII_HAS_X87_EXTENDED
Extended from_hardware(Hardware v) {
  const x87::Ext e(v);
  return {e.sign_exponent(), e.significand()};
}

Hardware to_hardware(Extended x) {
  return x87::Ext::from_bits(x.sign_exponent, x.significand).hardware();
}

// A single widened as `Ext` widens it, silently: its bits made extended without the unit (the
// row from_single proves them the unit's), so that a signaling NaN raises nothing on the way.
Hardware widened(std::uint32_t single) {
  unsigned ignored = 0;
  return to_hardware(ext80::from_single_bits(single, ignored));
}

// 10^k for k from 0 to 27, made on the unit by products by ten, each exact: apart from the
// powers of ten that both implementations take from one table.
Hardware unit_power_of_ten(int k) {
  Hardware power = 1;
  for (int i = 0; i < k; ++i)
    power *= 10;
  return power;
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
          asm("fsqrt" : "+t"(a));
          set_extended(o, from_hardware(a));
        }),
        [](auto a, auto) { (void)sqrt(a); }),
    bare_to_bits(
        "to_single", Takes::one,
        [](const Operands& in, Result& o) { o.bits = ext80::to_single_bits(in.a, o.flags); },
        X87_RUN([](Hardware a, Hardware, std::uint64_t, Result& o) {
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
    of_ext("finite_sum", Takes::two, true, [](auto a, auto b) { return maybe(finite_sum(a, b)); }),
    of_ext("finite_product", Takes::two, true,
           [](auto a, auto b) { return maybe(finite_product(a, b)); }),
    of_ext("classify", Takes::one, false,
           [](auto a, auto) {
             return number(unsigned{a.is_nan()} | unsigned{a.is_finite()} << 1 |
                           unsigned{a.is_zero()} << 2 | unsigned{a.sign_bit()} << 3);
           }),
    of_ext("binary_exponent", Takes::one, false,
           [](auto a, auto) {
             const std::optional<std::int32_t> e = binary_exponent(a);
             return e ? number(static_cast<std::uint32_t>(*e)) : Value{0, 0, true};
           }),
    // The shortcuts of the vocabulary. The sums and the product of two singles, which the
    // software format takes without widening them; the unit adds the widened singles.
    bare(
        "add_singles", Takes::two_singles,
        [](const Operands& in, Result& o) {
          const Raw r{in.raw};
          set_extended(o, ext80::add_single_bits(r.first(), r.second(), false, o.flags));
        },
        X87_RUN([](Hardware, Hardware, std::uint64_t raw, Result& o) {
          const Raw r{raw};
          set_extended(o, from_hardware(widened(r.first()) + widened(r.second())));
        }),
        [](auto a, Raw r) { (void)decltype(a)::add_singles(r.x(), r.y(), false); }),
    bare(
        "subtract_singles", Takes::two_singles,
        [](const Operands& in, Result& o) {
          const Raw r{in.raw};
          set_extended(o, ext80::add_single_bits(r.first(), r.second(), true, o.flags));
        },
        X87_RUN([](Hardware, Hardware, std::uint64_t raw, Result& o) {
          const Raw r{raw};
          set_extended(o, from_hardware(widened(r.first()) - widened(r.second())));
        }),
        [](auto a, Raw r) { (void)decltype(a)::add_singles(r.x(), r.y(), true); }),
    bare(
        "multiply_singles", Takes::two_singles,
        [](const Operands& in, Result& o) {
          const Raw r{in.raw};
          set_extended(o, ext80::multiply_single_bits(r.first(), r.second(), o.flags));
        },
        X87_RUN([](Hardware, Hardware, std::uint64_t raw, Result& o) {
          const Raw r{raw};
          set_extended(o, from_hardware(widened(r.first()) * widened(r.second())));
        }),
        [](auto a, Raw r) { (void)decltype(a)::multiply_singles(r.x(), r.y()); }),
    // The division by an exact power of ten, with the divisor (and in software its reciprocal)
    // taken from the exponent, in both implementations; an exponent that makes no divisor, which
    // only a broken file of cases can hold, gives nothing.
    bare(
        "divide_by_exact_power_of_ten", Takes::one_and_exponent,
        [](const Operands& in, Result& o) {
          if (const auto k = ExactPowerOfTen::of(Raw{in.raw}.n())) {
            set_extended(o, ext80::divide_by_exact_power_of_ten(in.a, *k, o.flags));
          } else {
            o.empty = true;
          }
        },
        X87_RUN([](Hardware a, Hardware, std::uint64_t raw, Result& o) {
          if (const auto k = ExactPowerOfTen::of(Raw{raw}.n())) {
            // The unit's quotient by 10^k made on the unit, and the x87 shortcut's, which must
            // be the same: a difference shows as a result of nothing.
            const Hardware quotient = a / unit_power_of_ten(k->exponent());
            set_extended(o, from_hardware(quotient));
            const Hardware shortcut = x87::divide_by_exact_power_of_ten(x87::Ext(a), *k).hardware();
            if (!(from_hardware(shortcut) == from_hardware(quotient))) o.empty = true;
          } else {
            o.empty = true;
          }
        }),
        [](auto a, Raw r) {
          if (const auto k = ExactPowerOfTen::of(r.n())) (void)divide_by_exact_power_of_ten(a, *k);
        }),
    // `Ext` over an `int`, which the x87 `Ext` divides without a check when the int is not 0.
    of_ext("divide_by_int", Takes::one_and_int, true,
           [](auto a, Raw r) { return extended(a / r.n()); }),
    // A single and a whole number, with the whole number's own single where it is one.
    shortcut(
        "add_single_and_int", Takes::single_and_int, true,
        [](auto a, Raw r) {
          return extended(exercitii::detail::add_whole<decltype(a)>(r.x(), r.n(), false));
        },
        [](auto a, Raw r) {
          using E = decltype(a);
          return extended(E(r.x()) + E(r.n()));
        }),
    shortcut(
        "subtract_single_and_int", Takes::single_and_int, true,
        [](auto a, Raw r) {
          return extended(exercitii::detail::add_whole<decltype(a)>(r.x(), r.n(), true));
        },
        [](auto a, Raw r) {
          using E = decltype(a);
          return extended(E(r.x()) - E(r.n()));
        }),
    shortcut(
        "compare_single_and_int", Takes::single_and_int, false,
        [](auto a, Raw r) {
          return comparisons([&](auto compare) {
            return exercitii::detail::compare_with_whole<decltype(a)>(r.x(), r.n(), compare);
          });
        },
        [](auto a, Raw r) {
          using E = decltype(a);
          return comparisons([&](auto compare) { return compare(E(r.x()), E(r.n())); });
        }),
    // Two singles compared from their bits.
    shortcut(
        "compare_singles", Takes::two_singles, false,
        [](auto, Raw r) {
          return comparisons([&](auto compare) { return compare(r.x(), r.y()); });
        },
        [](auto a, Raw r) {
          using E = decltype(a);
          return comparisons([&](auto compare) { return compare(E(r.x()), E(r.y())); });
        }),
    // The units of a binade, from the bits, and the long way: x + k * u, u = 2^(e - 23), for
    // x in [2^e, 2^(e+1)), exact for every k of 32 bits, kept when it stays in the binade;
    // (2^(e+1) - x) / u; and (y - x) / u for y in the binade of x.
    shortcut(
        "units_above", Takes::single_and_int, false,
        [](auto, Raw r) {
          const std::optional<Single> above = units_above(r.x(), r.n());
          return above ? number(above->bits()) : Value{0, 0, true};
        },
        [](auto a, Raw r) {
          using E = decltype(a);
          if (!positive_normal<E>(r.x())) return Value{0, 0, true};
          const std::int32_t e = binary_exponent(E(r.x())).value();
          const E sum = E(r.x()) + E(r.n()) * power_of_two<E>(e - 23);
          if (sum < power_of_two<E>(e) || sum >= power_of_two<E>(e + 1)) return Value{0, 0, true};
          return number(store(sum).bits());
        }),
    shortcut(
        "units_to_next_binade", Takes::one_single, false,
        [](auto, Raw r) {
          const std::optional<std::int32_t> units = units_to_next_binade(r.x());
          return units ? number(static_cast<std::uint32_t>(*units)) : Value{0, 0, true};
        },
        [](auto a, Raw r) {
          using E = decltype(a);
          if (!positive_normal<E>(r.x())) return Value{0, 0, true};
          const std::int32_t e = binary_exponent(E(r.x())).value();
          const E units = (power_of_two<E>(e + 1) - E(r.x())) / power_of_two<E>(e - 23);
          return number(static_cast<std::uint32_t>(to_int32(units).value()));
        }),
    shortcut(
        "units_between", Takes::two_singles, false,
        [](auto, Raw r) {
          const std::optional<std::int32_t> units = units_between(r.x(), r.y());
          return units ? number(static_cast<std::uint32_t>(*units)) : Value{0, 0, true};
        },
        [](auto a, Raw r) {
          using E = decltype(a);
          if (!positive_normal<E>(r.x()) || !positive_normal<E>(r.y())) return Value{0, 0, true};
          const std::int32_t e = binary_exponent(E(r.x())).value();
          if (binary_exponent(E(r.y())) != e) return Value{0, 0, true};
          const E units = (E(r.y()) - E(r.x())) / power_of_two<E>(e - 23);
          return number(static_cast<std::uint32_t>(to_int32(units).value()));
        }),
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
  const int extended = extended_operands(op.takes);
  return (extended < 1 || ext_faults_agree(in.a)) && (extended < 2 || ext_faults_agree(in.b));
}

bool compared_on(const Operation& op, const Operands& in) {
  return op.level == Level::bare || ext_compared(op, in);
}

Result run_software(const Operation& op, const Operands& in) {
  Result r;
  if (op.software != nullptr) op.software(in, r);
  if (ext_compared(op, in)) op.software_ext(in, r);
  return r;
}

std::string describe(const Operation& op, const Operands& in, const Mismatch& m) {
  std::ostringstream s;
  s << op.name << '(';
  const int extended = extended_operands(op.takes);
  if (extended >= 1) s << hex(in.a);
  if (extended == 2) s << ", " << hex(in.b);
  if (takes_raw(op.takes)) s << (extended >= 1 ? ", " : "") << std::hex << "0x" << in.raw;
  s << "): software " << text(m.software) << ", x87 " << text(m.hardware);
  return s.str();
}

}  // namespace exercitii::verify
