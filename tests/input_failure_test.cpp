// Input that cannot be read is not the end of the input: the run ends at the failing read, keeps
// everything written before it, names the error on standard error and exits with status 1.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "program_runner.h"
#include "session.h"

namespace exercitii::testing {
namespace {

// The program with standard input opened on `path` with the open flags `flags`, in the C locale
// or, when it is given, with LC_ALL `lc_all`.
ProgramRun run_with_stdin_at(const char* path, int flags = O_RDONLY, const char* lc_all = nullptr) {
  int out_pipe[2];
  int err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe");
  }
  const char* const program = program_under_test();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    const int fd = open(path, flags);
    dup2(fd, STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    use_plain_locale();
    if (lc_all != nullptr) setenv("LC_ALL", lc_all, 1);
    execl(program, "exercitii", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out_pipe[1]);
  close(err_pipe[1]);
  ProgramRun run;
  char buffer[4096];
  for (ssize_t n; (n = read(out_pipe[0], buffer, sizeof buffer)) > 0;) {
    run.out.append(buffer, static_cast<std::size_t>(n));
  }
  for (ssize_t n; (n = read(err_pipe[0], buffer, sizeof buffer)) > 0;) {
    run.err.append(buffer, static_cast<std::size_t>(n));
  }
  close(out_pipe[0]);
  close(err_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

// The reason is the program's own, in Romanian like the rest of the message: with diacritics
// where the locale is UTF-8, in ASCII otherwise.
TEST(ReadError, StandardInputThatCannotBeReadEndsWithTheReasonAndStatusOne) {
  struct Case {
    const char* path;
    int flags;
    const char* lc_all;
    const char* message;
  };
  const Case cases[] = {
      {"/", O_RDONLY, nullptr, "intrarea nu poate fi citita: este un director"},
      {"/dev/null", O_WRONLY, nullptr,
       "intrarea nu poate fi citita: descriptorul nu este deschis pentru citire"},
      {"/", O_RDONLY, "C.UTF-8", "intrarea nu poate fi citită: este un director"},
      {"/", O_RDONLY, "C", "intrarea nu poate fi citita: este un director"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.lc_all != nullptr ? c.lc_all : ""));
    const ProgramRun run = run_with_stdin_at(c.path, c.flags, c.lc_all);
    EXPECT_EQ(run.out, kMenuText);
    EXPECT_EQ(run.err, std::string("exercitii: ") + c.message + "\n");
    EXPECT_EQ(run.exit_status, 1);
  }
}

// An input that delivers its pieces, then cannot be read.
class FailingInput : public InputStream {
 public:
  explicit FailingInput(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {}
  bool fill(std::string& buffer) override {
    if (next_ == pieces_.size()) throw InputError();
    buffer = pieces_[next_++];
    return true;
  }

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
};

// In-process, wherever the error comes: at the choice, between two reads of an exercise, in a
// loop of reads. What was written before the failing read is kept, and nothing after it.
TEST(ReadError, EndsTheRunAtTheFailingReadKeepingWhatWasWritten) {
  struct Case {
    std::vector<std::string> pieces;
    std::string after_menu;
  };
  const Case cases[] = {
      {{}, ""},
      {{"16\n"}, "x="},
      {{"16\n", "1\n"}, "x=y="},
      {{"16\n1 2"}, "x=y="},  // the second number is not ended: its read wants more
      {{"22\n", "5\n", "3\n4\n"}, "n=a[0]=a[1]=a[2]="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.pieces));
    FailingInput in(c.pieces);
    StringOutput out;
    const Session s = run_session_on(in, out);
    EXPECT_EQ(s.outcome.ending, Ending::input_error);
    EXPECT_EQ(s.out, kMenuText + c.after_menu);
    EXPECT_TRUE(s.reports.empty());
  }
}

}  // namespace
}  // namespace exercitii::testing
