// The facts of a run: what an exercise computed that a front end draws beside the console and that
// the console's events do not carry, such as which root is x1 and which x2, or the sum after each
// pass of a series. Each kind is written once below, with the names of its values; an exercise
// announces one as it computes (`Console::fact`), its values in the program's own types, and the
// console hands it to its observer. Without an observer nothing of this runs: the fact is not even
// made.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/events.h"
#include "numbers/integers.h"
#include "numbers/reals.h"

// The kinds of facts, each with the names of its values, separated by blanks, in the order in
// which the exercise gives them, and whether a front end gets the console's text of each value
// beside it (with_texts), to label it as the console writes it, or the values alone
// (values_only): writing a real costs more than the rest of a fact, and a run of choice 20
// announces one for each number.
// clang-format off
#define EXERCITII_FACT_KINDS(X)                                                                    \
  /* Choices 6 and 7: the roots as stored, before they are written: the two roots, the double    \
     root, or the root of an equation of the first degree. */                                      \
  X(two_roots, with_texts, "x1 x2")                                                                \
  X(double_root, with_texts, "x")                                                                  \
  X(root, with_texts, "x")                                                                         \
  /* Choices 11 and 13: the sum E after pass i; and a stretch of passes taken at once, from pass   \
     first on, each adding the same amount to the sum, which goes from before to after. */         \
  X(series_pass, values_only, "i E")                                                               \
  X(series_stretch, values_only, "first passes before after")                                      \
  /* Choice 20: the mean p after each number of the sequence, the first one included. */          \
  X(running_mean, values_only, "p")
// clang-format on

namespace exercitii {

enum class FactKind {
#define X(name, texts, values) name,
  EXERCITII_FACT_KINDS(X)
#undef X
};

enum class FactTexts { with_texts, values_only };

struct FactKindRow {
  std::string_view name;
  FactTexts texts;
  std::string_view values;  // the names of the values, separated by blanks
};

// The rows of the list, in the order of the kinds.
inline constexpr std::array kFactKinds = {
#define X(name, texts, values) FactKindRow{#name, FactTexts::texts, values},
    EXERCITII_FACT_KINDS(X)
#undef X
};

constexpr const FactKindRow& row_of(FactKind kind) {
  return kFactKinds[static_cast<std::size_t>(kind)];
}

// The number of names in `names`, separated by single blanks.
constexpr std::size_t name_count(std::string_view names) {
  if (names.empty()) return 0;
  std::size_t count = 1;
  for (const char c : names)
    if (c == ' ') ++count;
  return count;
}

// A fact has at most this many values.
inline constexpr std::size_t kMostFactValues = 4;

namespace detail {
constexpr bool fact_values_fit() {
  for (const FactKindRow& row : kFactKinds)
    if (name_count(row.values) > kMostFactValues) return false;
  return true;
}
}  // namespace detail

static_assert(detail::fact_values_fit(), "a fact has more values than kMostFactValues");

// A value of a fact, as its variable holds it: `value` for the two integer types, `bits` (the
// binary32 encoding) for a single real.
struct FactValue {
  NumberType type = NumberType::int16;
  std::int32_t value = 0;
  std::uint32_t bits = 0;

  FactValue() = default;
  FactValue(Int16 v) : type(NumberType::int16), value(v.value()) {}  // NOLINT: a value
  FactValue(Int32 v) : type(NumberType::int32), value(v.value()) {}  // NOLINT: a value
  FactValue(Single x) : type(NumberType::single), bits(x.bits()) {}  // NOLINT: a value
};

// The value as the console writes it.
std::string text_of(const FactValue& v);

struct Fact {
  FactKind kind = FactKind::root;
  std::array<FactValue, kMostFactValues> values{};
  std::size_t count = 0;  // the values given, the first `count` of `values`
};

}  // namespace exercitii
