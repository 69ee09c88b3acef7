/*
 * Runs the program as a child process with its three standard streams on pipes and returns what it
 * wrote and how it ended. The shorter overloads of run_program pass empty arguments or an empty
 * environment to the longest one, which does the work: it forks, serves all three pipes from one
 * poll loop until both outputs have ended, and only then waits for the child. The path of the
 * program is chosen once per process and shared by later runs.
 */
#include "program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace exercitii::testing {

// The prompt ends without a newline, so kMenuText + answer puts the answer right after the equals
// sign. The extern declaration in the header gives this constant external linkage.
const std::string kMenuText =
    "Pt aflarea daca trei nr date pot fi laturi ale triungiului(1)\n"
    "Pt aflarea daca un numar este pozitiv sau negativ(2)\n"
    "afisarea in ordine crescatoare a patru nr(metoda cu if)(3)\n"
    "Pt aflarea solutiilor daca se dau indicii a,b,c ale ec de gr 2(4)\n"
    "Pt aflarea lungimii si ariei unui cerc(5)\n"
    "Pt alta varianta a lui 4(6)\n"
    "Pt aflarea solutiei unei ecuatii de gradul 1(7)\n"
    "Pt aflarea max unui nr de trei cifre(8)\n"
    "Pt aflarea max dintre 2 nr(9)\n"
    "Pt aflarea cate nr dintr-un sir n impartite la p dau restul k(10)\n"
    "Pt aflarea rez unei ec E=1+1/2*2+1/3*3...+1/n*n(11)\n"
    "Pt aflarea produsului nr diferite de 0 dintr-un sir(12)\n"
    "Pt aflarea rez unei ecuatii E=1/2*3+1/3*4+...+n/(n+1)*(n+2)(13)\n"
    "Pt aflarea unui nr dupa ce se dau cifrele sale(14)\n"
    "Pt aflarea nr cifrelor unui nr(15)\n"
    "Pt aflarea unei expresii=1/x+1/y+1/z(16)\n"
    "Pt aflarea naturii radacinilor unei ec de forma ax*x+bx+c=0(17)\n"
    "Pt aflarea catului si restului impartirii a doua nr date(18)\n"
    "Pt a afla daca un numar natural poate fi scris ca suma de patrate(19)\n"
    "Pt aflarea mediei aritmetice a unui sir pana la intalnirea lui 0(20)\n"
    "Pt aflarea sumei factorilor 1,3,5.. si produsul 2,4,6..(numarul lor)(21)\n"
    "Pt a sorta un sir de numere prin maxim(22)\n"
    "Pt a sorta un sir de numere prin minim(23)\n"
    "Pt a afla cel mai mare raport dintre 2numere al unui raport(24)\n"
    "Ce doriti?=";

const char* program_under_test() {
  // The environment is read at the first call only, and an empty variable counts as unset.
  static const char* const program = [] {
    const char* chosen = std::getenv("EXERCITII_PROGRAM_UNDER_TEST");
    return chosen != nullptr && *chosen != '\0' ? chosen : EXERCITII_PROGRAM;
  }();
  return program;
}

namespace {

// qemu-user writes a line of its own to standard error when the program it runs ends by a
// signal; that line is the emulator's, not the program's.
void drop_emulator_notice(std::string& err) {
  // The last notice is taken, and only where it starts a line. From "a\nqemu: uncaught target
  // signal 8\n", at is 2 and end is 32, so 31 characters go and "a\n" stays.
  constexpr std::string_view kNotice = "qemu: uncaught target signal ";
  const std::size_t at = err.rfind(kNotice);
  if (at == std::string::npos || (at != 0 && err[at - 1] != '\n')) return;
  const std::size_t end = err.find('\n', at);
  err.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
}

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

// Inputs longer than this are left out of the recording: the fuzzer's seeds are small files.
constexpr std::size_t kLongestRecorded = 4096;

// When EXERCITII_RECORD_INPUTS names a directory, every input given to the program is kept there
// in a file named by a digest of its bytes, so that equal inputs are kept once. The file is
// written under a name of its own and then renamed, for test processes running side by side.
void record_input(std::string_view input) {
  const char* dir = std::getenv("EXERCITII_RECORD_INPUTS");
  if (dir == nullptr || *dir == '\0' || input.size() > kLongestRecorded) return;
  std::uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
  // The cast keeps bytes from 0x80 up from being sign-extended into the upper bits of the hash.
  for (const char c : input)
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  // Sixteen hexadecimal digits and the terminating null.
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  const std::filesystem::path file = std::filesystem::path(dir) / name;
  const std::filesystem::path part = file.string() + "." + std::to_string(getpid());
  {
    // The inner block closes the stream, and so flushes it, before the rename gives the file its
    // final name.
    std::ofstream out(part, std::ios::binary);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
    check(out.good(), "recording an input");
  }
  std::filesystem::rename(part, file);
}

}  // namespace

void use_plain_locale() {
  // The character set is looked up in LC_ALL, then LC_CTYPE, then LANG, so one left set would
  // still choose it.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
    unsetenv(variable);
}

ProgramRun run_program(std::string_view input) {
  return run_program(input, {});
}

ProgramRun run_program(std::string_view input, const std::vector<std::string>& args) {
  return run_program(input, args, {});
}

ProgramRun run_program(std::string_view input, const std::vector<std::string>& args,
                       const Environment& environment) {
  if (args.empty() && environment.empty()) record_input(input);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("exercitii"));
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int in_pipe[2];
  int out_pipe[2];
  int err_pipe[2];
  // O_CLOEXEC closes the original descriptors at execv, while the copies made by dup2 stay open.
  // Otherwise the program would hold the write end of its own input and never see it end.
  check(pipe2(in_pipe, O_CLOEXEC) == 0 && pipe2(out_pipe, O_CLOEXEC) == 0 &&
            pipe2(err_pipe, O_CLOEXEC) == 0,
        "pipe");
  const char* const program = program_under_test();
  const pid_t pid = fork();
  check(pid >= 0, "fork");
  if (pid == 0) {
    dup2(in_pipe[0], STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    use_plain_locale();
    // Set after use_plain_locale, so that a test can choose a locale of its own.
    for (const auto& [name, value] : environment)
      setenv(name.c_str(), value.c_str(), 1);
    execv(program, argv.data());
    // Reached only when execv fails. _exit leaves the parent's copied stdio buffers and exit
    // handlers alone.
    _exit(127);
  }
  // While the parent held a write end of an output pipe, reading that pipe would never reach its
  // end.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  // The program may stop reading early; its input pipe then refuses more bytes.
  signal(SIGPIPE, SIG_IGN);
  // A blocking write of a long input could wait for a child that is itself waiting for its full
  // output pipe to be read.
  fcntl(in_pipe[1], F_SETFL, O_NONBLOCK);

  ProgramRun run;
  std::size_t sent = 0;
  int to_child = in_pipe[1];
  if (input.empty()) {
    close(to_child);
    to_child = -1;
  }
  bool out_open = true;
  bool err_open = true;
  char buffer[65536];
  while (out_open || err_open) {
    pollfd fds[3] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}, {to_child, POLLOUT, 0}};
    // poll skips a negative descriptor and sets its revents to 0.
    if (!out_open) fds[0].fd = -1;
    if (!err_open) fds[1].fd = -1;
    if (poll(fds, 3, -1) < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    for (int k = 0; k < 2; ++k) {
      // A hang-up without data also sets revents; read then returns 0 and the stream is marked as
      // ended.
      if (fds[k].revents == 0) continue;
      const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
      if (n > 0) {
        (k == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
      } else {
        (k == 0 ? out_open : err_open) = false;
      }
    }
    if (to_child >= 0 && fds[2].revents != 0) {
      const ssize_t n = write(to_child, input.data() + sent, input.size() - sent);
      if (n > 0) sent += static_cast<std::size_t>(n);
      // A failure other than a full pipe, such as a reader that has gone, counts the rest as sent,
      // so the pipe is closed below. After a partial write of 65536 out of 100000 bytes, the next
      // one offers the remaining 34464.
      if (n < 0 && errno != EAGAIN) sent = input.size();
      if (sent == input.size()) {
        close(to_child);
        to_child = -1;
      }
    }
  }
  // The child may end both outputs before taking all its input. Closing the pipe before waitpid
  // lets a child that still reads reach the end.
  if (to_child >= 0) close(to_child);
  close(out_pipe[0]);
  close(err_pipe[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    check(errno == EINTR, "waitpid");
  // At most one of these two holds, and the other field keeps its default of -1 or 0.
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  // The string_view makes this a comparison of the text of the paths, not of pointers.
  if (program_under_test() != std::string_view(EXERCITII_PROGRAM)) drop_emulator_notice(run.err);
  return run;
}

}  // namespace exercitii::testing
