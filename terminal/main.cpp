// The program's entry: one run on standard input and output.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>

#include "menu/menu.h"
#include "terminal/terminal.h"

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

}  // namespace

int main(int argc, char** argv) {
  using namespace exercitii;
  const std::string name = program_name(argc > 0 ? argv[0] : nullptr);
  // At a terminal the reports wait for Enter on the terminal itself; piped input never waits.
  const int wait_fd = ::isatty(STDIN_FILENO) != 0 ? ::open("/dev/tty", O_RDONLY | O_CLOEXEC) : -1;

  FdInput in(STDIN_FILENO);
  FdOutput out(STDOUT_FILENO);
  TerminalErrorBox box(name, STDERR_FILENO, wait_fd);
  Console con(in, out, box);
  const Outcome outcome = run_session(con);

  switch (outcome.ending) {
    case Ending::normal:
      return 0;
    case Ending::real_fault:
      return 3;
    case Ending::integer_divide_fault:
      write_all(STDERR_FILENO,
                name + ": impartire intreaga imposibila (impartitor 0 sau cat prea mare)\n");
      end_by_divide_fault();
    case Ending::output_error:
      write_all(STDERR_FILENO, name + ": iesirea nu poate fi scrisa\n");
      return 1;
  }
  return 0;
}
