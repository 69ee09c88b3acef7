// Descriptors left non-blocking by the parent: a read or write that would wait is refused with
// EAGAIN, and the program must wait for the descriptor instead of taking the refusal for the end
// of its input or for output that cannot be written. Every run here is made twice, once on
// blocking descriptors and once through a helper that sets O_NONBLOCK on them before it starts
// the program, with the input late and the reader slow; the two runs must give the same bytes
// and end the same way, through a pipe and at a pseudo-terminal.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "program_runner.h"

namespace exercitii::testing {
namespace {

using std::chrono::milliseconds;

// Starts `program` in the child of a fork, with O_NONBLOCK set on `nonblocking_fds` (such as
// "0,1") or, when it is empty, on no descriptor.
[[noreturn]] void exec_program(const char* program, const std::string& nonblocking_fds) {
  if (nonblocking_fds.empty()) {
    execl(program, program, static_cast<char*>(nullptr));
  } else {
    execl(EXERCITII_NONBLOCKING, EXERCITII_NONBLOCKING, nonblocking_fds.c_str(), program,
          static_cast<char*>(nullptr));
  }
  _exit(127);
}

struct Ended {
  std::string out;
  int status = -1;  // the raw wait status
};

int wait_for(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Reads `fd` until its end.
void read_to_end(int fd, std::string& out) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return;
    }
  }
}

// Through pipes: the input is written `input_delay` after the start, and standard output is
// read only from `read_delay` after the start, so that its pipe fills up before.
Ended run_through_pipes(const std::string& nonblocking_fds, std::string_view input,
                        milliseconds input_delay, milliseconds read_delay) {
  int in[2];
  int out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return {};
  const char* const program = program_under_test();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    exec_program(program, nonblocking_fds);
  }
  close(in[0]);
  close(out[1]);
  signal(SIGPIPE, SIG_IGN);
  std::thread writer([&] {
    std::this_thread::sleep_for(input_delay);
    std::size_t sent = 0;
    while (sent < input.size()) {
      const ssize_t n = write(in[1], input.data() + sent, input.size() - sent);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    close(in[1]);
  });
  std::this_thread::sleep_for(read_delay);
  Ended e;
  read_to_end(out[0], e.out);
  close(out[0]);
  writer.join();
  e.status = wait_for(pid);
  return e;
}

struct PipeCase {
  const char* name;
  const char* nonblocking_fds;
  std::string input;
  int input_delay_ms;
  int read_delay_ms;
};

void PrintTo(const PipeCase& c, std::ostream* os) {
  *os << c.name;
}

class NonBlockingPipe : public ::testing::TestWithParam<PipeCase> {};

TEST_P(NonBlockingPipe, RunsAsOnBlockingPipes) {
  const PipeCase& c = GetParam();
  const milliseconds input_delay(c.input_delay_ms);
  const milliseconds read_delay(c.read_delay_ms);
  const Ended blocking = run_through_pipes("", c.input, input_delay, read_delay);
  const Ended nonblocking = run_through_pipes(c.nonblocking_fds, c.input, input_delay, read_delay);
  ASSERT_TRUE(WIFEXITED(blocking.status)) << blocking.status;
  EXPECT_EQ(WEXITSTATUS(blocking.status), 0);
  EXPECT_EQ(nonblocking.status, blocking.status);
  EXPECT_EQ(nonblocking.out.size(), blocking.out.size());
  EXPECT_TRUE(nonblocking.out == blocking.out);
  EXPECT_EQ(nonblocking.out.substr(0, kMenuText.size()), kMenuText);
}

// The quotient and remainder of 7 and 2 are read from input that comes late; choice 20 with a
// count of 100 000 writes some 200 KB of prompts, a few times what a pipe holds, with its
// reader asleep at first.
const PipeCase kPipeCases[] = {
    {"InputComesLate", "0", "18\n7\n2\n", 300, 0},
    {"ReaderIsSlow", "1", "20\n100000\n", 0, 300},
    {"InputLateAndReaderSlow", "0,1", "20\n100000\n5\n", 300, 600},
};

std::string pipe_case_name(const ::testing::TestParamInfo<PipeCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NonBlockingPipe, ::testing::ValuesIn(kPipeCases), pipe_case_name);

// One step of a user at a terminal: wait until `prompt` has appeared, then type `keys`.
struct Step {
  std::string prompt;
  std::string keys;
};

// Reads `fd` until `wanted` appears in `seen` at `from` or beyond.
bool read_until(int fd, std::string& seen, const std::string& wanted, std::size_t from) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (seen.find(wanted, from) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// At a pseudo-terminal: each step waits for its prompt and then, after `pause`, types; after
// the last step the screen is left unread for `read_delay` and then read to the end.
Ended run_at_terminal(const std::string& nonblocking_fds, const std::vector<Step>& steps,
                      milliseconds pause, milliseconds read_delay) {
  int master = -1;
  const char* const program = program_under_test();
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) exec_program(program, nonblocking_fds);
  Ended e;
  if (pid < 0) return e;
  // Each prompt is looked for in what appeared after the keys typed for the one before.
  std::size_t from = 0;
  for (const Step& step : steps) {
    if (!read_until(master, e.out, step.prompt, from)) break;
    from = e.out.size();
    std::this_thread::sleep_for(pause);
    if (write(master, step.keys.data(), step.keys.size()) < 0) break;
  }
  std::this_thread::sleep_for(read_delay);
  read_to_end(master, e.out);  // ends with EIO once the program has closed the terminal
  close(master);
  e.status = wait_for(pid);
  return e;
}

struct TerminalCase {
  const char* name;
  const char* nonblocking_fds;
  std::vector<Step> steps;
  int pause_ms;
  int read_delay_ms;
};

void PrintTo(const TerminalCase& c, std::ostream* os) {
  *os << c.name;
}

class NonBlockingTerminal : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(NonBlockingTerminal, RunsAsOnABlockingTerminal) {
  const TerminalCase& c = GetParam();
  const milliseconds pause(c.pause_ms);
  const milliseconds read_delay(c.read_delay_ms);
  const Ended blocking = run_at_terminal("", c.steps, pause, read_delay);
  const Ended nonblocking = run_at_terminal(c.nonblocking_fds, c.steps, pause, read_delay);
  ASSERT_TRUE(WIFEXITED(blocking.status)) << blocking.status;
  EXPECT_EQ(WEXITSTATUS(blocking.status), 0);
  EXPECT_EQ(nonblocking.status, blocking.status);
  EXPECT_EQ(nonblocking.out.size(), blocking.out.size());
  EXPECT_TRUE(nonblocking.out == blocking.out);
}

// A terminal is one open file shared by standard input, output and error, so one descriptor
// made non-blocking makes all three so. The user types only after a pause at each prompt; then
// choice 20 with a count of 5000 and the end of input (Ctrl+D) writes some 10 KB of prompts, more
// than the terminal holds, to a screen that is not read for a while.
const TerminalCase kTerminalCases[] = {
    {"UserTypesLate", "0", {{"Ce doriti?=", "18\n"}, {"a=", "7\n"}, {"b=", "2\n"}}, 300, 0},
    {"ScreenIsReadLate", "0", {{"Ce doriti?=", "20\n"}, {"n=", "5000\n"}, {"a=", "\x04"}}, 0, 300},
};

std::string terminal_case_name(const ::testing::TestParamInfo<TerminalCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, NonBlockingTerminal, ::testing::ValuesIn(kTerminalCases),
                         terminal_case_name);

}  // namespace
}  // namespace exercitii::testing
