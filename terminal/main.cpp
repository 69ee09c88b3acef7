// The program's entry: one run on standard input and output, or the usage or the version when
// the command line asks for them.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>

#include "menu/menu.h"
#include "terminal/step_report.h"
#include "terminal/terminal.h"

namespace {

constexpr std::string_view kUsage =
    "Utilizare: exercitii [--pasi] [--help | --version]\n"
    "\n"
    "Exercitii de aritmetica, algebra si geometrie: douazeci si patru de exercitii\n"
    "scolare la consola. O rulare este un exercitiu: programul scrie meniul, intreaba\n"
    "\"Ce doriti?=\", citeste numarul exercitiului, cere pe rand datele lui si scrie\n"
    "raspunsul.\n"
    "\n"
    "Interactiv: porniti exercitii, scrieti numarul exercitiului, apoi fiecare numar\n"
    "cerut, urmat de Enter.\n"
    "Cu raspunsuri pregatite: scrieti intr-un fisier numarul exercitiului si datele\n"
    "lui, cate unul pe rand, si porniti exercitii < raspunsuri.txt\n"
    "\n"
    "  --pasi     scrie la iesirea de eroare pasii rezolvarii, in romana, dupa\n"
    "             raspuns: exercitii --pasi < raspunsuri.txt 2> pasi.txt\n"
    "  --help     afiseaza acest ajutor si iese\n"
    "  --version  afiseaza numele si versiunea si iese\n"
    "\n"
    "Manualul, cu exemple pentru profesori: man exercitii\n";

constexpr std::string_view kVersion =
    "exercitii " EXERCITII_VERSION
    "\n"
    "Copyright (c) 2026 exercitii maintainers\n"
    "Licenta MIT: programul poate fi folosit, schimbat si dat mai departe liber;\n"
    "nu are nicio garantie.\n";

enum class Request { run, usage, version };

// The program takes no arguments and ignores those it is given, except --help, --version and
// --pasi, as GNU programs have them: the first of --help and --version decides, and "--" ends
// the options.
Request requested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg == "--help") return Request::usage;
    if (arg == "--version") return Request::version;
  }
  return Request::run;
}

// Whether the steps of the solution are asked for (--pasi).
bool steps_requested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg == "--pasi") return true;
  }
  return false;
}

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
  const Request request = requested(argc, argv);
  if (request != Request::run) {
    if (write_all(STDOUT_FILENO, request == Request::usage ? kUsage : kVersion)) return 0;
    const EndingRow& failed = row_of(Ending::output_error);
    write_all(STDERR_FILENO, name + ": " + std::string(failed.message) + "\n");
    return failed.status;
  }

  // At a terminal the reports wait for Enter on the terminal itself, which shows them also when
  // standard error goes elsewhere; piped input never waits.
  const int wait_fd = ::isatty(STDIN_FILENO) != 0 ? ::open("/dev/tty", O_RDWR | O_CLOEXEC) : -1;
  // A terminal that draws UTF-8 shows the bytes as the console window draws them.
  Cursor cursor;
  const bool screen = ::isatty(STDOUT_FILENO) != 0;
  FdInput in(STDIN_FILENO, ::isatty(STDIN_FILENO) != 0 ? &cursor : nullptr);
  FdOutput out(STDOUT_FILENO, screen ? &cursor : nullptr, screen && utf8_locale());
  TerminalErrorBox box(name, STDERR_FILENO, wait_fd, &cursor);
  Console con(in, out, box);
  StepReport steps;
  const bool explained = steps_requested(argc, argv);
  if (explained) con.set_observer(&steps);
  const Outcome outcome = run_session(con);
  // The steps go to standard error after everything the run wrote, so that standard output keeps
  // its bytes; a run whose output cannot be written still has them.
  const auto write_steps = [&] {
    if (explained) write_all(STDERR_FILENO, steps.text(utf8_locale()));
  };

  // The answer has no line break after it; at a terminal the shell's prompt that follows the run
  // gets a line of its own all the same. Output that goes elsewhere keeps its bytes.
  const EndingRow& ending = row_of(outcome.ending);
  switch (outcome.ending) {
    case Ending::normal:
    case Ending::real_fault:
      out.end_line();
      write_steps();
      return ending.status;
    case Ending::integer_divide_fault:
      // The processor's fault ends the run at once: this message does not wait.
      box.tell(ending.message);
      out.end_line();
      write_steps();
      end_by_divide_fault();
    case Ending::output_error:
      box.tell(ending.message);
      write_steps();
      return ending.status;
    case Ending::input_error:
      box.tell(std::string(ending.message) + ": " + error_reason(in.error()));
      out.end_line();
      write_steps();
      return ending.status;
  }
  return 0;
}
