#include "terminal/texts.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <vector>

#include "console/steps.h"
#include "terminal/options.h"

namespace exercitii {

namespace {

// What --help says between the synopsis and the options, and after them.
constexpr std::string_view kAbout =
    "Exerciții de aritmetică, algebră și geometrie: douăzeci și patru de exerciții\n"
    "școlare la consolă. O rulare este un exercițiu: programul scrie meniul, întreabă\n"
    "„Ce doriti?=”, citește numărul exercițiului, cere pe rând datele lui și scrie\n"
    "răspunsul.\n"
    "\n"
    "Interactiv: porniți exercitii, scrieți numărul exercițiului, apoi fiecare număr\n"
    "cerut, urmat de Enter.\n"
    "Cu răspunsuri pregătite: scrieți într-un fișier numărul exercițiului și datele\n"
    "lui, câte unul pe rând, și porniți exercitii < raspunsuri.txt\n";
constexpr std::string_view kManual = "Manualul, cu exemple pentru profesori: man exercitii\n";

constexpr std::string_view kVersion =
    "exercitii " EXERCITII_VERSION
    "\n"
    "Copyright (c) 2026 exercitii maintainers\n"
    "Licența MIT: programul poate fi folosit, schimbat și dat mai departe liber;\n"
    "nu are nicio garanție.\n";

std::string quoted(std::string_view text) {
  std::string quoted = "„";
  quoted += text;
  quoted += "”";
  return quoted;
}

// An option as the usage shows it: "--x" or "--x N".
std::string shown(const OptionRow& row) {
  std::string text(row.name);
  if (!row.value.empty()) {
    text += ' ';
    text += row.value;
  }
  return text;
}

}  // namespace

std::string localized(std::string_view text, bool utf8) {
  return utf8 ? std::string(text) : without_diacritics(text);
}

// "Utilizare: exercitii [--pasi] [--help | --version]": each option that goes with a run in
// brackets of its own, then those that answer instead, one of them, in one pair. Under it, where
// there are options of a sheet, the command of a sheet: "   sau: exercitii --fisa LISTA
// --samanta N [--variante N] [--cheie | --intrari]", the required options bare, each other one
// with a value in brackets of its own, the alternatives in one pair.
std::string usage_line() {
  std::string line = "Utilizare: exercitii";
  std::string instead;
  // The words of the command of a sheet; the alternatives stand in one of them.
  std::vector<std::string> sheet;
  std::string alternatives;
  std::size_t alternatives_at = 0;
  for (const OptionRow& row : kOptions) {
    switch (row.goes) {
      case Goes::run:
        line += " [" + shown(row) + "]";
        break;
      case Goes::answer:
        instead += (instead.empty() ? "" : " | ") + shown(row);
        break;
      case Goes::sheet:
        if (row.required) {
          sheet.push_back(shown(row));
        } else if (!row.value.empty()) {
          sheet.push_back(std::string("[") + shown(row) + "]");
        } else {
          if (alternatives.empty()) {
            alternatives_at = sheet.size();
            sheet.emplace_back();
          }
          alternatives += (alternatives.empty() ? "" : " | ") + shown(row);
        }
        break;
    }
  }
  if (!instead.empty()) line += " [" + instead + "]";
  if (sheet.empty()) return line;
  if (!alternatives.empty()) sheet[alternatives_at] = std::string("[") + alternatives + "]";
  line += "\n   sau: exercitii";
  for (const std::string& word : sheet)
    line += " " + word;
  return line;
}

// The options' lines: "  --pasi     scrie ...", their help in one column two blanks after the
// longest option; a help's further lines in the same column.
std::string usage() {
  std::size_t width = 0;
  for (const OptionRow& row : kOptions)
    width = std::max(width, shown(row).size());
  const std::string column(2 + width + 2, ' ');
  std::string options;
  for (const OptionRow& row : kOptions) {
    std::string line = "  " + shown(row);
    line.resize(column.size(), ' ');
    for (const char c : row.help) {
      line += c;
      if (c == '\n') line += column;
    }
    options += line + "\n";
  }
  return usage_line() + "\n\n" + std::string(kAbout) + "\n" + options + "\n" + std::string(kManual);
}

std::string version() {
  return std::string(kVersion);
}

std::string unknown_option(std::string_view option) {
  return "opțiune necunoscută: " + quoted(option);
}

std::string extra_argument(std::string_view argument) {
  return "argument în plus: " + quoted(argument);
}

std::string missing_value(std::string_view option, std::string_view value) {
  std::string text = "opțiunea " + quoted(option) + " cere o valoare: ";
  text += option;
  text += ' ';
  text += value;
  return text;
}

std::string unwanted_value(std::string_view option) {
  return "opțiunea " + quoted(option) + " nu primește o valoare";
}

std::string not_together(std::string_view option, std::string_view other) {
  return "opțiunile " + quoted(option) + " și " + quoted(other) + " nu merg împreună";
}

std::string requires_also(std::string_view option, std::string_view required,
                          std::string_view value) {
  std::string text = "opțiunea " + quoted(option) + " cere și ";
  text += required;
  if (!value.empty()) {
    text += ' ';
    text += value;
  }
  return text;
}

std::string refusal(std::string_view program, std::string_view reason) {
  std::string text(program);
  text += ": ";
  text += reason;
  text += '\n';
  text += usage_line();
  text += "\nPentru ajutor: exercitii --help\n";
  return text;
}

std::string_view ending_message(Ending ending) {
  switch (ending) {
    case Ending::normal:
    case Ending::real_fault:
      return "";
    case Ending::integer_divide_fault:
      return "împărțire întreagă imposibilă (împărțitor 0 sau cât prea mare)";
    case Ending::output_error:
      return "ieșirea nu poate fi scrisă";
    case Ending::input_error:
      return "intrarea nu poate fi citită";
  }
  return "";
}

std::string error_reason(int error) {
  switch (error) {
    case EISDIR:
      return "este un director";
    case EBADF:
      return "descriptorul nu este deschis pentru citire";
    case EIO:
      return "eroare de intrare/ieșire";
    case EINVAL:
      return "argument invalid (fișierul nu poate fi citit așa)";
    case ENXIO:
      return "dispozitivul nu există";
    case EACCES:
    case EPERM:
      return "acces interzis";
    case ENOMEM:
    case ENOBUFS:
      return "memorie insuficientă";
    case ECONNRESET:
      return "conexiunea a fost întreruptă de celălalt capăt";
    case ENOTCONN:
      return "conexiunea nu este stabilită";
    case ETIMEDOUT:
      return "timpul de așteptare a expirat";
    case EOVERFLOW:
      return "valoare prea mare pentru tipul de date";
    case ESTALE:
      return "fișier din rețea care nu mai există";
    default:
      return "eroarea de sistem " + std::to_string(error);
  }
}

}  // namespace exercitii
