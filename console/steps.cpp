#include "console/steps.h"

#include <utility>

#include "numbers/exact_decimal.h"
#include "numbers/real_format.h"

namespace exercitii {

std::string step_text(const Step& step) {
  const std::string_view text = row_of(step.kind).text;
  const Placeholders p = placeholders_of(text);
  std::string filled;
  std::size_t from = 0;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', from)) {
    const std::size_t end = text.find('}', at);
    filled.append(text.substr(from, at - from));
    const std::size_t k = p.index_of(text.substr(at + 1, end - at - 1));
    if (k < step.values.size()) filled += step.values[k].text();
    from = end + 1;
    // A value cut short ends with an ellipsis, which stands for the period after it too.
    if (filled.ends_with("…") && text.substr(from, 1) == ".") ++from;
  }
  filled.append(text.substr(from));
  return filled;
}

namespace {

// The signs beyond ASCII that the steps write, with what stands for each in ASCII.
constexpr std::pair<std::string_view, std::string_view> kPlainForms[] = {
    {"ă", "a"},  {"â", "a"},  {"î", "i"},  {"ș", "s"},    {"ț", "t"},  {"Ă", "A"},
    {"Â", "A"},  {"Î", "I"},  {"Ș", "S"},  {"Ț", "T"},    {"„", "\""}, {"”", "\""},
    {"·", "*"},  {"−", "-"},  {"–", "-"},  {"√", "rad "}, {"²", "^2"}, {"Δ", "Delta"},
    {"π", "pi"}, {"≤", "<="}, {"≥", ">="}, {"…", "..."},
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

// A real as the console writes it once stored; beyond the singles, where the store is the
// overflow, exactly, to 15 digits.
std::string stored_text(Ext x) {
  if (x.is_nan()) return "NaN";
  // No operation of the program makes an infinity: it is the overflow, raised first.
  if (!x.is_finite()) return x.sign_bit() ? "-inf" : "inf";
  if (abs(x) <= Ext(Single::largest())) return format_real(store(x));
  return exact_decimal(x, 15);
}

}  // namespace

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
      text = real_.is_nan() ? "NaN" : exact_decimal(real_, 15);
      break;
    case Form::text:
      return text_;
  }
  if (in_parentheses_ && text.starts_with('-')) return "(" + text + ")";
  return text;
}

}  // namespace exercitii
