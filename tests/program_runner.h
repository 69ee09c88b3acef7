// Runs the built program as a user's shell would, with given bytes on its standard input.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace exercitii::testing {

struct ProgramRun {
  std::string out;       // standard output, every byte
  std::string err;       // standard error
  int exit_status = -1;  // the status of a normal exit, or -1
  int signal = 0;        // the signal that ended it, or 0
};

// The program that the end-to-end tests run: the one built beside the tests, or the one that
// EXERCITII_PROGRAM_UNDER_TEST names, such as a script that runs a build for another processor
// under an emulator.
const char* program_under_test();

// In the child of a fork, before it starts the program: the locale of the environment unset
// (LC_ALL, LC_CTYPE, LANG), so that the program runs in the C locale, whose character set is not
// UTF-8, and writes its own messages in ASCII whatever the locale of the tests. A test that wants
// another locale sets it afterwards.
void use_plain_locale();

// Runs the program with `input` on standard input (then its end) and waits for it to end.
ProgramRun run_program(std::string_view input);
// The same with `args` on its command line, after the program's name.
ProgramRun run_program(std::string_view input, const std::vector<std::string>& args);

// The same with variables of the environment set, such as {"LC_ALL", "C.UTF-8"}.
using Environment = std::vector<std::pair<std::string, std::string>>;
ProgramRun run_program(std::string_view input, const std::vector<std::string>& args,
                       const Environment& environment);

// The 24 menu lines and the choice prompt, exactly as every run begins.
extern const std::string kMenuText;

}  // namespace exercitii::testing
