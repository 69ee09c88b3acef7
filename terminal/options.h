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

// An option of the command line. `value` names the value of an option that takes one ("N" for
// "--x N" or "--x=N") and is empty for one that takes none. An option that `replaces_run` is
// answered instead of a run (--help, --version); the others go with the run. `help` is its line
// of --help, in Romanian with diacritics; a line break in it goes on under the first line.
struct OptionRow {
  std::string_view name;
  std::string_view value;
  bool replaces_run;
  std::string_view help;
};

// The program's options. A new option is one more row.
#define EXERCITII_OPTIONS(X)                                                \
  X(steps, "--pasi", "", false,                                             \
    "scrie la ieșirea de eroare pașii rezolvării, în română, după\n" \
    "răspuns: exercitii --pasi < raspunsuri.txt 2> pasi.txt")               \
  X(help, "--help", "", true, "afișează acest ajutor și iese")              \
  X(version, "--version", "", true, "afișează numele și versiunea și iese")

enum class Option {
#define X(id, name, value, replaces_run, help) id,
  EXERCITII_OPTIONS(X)
#undef X
};

inline constexpr std::array kOptions = {
#define X(id, name, value, replaces_run, help) OptionRow{name, value, replaces_run, help},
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
  // The row of the first option given that replaces the run: of --help and --version, the first
  // decides.
  std::optional<std::size_t> answer;
  // Why the command line is refused, in Romanian with diacritics, naming the argument: an
  // unknown option, an extra argument, an option without its value or with one it does not
  // take. Empty for a command line that is taken.
  std::string error;

  bool has(Option o) const { return given[static_cast<std::size_t>(o)]; }
};

// Reads the arguments that follow the program's name. Options are matched whole, with no
// abbreviations and no short forms; a value follows its option as the next argument or after
// "=". An argument "--" ends the options, and the program takes no other arguments, so every
// argument that is not an option, and every one after "--", is an extra argument. A command
// line with an error is refused whatever else it holds.
CommandLine read_command_line(std::span<const char* const> args,
                              std::span<const OptionRow> table = kOptions);

}  // namespace exercitii
