// The steps of a solution: what was read and how it was stored, each step of the exercise's own
// algorithm with the values it computed, the branch taken and why, and the answer. The console
// and the exercises announce them (`Console::step`) as they compute, and the console hands each
// to its observer; without one nothing of this runs. The kinds and their wording are the table
// of step_kinds.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/step_kinds.h"
#include "exact/exact.h"
#include "numbers/integers.h"
#include "numbers/reals.h"

namespace exercitii {

enum class StepKind {
#define X(name, category, text) name,
  EXERCITII_STEP_KINDS(X)
#undef X
};

enum class StepCategory {
#define X(name) name,
  EXERCITII_STEP_CATEGORIES(X)
#undef X
};

// The names of the categories, in the order of their values.
inline constexpr std::array kStepCategoryNames = {
#define X(name) std::string_view(#name),
    EXERCITII_STEP_CATEGORIES(X)
#undef X
};

struct StepKindRow {
  std::string_view name;
  StepCategory category;
  std::string_view text;
};

// The rows of the table, in the order of the kinds.
inline constexpr std::array kStepKinds = {
#define X(name, category, text) StepKindRow{#name, StepCategory::category, text},
    EXERCITII_STEP_KINDS(X)
#undef X
};

constexpr const StepKindRow& row_of(StepKind kind) {
  return kStepKinds[static_cast<std::size_t>(kind)];
}

// A note: a step that a long run always shows (step_kinds.h).
constexpr bool is_note(StepKind kind) {
  return row_of(kind).category != StepCategory::plain;
}

// The names of the placeholders of `text` in the order of their first "{name}", each once.
struct Placeholders {
  std::array<std::string_view, 16> names{};
  std::size_t count = 0;
  bool well_formed = true;  // every "{" closed by a "}" before the next "{", at most 16 names

  constexpr std::size_t index_of(std::string_view name) const {
    for (std::size_t k = 0; k < count; ++k)
      if (names[k] == name) return k;
    return count;
  }
};

constexpr Placeholders placeholders_of(std::string_view text) {
  Placeholders p;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at)) {
    const std::size_t end = text.find('}', at);
    if (end == std::string_view::npos ||
        text.substr(at + 1, end - at - 1).find('{') != std::string_view::npos) {
      p.well_formed = false;
      return p;
    }
    const std::string_view name = text.substr(at + 1, end - at - 1);
    if (p.index_of(name) == p.count) {
      if (p.count == p.names.size()) {
        p.well_formed = false;
        return p;
      }
      p.names[p.count++] = name;
    }
    at = end + 1;
  }
  return p;
}

namespace detail {
constexpr bool every_text_well_formed() {
  for (const StepKindRow& row : kStepKinds)
    if (!placeholders_of(row.text).well_formed) return false;
  return true;
}
}  // namespace detail

static_assert(detail::every_text_well_formed(), "a step's text has a broken placeholder");

namespace detail {
constexpr bool every_math_line_named_so() {
  for (const StepKindRow& row : kStepKinds)
    if (row.text.starts_with("În matematică") != row.name.starts_with("math_")) return false;
  return true;
}
}  // namespace detail

static_assert(detail::every_math_line_named_so(),
              "a kind is named math_... exactly when its text begins with \"În matematică\"");

// A number that stands as a factor or a term after another: a negative one in parentheses, as in
// 2 · (-3).
template <class Number>
struct Factor {
  Number value;
};
template <class Number>
Factor<Number> factor(Number value) {
  return {value};
}

// A real shown exactly, rather than as the console would write it once stored: for an extended
// intermediate that is never stored, such as a square root compared as it comes, or a term of a
// series before it is added. Its text has at most 15 significant digits, rounded and marked with
// "≈ " when it has more (exact/exact.h).
struct Exactly {
  Ext value;
};
inline Exactly exactly(Ext x) {
  return {x};
}

// What was typed, quoted within a bound: a text of up to kQuoteLimit bytes as it is, a longer
// one as its first and last kQuoteEnd bytes around "…", with the count of the bytes left out.
inline constexpr std::size_t kQuoteEnd = 24;
inline constexpr std::size_t kQuoteLimit = 2 * kQuoteEnd + 16;

// A value of a step, kept as the program computed it and written out only when the step is
// shown, so that a long run spends nothing on the steps that its list leaves out. Written as the
// console writes it: integers in decimal, single reals in the real format, an extended result as
// the console writes it once stored, or exactly when it lies beyond the singles (it is then never
// stored: storing it is the overflow); NaN for a NaN.
class StepValue {
 public:
  StepValue(Int16 v) : form_(Form::whole), whole_(v.value()) {}                 // NOLINT: a value
  StepValue(Int32 v) : form_(Form::whole), whole_(v.value()) {}                 // NOLINT: a value
  StepValue(std::int64_t count) : form_(Form::whole), whole_(count) {}          // NOLINT: a value
  StepValue(Single x) : form_(Form::stored), real_(x) {}                        // NOLINT: a value
  StepValue(Ext x) : form_(Form::stored), real_(x) {}                           // NOLINT: a value
  StepValue(Exactly x) : form_(Form::exact), real_(x.value) {}                  // NOLINT: a value
  StepValue(Exact x) : form_(Form::rational), rational_(std::move(x)) {}        // NOLINT: a value
  StepValue(const std::string& text) : form_(Form::text), text_(text) {}        // NOLINT: a value
  StepValue(std::string&& text) : form_(Form::text), text_(std::move(text)) {}  // NOLINT
  StepValue(std::string_view text) : form_(Form::text), text_(text) {}          // NOLINT
  StepValue(const char* text) : form_(Form::text), text_(text) {}               // NOLINT
  template <class Number>
  StepValue(Factor<Number> f) : StepValue(f.value) {  // NOLINT: a value
    in_parentheses_ = true;
  }

  // Out of line, so that the many steps that hand values over share one copy of this code.
  StepValue(const StepValue& other);
  StepValue(StepValue&& other) noexcept;
  StepValue& operator=(const StepValue& other);
  StepValue& operator=(StepValue&& other) noexcept;
  ~StepValue();

  std::string text() const;
  // The text of a value given as a text, without a copy; empty for a number.
  std::string_view given_text() const {
    return form_ == Form::text ? std::string_view(text_) : std::string_view();
  }

 private:
  enum class Form { whole, stored, exact, rational, text };
  Form form_;
  bool in_parentheses_ = false;  // when negative
  std::int64_t whole_ = 0;
  Ext real_ = Ext(0);
  Exact rational_;
  std::string text_;
};

// One step: its kind and its values, in the order of the placeholders of its text. `number` is
// its place among all the steps of the run, from 1, once a list has taken it (step_list.h).
struct Step {
  StepKind kind = StepKind::choice;
  std::vector<StepValue> values;
  std::uint64_t number = 0;
};

// The parts of a step's text with its values in place of its placeholders: the text before the
// first value, the first value, the text after it, and so on, always an odd number of parts, the
// values at the odd places. A value that ends with a period or an ellipsis (such as "5." as it was
// typed) takes the place of a period that follows it, and a value marked "≈ " takes the place of
// an "= " in front of it ("1/(3·3) ≈ 0.111111111111111"), or stands in parentheses after a sign
// of an operation. Both front ends lay these parts out.
std::vector<std::string> step_parts(const Step& step);

// The parts joined: the step as one text.
std::string step_text(const Step& step);

// How many of a thing, in Romanian: `one` for one ("o trecere", "un număr"), else the count and
// `many`, with "de" between them from 20 on ("3 numere", "20 de numere", "101 numere").
std::string count_of(std::uint64_t count, std::string_view one, std::string_view many);

// `text` for a terminal whose characters are ASCII: the letters with diacritics without them, and
// the signs of the steps' formulas in ASCII ("√" as "rad ", "·" as "*", "Δ" as "Delta", "≈" as
// "~"); any other character beyond ASCII becomes "?".
std::string without_diacritics(std::string_view text);

}  // namespace exercitii
