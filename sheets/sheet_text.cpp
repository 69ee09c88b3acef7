// The texts of a worksheet: the sheet a pupil writes on, its key and the lines typed for each
// problem. They are plain UTF-8 text in lines of at most 80 columns, for a printer or a file.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "sheets/answers.h"
#include "sheets/problems.h"
#include "sheets/sheet.h"
#include "sheets/sheet_words.h"

namespace exercitii {

namespace {

constexpr std::size_t kWidth = 80;

// The columns that a line of UTF-8 takes: one for each character.
std::size_t columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Appends `text` in lines of at most kWidth columns, broken at blanks: the first line after
// `first`, the others after as many blanks as `first` takes columns. A word longer than a line
// stands alone on its line.
void wrap(std::string& out, std::string_view first, std::string_view text) {
  const std::size_t indent = columns(first);
  std::string line(first);
  std::size_t used = indent;
  bool empty = true;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t blank = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, blank - at);
    at = blank + 1;
    const std::size_t width = columns(word);
    if (!empty && used + 1 + width > kWidth) {
      out += line + "\n";
      line.assign(indent, ' ');
      used = indent;
      empty = true;
    }
    if (!empty) {
      line += ' ';
      ++used;
    }
    line += word;
    used += width;
    empty = false;
  }
  out += line + "\n";
}

// The number of a problem, right-aligned for the largest number of the page: " 1. ", "12. ".
std::string numbered(std::size_t n, std::size_t count) {
  std::string number = std::to_string(n) + ". ";
  const std::size_t width = std::to_string(count).size() + 2;
  return std::string(width - std::min(width, number.size()), ' ') + number;
}

std::string underline(std::size_t columns) {
  return std::string(columns, '_');
}

// The form in which the answer is always written, where there is one: one part, one form, not
// repeated, whose numbers all have names.
const Form* single_form(const SheetExercise& row) {
  if (row.answer.size() != 1 || row.answer[0].size() != 1) return nullptr;
  const Form& form = row.answer[0][0];
  const std::vector<std::string_view> names = slot_names(form);
  if (form.repeated || names.empty()) return nullptr;
  for (const std::string_view name : names) {
    if (name.empty()) return nullptr;
  }
  return &form;
}

// The room for an answer: a line for each of the numbers of a single form, "r = ____   c = ____",
// else one line "Răspuns: ____".
std::string room(const SheetExercise& row, std::size_t indent) {
  const std::string margin(indent, ' ');
  const std::size_t room = kWidth - 4 - indent;
  const Form* form = single_form(row);
  if (form == nullptr) {
    const std::string_view label = kAnswerLabel;
    return margin + std::string(label) + " " + underline(room - columns(label) - 1) + "\n";
  }
  const std::vector<std::string_view> names = slot_names(*form);
  std::size_t labels = 0;
  for (const std::string_view name : names)
    labels += name.size() + 3 + 3;
  const std::size_t spare = room > labels ? room - labels : 0;
  const std::size_t each = std::clamp<std::size_t>(spare / names.size(), 4, 20);
  std::string line = margin;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) line += "   ";
    line += std::string(names[k]) + " = " + underline(each);
  }
  return line + "\n";
}

std::string fault_words(const ProgramAnswer& answer) {
  switch (answer.outcome.ending) {
    case Ending::real_fault:
      return std::string(kStopsWithReport) + " „" +
             (answer.reports.empty() ? std::string() : answer.reports.back()) + "”";
    case Ending::integer_divide_fault:
      return std::string(kStopsByIntegerDivide);
    default:
      return "";
  }
}

// The numbers of a part as the key names them: "x1 = 0.5, x2 = 3"; "4 3 2 1" where they have no
// names; for a repeated form, each repetition apart: "i = 1, j = 2; i = 2, j = 1".
std::string slots_text(const ReadPart& part) {
  const std::size_t each = slot_names(*part.form).size();
  std::string text;
  for (std::size_t k = 0; k < part.slots.size(); ++k) {
    const Slot& slot = part.slots[k];
    if (k > 0)
      text += k % each == 0 ? (slot.name.empty() ? " " : "; ") : (slot.name.empty() ? " " : ", ");
    if (!slot.name.empty()) text += std::string(slot.name) + " = ";
    text += slot.value;
  }
  return text;
}

// What the program wrote, in quotes, its further lines under its first: "programul scrie: „…”";
// before a fault, "programul scrie întâi: „…”", and nothing where it wrote nothing.
std::string written_text(const ProgramAnswer& answer, std::size_t indent) {
  const std::string margin(indent, ' ');
  const bool fault = answer.outcome.ending != Ending::normal;
  if (answer.text.empty()) return fault ? "" : margin + std::string(kWritesNothing) + "\n";
  const std::string lead = std::string(fault ? kWritesFirst : kWrites) + " „";
  const std::string under(indent + columns(lead), ' ');
  std::string text = margin + lead;
  for (const char c : answer.text) {
    text += c;
    if (c == '\n') text += under;
  }
  return text + "”\n";
}

// The command that makes the sheet and its key again, as a shell takes it: in lines of at most
// kWidth columns, each but the last ended by " \", the first indented by two blanks and the
// others by four. A list longer than a line stands alone on its line.
std::string make_again(const SheetRequest& request) {
  std::vector<std::string> words = {"exercitii", "--fisa", list_text(request.items), "--samanta",
                                    std::to_string(request.seed)};
  if (request.versions > 1) {
    words.emplace_back("--variante");
    words.push_back(std::to_string(request.versions));
  }
  words.emplace_back("--cheie");
  std::string text;
  std::string line = "  ";
  bool empty = true;
  for (const std::string& word : words) {
    if (!empty && line.size() + 1 + word.size() + 2 > kWidth) {
      text += line + " \\\n";
      line = "    ";
      empty = true;
    }
    if (!empty) line += ' ';
    line += word;
    empty = false;
  }
  return text + line + "\n";
}

std::string version_title(std::string_view title, std::size_t v) {
  return std::string(title) + " · " + std::string(kVersion) + " " + version_letter(v) + "\n";
}

}  // namespace

std::string key_answer(const Problem& problem, const ProgramAnswer& answer) {
  std::string text;
  // The reports shown while the run went on, such as the square root of a negative number.
  const std::size_t shown_before =
      answer.outcome.ending == Ending::real_fault
          ? answer.reports.size() - std::min<std::size_t>(1, answer.reports.size())
          : answer.reports.size();
  for (std::size_t k = 0; k < shown_before; ++k)
    text += std::string(kAfterReport) + " „" + answer.reports[k] + "”, ";
  if (answer.outcome.ending != Ending::normal) return text + fault_words(answer);
  const std::optional<std::vector<ReadPart>> read =
      read_answer(sheet_exercise(problem.choice).answer, answer.text);
  if (!read) return text + std::string(kUnreadAnswer);
  std::string parts;
  for (const ReadPart& part : *read) {
    std::string piece(part.form->words);
    const std::string numbers = slots_text(part);
    if (!numbers.empty()) piece += (piece.empty() ? "" : ": ") + numbers;
    if (piece.empty()) continue;
    parts += (parts.empty() ? "" : "; ") + piece;
  }
  return text + parts;
}

std::string worksheet_text(const Sheet& sheet) {
  std::string text;
  for (std::size_t v = 0; v < sheet.versions.size(); ++v) {
    if (v > 0) text += "\f";
    text += version_title(kWorksheetTitle, v);
    text += std::string(kNameLine) + "\n";
    const std::vector<Problem>& problems = sheet.versions[v];
    for (std::size_t k = 0; k < problems.size(); ++k) {
      const std::string number = numbered(k + 1, problems.size());
      text += "\n";
      wrap(text, number, problems[k].statement);
      text += '\n';
      text += room(sheet_exercise(problems[k].choice), number.size());
    }
  }
  return text;
}

std::string key_text(const Sheet& sheet) {
  std::string text;
  for (std::size_t v = 0; v < sheet.versions.size(); ++v) {
    if (v > 0) text += "\f";
    text += version_title(kKeyTitle, v);
    text += std::string(kMadeAgain) + "\n" + make_again(sheet.request);
    wrap(text, "", kKeyIsTheProgramsOwn);
    text += "\n";
    const std::vector<Problem>& problems = sheet.versions[v];
    for (std::size_t k = 0; k < problems.size(); ++k) {
      const Problem& problem = problems[k];
      const ProgramAnswer answer = run_problem(problem);
      const std::string number = numbered(k + 1, problems.size());
      const std::string trap = problem.trap ? std::string(kTrapMark) + " " : "";
      wrap(text, number, trap + key_answer(problem, answer));
      text += written_text(answer, number.size());
    }
  }
  return text;
}

std::string worksheet_and_key_text(const Sheet& sheet) {
  return worksheet_text(sheet) + "\f" + key_text(sheet);
}

std::string inputs_text(const Sheet& sheet) {
  std::string text;
  for (const std::vector<Problem>& problems : sheet.versions) {
    for (const Problem& problem : problems) {
      if (!text.empty()) text += "\n";
      text += typed_lines(problem);
    }
  }
  return text;
}

}  // namespace exercitii
