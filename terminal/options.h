// The command line: the program's options, one row each, and the reading of the arguments
// against such a table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace exercitii {

// What an option goes with: a run of the program; the writing of a worksheet, instead of a run;
// or an answer instead of either (--help, --version).
enum class Goes { run, sheet, answer };

// An option of the command line. `value` names the value of an option that takes one ("N" for
// "--x N" or "--x=N") and is empty for one that takes none. An option of a sheet that is
// `required` is given on every command line of a sheet; the options of a sheet that are neither
// required nor take a value are alternatives, of which one at most is given (--cheie, --intrari).
// `help` is its line of --help, in Romanian with diacritics; a line break in it goes on under the
// first line.
struct OptionRow {
  std::string_view name;
  std::string_view value;
  Goes goes;
  bool required;
  std::string_view help;
};

// The program's options. A new option is one more row.
#define EXERCITII_OPTIONS(X)                                                  \
  X(steps, "--pasi", "", Goes::run, false,                                    \
    "scrie la ieșirea de eroare pașii rezolvării, în română, după\n"   \
    "răspuns: exercitii --pasi < raspunsuri.txt 2> pasi.txt")                 \
  X(sheet, "--fisa", "LISTA", Goes::sheet, true,                              \
    "scrie, în loc de o rulare, o fișă de lucru cu problemele din\n"       \
    "LISTA: 6:5,18:3+2 cere 5 probleme din exercițiul 6, apoi 3\n"           \
    "din exercițiul 18 și 2 capcane, la care programul nu dă\n"            \
    "răspunsul din matematică")                                               \
  X(seed, "--samanta", "N", Goes::sheet, true,                                \
    "sămânța fișei, de la 0 la 4294967295: aceeași sămânță dă\n"    \
    "aceleași probleme")                                                      \
  X(versions, "--variante", "N", Goes::sheet, false,                          \
    "câte variante are fișa, A, B și așa mai departe, fiecare cu\n"       \
    "alte numere: de la 1 (dacă lipsește) la 26")                             \
  X(key, "--cheie", "", Goes::sheet, false,                                   \
    "scrie după fișă și cheia ei, cu răspunsurile programului, pe\n"     \
    "pagini separate")                                                        \
  X(inputs, "--intrari", "", Goes::sheet, false,                              \
    "scrie, în loc de fișă, ce se tastează pentru fiecare problemă,\n"   \
    "câte un paragraf, de dat programului la intrare")                        \
  X(help, "--help", "", Goes::answer, false, "afișează acest ajutor și iese") \
  X(version, "--version", "", Goes::answer, false, "afișează numele și versiunea și iese")

enum class Option {
#define X(id, name, value, goes, required, help) id,
  EXERCITII_OPTIONS(X)
#undef X
};

inline constexpr std::array kOptions = {
#define X(id, name, value, goes, required, help) OptionRow{name, value, goes, required, help},
    EXERCITII_OPTIONS(X)
#undef X
};

constexpr const OptionRow& row_of(Option o) {
  return kOptions[static_cast<std::size_t>(o)];
}

// A command line read against a table of options, each field indexed as the table's rows.
struct CommandLine {
  std::vector<bool> given;
  std::vector<std::string> values;  // of an option given more than once, the last value
  std::vector<std::size_t> order;   // the rows of the options given, in the order first given
  // The row of the first option given that answers instead of a run: of --help and --version,
  // the first decides.
  std::optional<std::size_t> answer;
  // Why the command line is refused, in Romanian with diacritics, naming the argument: an
  // unknown option, an extra argument, an option without its value or with one it does not
  // take; and, where no option answers instead, options that do not go together (of a run and
  // of a sheet, two alternatives of a sheet) or an option of a sheet without one that a sheet
  // requires. Empty for a command line that is taken.
  std::string error;

  bool has(Option o) const { return given[static_cast<std::size_t>(o)]; }
  const std::string& value(Option o) const { return values[static_cast<std::size_t>(o)]; }
};

// Reads the arguments that follow the program's name. Options are matched whole, with no
// abbreviations and no short forms; a value follows its option as the next argument or after
// "=". An argument "--" ends the options, and the program takes no other arguments, so every
// argument that is not an option, and every one after "--", is an extra argument. A command
// line with such an error is refused whatever else it holds; one that answers instead of a run
// is not asked whether its other options go together.
CommandLine read_command_line(std::span<const char* const> args,
                              std::span<const OptionRow> table = kOptions);

}  // namespace exercitii
