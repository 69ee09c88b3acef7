// The program's entry: one run on standard input and output, or the usage or the version when
// the command line asks for them, or the reason why a command line is refused.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "menu/menu.h"
#include "sheets/request.h"
#include "sheets/sheet.h"
#include "terminal/options.h"
#include "terminal/step_report.h"
#include "terminal/terminal.h"
#include "terminal/texts.h"

namespace {

// The program file's name without its directory, for the title of the reports.
std::string program_name(const char* argv0) {
  std::string_view path = argv0 != nullptr && *argv0 != '\0' ? argv0 : "exercitii";
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return std::string(path.empty() ? "exercitii" : path);
}

// Ends the run the way the processor's divide fault does: killed by SIGFPE, without a core file.
[[noreturn]] void end_by_divide_fault() {
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  std::signal(SIGFPE, SIG_DFL);
  std::raise(SIGFPE);
  _exit(128 + SIGFPE);
}

// The exit status of a command line that is refused, as command-line programs have it.
constexpr int kRefusedStatus = 2;

// Whether the locale is UTF-8, asked the first time that the program writes a text of its own or
// writes to a terminal: loading the locale is a good part of the start of a short run, which
// most runs into a pipe never need.
bool utf8() {
  static const bool utf8 = exercitii::utf8_locale();
  return utf8;
}

// Writes the worksheet that the command line asks for, its key or its inputs, to standard output;
// a list, a seed or a number of versions that cannot be read refuses the command line.
int write_sheet(const exercitii::CommandLine& line, const std::string& name) {
  using namespace exercitii;
  std::string refused;
  const auto read = [&refused](auto read_value, const std::string& text, auto& into) {
    auto value = read_value(text);
    if (const std::string* error = std::get_if<std::string>(&value)) {
      if (refused.empty()) refused = *error;
    } else {
      into = std::get<0>(value);
    }
  };
  SheetRequest request;
  read(read_sheet_list, line.value(Option::sheet), request.items);
  read(read_seed, line.value(Option::seed), request.seed);
  if (line.has(Option::versions))
    read(read_versions, line.value(Option::versions), request.versions);
  if (!refused.empty()) {
    write_all(STDERR_FILENO, localized(refusal(name, refused), utf8()));
    return kRefusedStatus;
  }
  const Sheet sheet = draw_sheet(request);
  const std::string text = line.has(Option::inputs) ? inputs_text(sheet)
                           : line.has(Option::key)  ? worksheet_and_key_text(sheet)
                                                    : worksheet_text(sheet);
  if (write_all(STDOUT_FILENO, text)) return 0;
  write_all(
      STDERR_FILENO,
      localized(name + ": " + std::string(ending_message(Ending::output_error)) + "\n", utf8()));
  return row_of(Ending::output_error).status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace exercitii;
  const std::string name = program_name(argc > 0 ? argv[0] : nullptr);
  const CommandLine line =
      read_command_line(std::span<const char* const>(argv + std::min(argc, 1), argv + argc));
  // A command line that is refused, or one answered instead of a run, reads nothing.
  if (!line.error.empty()) {
    write_all(STDERR_FILENO, localized(refusal(name, line.error), utf8()));
    return kRefusedStatus;
  }
  if (line.answer) {
    const bool help = *line.answer == static_cast<std::size_t>(Option::help);
    if (write_all(STDOUT_FILENO, localized(help ? usage() : version(), utf8()))) return 0;
    const EndingRow& failed = row_of(Ending::output_error);
    write_all(
        STDERR_FILENO,
        localized(name + ": " + std::string(ending_message(Ending::output_error)) + "\n", utf8()));
    return failed.status;
  }
  if (line.has(Option::sheet)) return write_sheet(line, name);

  // At a terminal the reports wait for Enter on the terminal itself, which shows them also when
  // standard error goes elsewhere; piped input never waits.
  const int wait_fd = ::isatty(STDIN_FILENO) != 0 ? ::open("/dev/tty", O_RDWR | O_CLOEXEC) : -1;
  // A terminal that draws UTF-8 shows the bytes as the console window draws them.
  Cursor cursor;
  const bool screen = ::isatty(STDOUT_FILENO) != 0;
  FdInput in(STDIN_FILENO, ::isatty(STDIN_FILENO) != 0 ? &cursor : nullptr);
  FdOutput out(STDOUT_FILENO, screen ? &cursor : nullptr, screen && utf8());
  TerminalErrorBox box(name, STDERR_FILENO, wait_fd, &cursor, wait_fd >= 0 && utf8());
  Console con(in, out, box);
  StepReport steps;
  const bool explained = line.has(Option::steps);
  if (explained) con.set_observer(&steps);
  const Outcome outcome = run_session(con);
  // The steps go to standard error after everything the run wrote, so that standard output keeps
  // its bytes; a run whose output cannot be written still has them.
  const auto write_steps = [&] {
    if (explained) write_all(STDERR_FILENO, steps.text(utf8()));
  };

  // The answer has no line break after it; at a terminal the shell's prompt that follows the run
  // gets a line of its own all the same. Output that goes elsewhere keeps its bytes.
  const EndingRow& ending = row_of(outcome.ending);
  const auto message = [&] { return localized(ending_message(outcome.ending), utf8()); };
  switch (outcome.ending) {
    case Ending::normal:
    case Ending::real_fault:
      out.end_line();
      write_steps();
      return ending.status;
    case Ending::integer_divide_fault:
      // The processor's fault ends the run at once: this message does not wait.
      box.tell(message());
      out.end_line();
      write_steps();
      end_by_divide_fault();
    case Ending::output_error:
      box.tell(message());
      write_steps();
      return ending.status;
    case Ending::input_error:
      box.tell(message() + ": " + localized(error_reason(in.error()), utf8()));
      out.end_line();
      write_steps();
      return ending.status;
  }
  return 0;
}
