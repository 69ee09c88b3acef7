#include "sheets/answers.h"

namespace exercitii {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// How many digits stand at `at` in `text`.
std::size_t digits_at(std::string_view text, std::size_t at) {
  std::size_t n = 0;
  while (at + n < text.size() && is_digit(text[at + n]))
    ++n;
  return n;
}

// Reads the form once at `at`, appending its numbers to `slots`; the position after it, or
// nullopt when the text there is not written in that form.
std::optional<std::size_t> read_form(const Form& form, std::string_view answer, std::size_t at,
                                     std::vector<Slot>& slots) {
  const std::string_view text = form.text;
  for (std::size_t k = 0; k < text.size();) {
    if (text[k] == '{') {
      const std::size_t close = text.find('}', k);
      const std::size_t n = number_length(answer.substr(at));
      if (n == 0) return std::nullopt;
      slots.push_back({text.substr(k + 1, close - k - 1), std::string(answer.substr(at, n))});
      at += n;
      k = close + 1;
      continue;
    }
    if (at >= answer.size() || answer[at] != text[k]) return std::nullopt;
    ++at;
    ++k;
  }
  return at;
}

// Reads parts[k] and those after it from `at` to the end of the answer, appending to `read`.
bool read_parts(std::span<const Part> parts, std::size_t k, std::string_view answer, std::size_t at,
                std::vector<ReadPart>& read) {
  if (k == parts.size()) return at == answer.size();
  for (const Form& form : parts[k]) {
    ReadPart part{&form, {}};
    std::optional<std::size_t> end = read_form(form, answer, at, part.slots);
    // A repeated form takes as many repetitions as stand there; a form of one or more bytes is
    // read again only where it moved on.
    while (form.repeated && end && *end > at) {
      std::vector<Slot> more = part.slots;
      const std::optional<std::size_t> again = read_form(form, answer, *end, more);
      if (!again || *again == *end) break;
      part.slots = std::move(more);
      end = again;
    }
    if (!end) continue;
    read.push_back(std::move(part));
    if (read_parts(parts, k + 1, answer, *end, read)) return true;
    read.pop_back();
  }
  return false;
}

}  // namespace

std::size_t number_length(std::string_view text) {
  std::size_t n = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t whole = digits_at(text, n);
  if (whole == 0) return 0;
  n += whole;
  if (n + 1 < text.size() && text[n] == '.' && is_digit(text[n + 1]))
    n += 1 + digits_at(text, n + 1);
  if (n + 2 < text.size() && text[n] == 'e' && (text[n + 1] == '+' || text[n + 1] == '-') &&
      is_digit(text[n + 2])) {
    n += 2 + digits_at(text, n + 2);
  }
  return n;
}

std::optional<std::vector<ReadPart>> read_answer(std::span<const Part> parts,
                                                 std::string_view answer) {
  std::vector<ReadPart> read;
  if (!read_parts(parts, 0, answer, 0, read)) return std::nullopt;
  return read;
}

std::vector<std::string_view> slot_names(const Form& form) {
  std::vector<std::string_view> names;
  for (std::size_t open = form.text.find('{'); open != std::string_view::npos;
       open = form.text.find('{', open + 1)) {
    names.push_back(form.text.substr(open + 1, form.text.find('}', open) - open - 1));
  }
  return names;
}

}  // namespace exercitii
