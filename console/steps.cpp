#include "console/steps.h"

#include <utility>

#include "numbers/real_format.h"

namespace exercitii {

std::vector<std::string> step_parts(const Step& step) {
  const std::string_view text = row_of(step.kind).text;
  const Placeholders p = placeholders_of(text);
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', from)) {
    const std::size_t end = text.find('}', at);
    std::string before(text.substr(from, at - from));
    const std::size_t k = p.index_of(text.substr(at + 1, end - at - 1));
    std::string value = k < step.values.size() ? step.values[k].text() : std::string();
    // "x = ≈ 0.04" reads "x ≈ 0.04"; within a formula, "1 − (≈ 4e-60)".
    if (value.starts_with("≈ ") && before.ends_with(" = ")) {
      before.erase(before.size() - 2);
    } else if (value.starts_with("≈ ") &&
               (before.ends_with("− ") || before.ends_with("+ ") || before.ends_with("· ") ||
                before.ends_with("/ ") || before.ends_with("("))) {
      value = "(" + value + ")";
    }
    from = end + 1;
    // "ai scris 5.." reads "ai scris 5.", and "0.33…." reads "0.33…".
    if ((value.ends_with(".") || value.ends_with("…")) && text.substr(from, 1) == ".") ++from;
    parts.push_back(std::move(before));
    parts.push_back(std::move(value));
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

std::string step_text(const Step& step) {
  std::string text;
  for (const std::string& part : step_parts(step))
    text += part;
  return text;
}

std::string count_of(std::uint64_t count, std::string_view one, std::string_view many) {
  if (count == 1) return std::string(one);
  // From 20 on, "de" stands between a number and its noun, unless the number ends in 01 to 19.
  const std::uint64_t last_two = count % 100;
  const bool de = count >= 20 && (last_two == 0 || last_two >= 20);
  return std::to_string(count) + (de ? " de " : " ") + std::string(many);
}

namespace {

// The signs beyond ASCII that the steps write, with what stands for each in ASCII.
constexpr std::pair<std::string_view, std::string_view> kPlainForms[] = {
    {"ă", "a"},  {"â", "a"},  {"î", "i"},  {"ș", "s"},    {"ț", "t"},  {"Ă", "A"},
    {"Â", "A"},  {"Î", "I"},  {"Ș", "S"},  {"Ț", "T"},    {"„", "\""}, {"”", "\""},
    {"·", "*"},  {"−", "-"},  {"–", "-"},  {"√", "rad "}, {"²", "^2"}, {"Δ", "Delta"},
    {"π", "pi"}, {"≤", "<="}, {"≥", ">="}, {"…", "..."},  {"≈", "~"},
};

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

}  // namespace

std::string without_diacritics(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      plain += text[at++];
      continue;
    }
    const std::string_view sequence = text.substr(at, sequence_length(lead));
    at += sequence.size();
    std::string_view replacement = "?";
    for (const auto& [form, ascii] : kPlainForms) {
      if (form == sequence) replacement = ascii;
    }
    plain += replacement;
  }
  return plain;
}

namespace {

// 10^15: below it a whole number is written with all its digits.
const Ext kWholeDigits = Ext::from_whole(1000000000000000);

// A real as the console writes it once stored, except that a whole number below 10^15 is written
// with all its digits, so that 16777216 is not written 1.677722e+07; beyond the singles, where the
// store is the overflow, exactly, to 15 digits.
std::string stored_text(Ext x) {
  if (x.is_nan()) return "NaN";
  // No operation of the program makes an infinity: it is the overflow, raised first.
  if (!x.is_finite()) return x.sign_bit() ? "-inf" : "inf";
  if (abs(x) > Ext(Single::largest())) return Exact(x).text();
  const Single stored = store(x);
  if (abs(Ext(stored)) < kWholeDigits) {
    const Exact exact(stored);
    if (exact.is_whole()) return exact.text();
  }
  return format_real(stored);
}

}  // namespace

StepValue::StepValue(const StepValue& other) = default;
StepValue::StepValue(StepValue&& other) noexcept = default;
StepValue& StepValue::operator=(const StepValue& other) = default;
StepValue& StepValue::operator=(StepValue&& other) noexcept = default;
StepValue::~StepValue() = default;

std::string StepValue::text() const {
  std::string text;
  switch (form_) {
    case Form::whole:
      text = std::to_string(whole_);
      break;
    case Form::stored:
      text = stored_text(real_);
      break;
    case Form::exact:
      text = real_.is_nan() ? "NaN" : Exact(real_).text();
      break;
    case Form::rational:
      text = rational_.text();
      break;
    case Form::text:
      return text_;
  }
  if (in_parentheses_ && (text.starts_with('-') || text.starts_with("≈ -")))
    return "(" + text + ")";
  return text;
}

}  // namespace exercitii
