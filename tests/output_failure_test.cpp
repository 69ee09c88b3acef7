// Output that cannot be written. The run ends at the first write that fails: with a message on
// standard error and exit status 1, or, for a pipe whose reader has gone, by SIGPIPE as other
// command-line programs end there. It neither loops nor reads more input.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "program_runner.h"
#include "session.h"

namespace exercitii::testing {
namespace {

enum class Stdout { closed, full_device, pipe_without_reader };

struct FailedRun {
  std::string err;
  int exit_status = -1;
  int signal = 0;
  bool ended = false;  // within the time allowed
};

// Runs the program with `args` and `input` on standard input, standard output as `how` says and
// SIGPIPE ignored or at its default, as the shell that starts it leaves it.
FailedRun run_with_stdout(Stdout how, bool ignore_sigpipe, const std::string& input,
                          const std::vector<std::string>& args = {}) {
  int in_pipe[2];
  int err_pipe[2];
  int out_pipe[2];
  if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0 ||
      pipe2(out_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe");
  }
  close(out_pipe[0]);  // the reader is gone before the program starts
  // The input is small enough to wait in the pipe whole.
  if (write(in_pipe[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    throw std::runtime_error("write");
  }
  close(in_pipe[1]);
  const char* const program = testing::program_under_test();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    dup2(in_pipe[0], STDIN_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    switch (how) {
      case Stdout::closed:
        close(STDOUT_FILENO);
        break;
      case Stdout::full_device: {
        const int fd = open("/dev/full", O_WRONLY);
        dup2(fd, STDOUT_FILENO);
        break;
      }
      case Stdout::pipe_without_reader:
        dup2(out_pipe[1], STDOUT_FILENO);
        break;
    }
    signal(SIGPIPE, ignore_sigpipe ? SIG_IGN : SIG_DFL);
    use_plain_locale();
    std::vector<char*> argv = {const_cast<char*>("exercitii")};
    for (const std::string& arg : args)
      argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program, argv.data());
    _exit(127);
  }
  close(in_pipe[0]);
  close(err_pipe[1]);
  close(out_pipe[1]);

  FailedRun run;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      run.ended = true;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  char buffer[4096];
  for (ssize_t n; (n = read(err_pipe[0], buffer, sizeof buffer)) > 0;) {
    run.err.append(buffer, static_cast<std::size_t>(n));
  }
  close(err_pipe[0]);
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

struct Case {
  const char* name;
  Stdout how;
  bool ignore_sigpipe;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

class UnwritableOutput : public ::testing::TestWithParam<Case> {};

// A run that has the whole menu and a long answer to write, one that faults, and one whose
// choice cannot be read.
const char* const kInputs[] = {"25\n", "22\n100\n5\n4\n3\n", "24\n2\n1\n0\n", "x\n", ""};

// A worksheet with its key, which reads nothing.
const std::vector<std::string> kSheet = {"--fisa", "22:5+5", "--samanta", "1", "--cheie"};

TEST_P(UnwritableOutput, EndsAtOnceWithAMessageAndStatusOne) {
  for (const char* input : kInputs) {
    SCOPED_TRACE(::testing::PrintToString(std::string(input)));
    const FailedRun run = run_with_stdout(GetParam().how, GetParam().ignore_sigpipe, input);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, "exercitii: iesirea nu poate fi scrisa\n");
  }
  const FailedRun sheet = run_with_stdout(GetParam().how, GetParam().ignore_sigpipe, "", kSheet);
  ASSERT_TRUE(sheet.ended);
  EXPECT_EQ(sheet.exit_status, 1);
  EXPECT_EQ(sheet.err, "exercitii: iesirea nu poate fi scrisa\n");
}

INSTANTIATE_TEST_SUITE_P(WriteError, UnwritableOutput,
                         ::testing::Values(Case{"Closed", Stdout::closed, false},
                                           Case{"NoSpaceLeft", Stdout::full_device, false},
                                           Case{"PipeWithoutReaderSigpipeIgnored",
                                                Stdout::pipe_without_reader, true}),
                         case_name);

TEST(BrokenPipe, EndsBySigpipeWithNothingMore) {
  for (const char* input : kInputs) {
    SCOPED_TRACE(::testing::PrintToString(std::string(input)));
    const FailedRun run = run_with_stdout(Stdout::pipe_without_reader, false, input);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.signal, SIGPIPE);
    EXPECT_EQ(run.err, "");
  }
  const FailedRun sheet = run_with_stdout(Stdout::pipe_without_reader, false, "", kSheet);
  ASSERT_TRUE(sheet.ended);
  EXPECT_EQ(sheet.signal, SIGPIPE);
  EXPECT_EQ(sheet.err, "");
}

// In-process, over every end-to-end input: an output that refuses its k-th write, for each of
// the first kRefusals writes of the run, and the last when it has fewer. The refused write is the
// last one; the run reads nothing more, shows no report and ends with the output error.
constexpr std::size_t kRefusals = 16;

class RefusingOutput : public OutputStream {
 public:
  RefusingOutput(std::size_t refused, const StringInput& in) : refused_(refused), in_(in) {}
  void write(std::string_view) override {
    ++writes;
    if (writes == refused_) fills_when_refused = in_.fills();
    if (writes >= refused_) throw OutputError();
  }
  std::size_t writes = 0;
  std::size_t fills_when_refused = 0;

 private:
  std::size_t refused_;
  const StringInput& in_;
};

std::vector<std::string> seeds() {
  std::vector<std::string> inputs;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(EXERCITII_CORPUS, ignored)) {
    std::ifstream in(entry.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

TEST(RefusedWrite, EndsTheRunAtOnce) {
  const std::vector<std::string> inputs = seeds();
  ASSERT_FALSE(inputs.empty());
  for (const std::string& input : inputs) {
    for (std::size_t k = 1; k <= kRefusals; ++k) {
      SCOPED_TRACE("write " + std::to_string(k) + " of " + ::testing::PrintToString(input));
      StringInput in(input, 1);
      RefusingOutput out(k, in);
      RecordingBox box;
      Console con(in, out, box);
      const Ending ending = run_session(con).ending;
      if (out.writes < k) {  // the whole run had fewer writes
        EXPECT_NE(ending, Ending::output_error);
        break;
      }
      EXPECT_EQ(ending, Ending::output_error);
      EXPECT_EQ(out.writes, k);
      EXPECT_EQ(in.fills(), out.fills_when_refused);
      EXPECT_TRUE(box.reports.empty());
    }
  }
}

}  // namespace
}  // namespace exercitii::testing
