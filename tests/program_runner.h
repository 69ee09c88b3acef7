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
