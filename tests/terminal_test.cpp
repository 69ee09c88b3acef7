// The console at a terminal: prompts are on the screen before the user types, and a report
// waits for Enter on the terminal while piped input never waits.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "program_runner.h"
#include "terminal/terminal.h"

namespace exercitii {
namespace {

// The request for Enter after a report, as the program writes it in the C locale.
const std::string kRequest = "Apasati Enter pentru a continua...";

// Reads from `fd` until `wanted` has appeared in what was read, or `timeout_ms` has passed.
bool read_until(int fd, std::string& seen, const std::string& wanted, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (seen.find(wanted) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// Types `keys` at the terminal.
bool type(int master, std::string_view keys) {
  return write(master, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
}

// Starts the program on a new pseudo-terminal whose master side is `master`; standard input,
// standard error or standard output go to `stdin_fd`, `stderr_fd` or `stdout_fd` instead when
// they are given, and LC_ALL is `lc_all` when it is given, else the locale is C.
pid_t start_at_terminal(int& master, int stdin_fd = -1, int stderr_fd = -1, int stdout_fd = -1,
                        const char* lc_all = nullptr) {
  const char* const program = testing::program_under_test();
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (stdin_fd >= 0) dup2(stdin_fd, STDIN_FILENO);
    if (stderr_fd >= 0) dup2(stderr_fd, STDERR_FILENO);
    if (stdout_fd >= 0) dup2(stdout_fd, STDOUT_FILENO);
    testing::use_plain_locale();
    if (lc_all != nullptr) setenv("LC_ALL", lc_all, 1);
    execl(program, "exercitii", static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits up to `timeout_ms` for the program to end; false if it is still running.
bool ended_within(pid_t pid, int& status, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Everything that can be read from `fd` now, without waiting.
std::string drain(int fd) {
  std::string text;
  fcntl(fd, F_SETFL, O_NONBLOCK);
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// Everything the screen gets until the program has ended and closed the terminal.
std::string read_to_end(int master, std::string screen = {}) {
  read_until(master, screen, std::string(1, '\0') + "never written", 5000);
  return screen;
}

// How often `text` stands in `in`.
int occurrences(const std::string& in, std::string_view text) {
  int n = 0;
  for (std::size_t at = in.find(text); at != std::string::npos; at = in.find(text, at + 1))
    ++n;
  return n;
}

// The program at a pseudo-terminal, typed into like a user would: every prompt shows before
// anything is typed for it.
TEST(TerminalSession, PromptIsOnScreenBeforeInputIsTyped) {
  int master = -1;
  const pid_t pid = start_at_terminal(master);
  ASSERT_GE(pid, 0);
  std::string screen;
  EXPECT_TRUE(read_until(master, screen, "Ce doriti?=", 5000)) << screen;
  ASSERT_TRUE(type(master, "2\n"));
  EXPECT_TRUE(read_until(master, screen, "a=", 5000)) << screen;
  ASSERT_TRUE(type(master, "-5\n"));
  EXPECT_TRUE(read_until(master, screen, "a este negativ", 5000)) << screen;
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A real fault at a terminal: the report waits for Enter before the run ends with status 3. The
// request is the program's own text, with diacritics where the locale is UTF-8.
TEST(TerminalSession, FaultReportWaitsForEnter) {
  const std::pair<const char*, std::string> locales[] = {
      {nullptr, kRequest},
      {"C.UTF-8", "Apăsați Enter pentru a continua..."},
  };
  for (const auto& [lc_all, request] : locales) {
    SCOPED_TRACE(lc_all != nullptr ? lc_all : "C");
    int master = -1;
    const pid_t pid = start_at_terminal(master, -1, -1, -1, lc_all);
    ASSERT_GE(pid, 0);
    std::string screen;
    ASSERT_TRUE(read_until(master, screen, "Ce doriti?=", 5000)) << screen;
    ASSERT_TRUE(type(master, "17\n0\n1\n1\n"));
    EXPECT_TRUE(read_until(master, screen, request, 5000)) << screen;
    EXPECT_NE(screen.find("exercitii: Floating Point: Divide by Zero\r\n" + request),
              std::string::npos)
        << screen;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the run must wait for Enter";
    ASSERT_TRUE(type(master, "\n"));
    waitpid(pid, &status, 0);
    close(master);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
  }
}

// Standard error in a file: the wait is on the terminal, which shows the report and the request
// too, while standard error still gets them.
TEST(TerminalSession, WaitIsVisibleWithStandardErrorRedirected) {
  int err[2];
  ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
  int master = -1;
  const pid_t pid = start_at_terminal(master, -1, err[1]);
  ASSERT_GE(pid, 0);
  close(err[1]);
  std::string screen;
  ASSERT_TRUE(read_until(master, screen, "Ce doriti?=", 5000)) << screen;
  ASSERT_TRUE(type(master, "17\n0\n1\n1\n"));
  EXPECT_TRUE(read_until(master, screen, kRequest, 5000)) << screen;
  // Typed ahead, the answers were echoed before the prompts, and the report follows "c=".
  EXPECT_NE(screen.find("c=\r\nexercitii: Floating Point: Divide by Zero\r\n" + kRequest),
            std::string::npos)
      << screen;
  int status = 0;
  EXPECT_FALSE(ended_within(pid, status, 200)) << "the run must wait for Enter";
  ASSERT_TRUE(type(master, "\n"));
  ASSERT_TRUE(ended_within(pid, status, 5000));
  close(master);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
  EXPECT_EQ(drain(err[0]), "exercitii: Floating Point: Divide by Zero\n" + kRequest + "\n");
  close(err[0]);
}

// A report at a terminal starts on a line of its own, and only one: after the end of input typed
// at a prompt (Ctrl-D), after answers typed ahead of their prompts, after prompts written for
// piped input, and after an answer typed at its prompt, whose Enter already ended the line. The
// integer divide fault's message ends the run at once, without waiting.
TEST(TerminalSession, ReportStartsOnALineOfItsOwn) {
  struct Step {
    const char* prompt;  // on the screen before the keys are typed
    const char* keys;
  };
  struct Case {
    const char* name;
    std::vector<Step> typed;  // at the terminal
    const char* piped;        // or on standard input, a pipe
    const char* shown;        // on the screen
    bool waits;
    int exit_status;  // or -1 for SIGFPE
  };
  const Case cases[] = {
      {"end of input at a prompt",
       {{"Ce doriti?=", "16\n"}, {"x=", "\x04"}},
       nullptr,
       "x=y=z=\r\nexercitii: Floating Point: Divide by Zero\r\nApasati Enter",
       true,
       3},
      {"typed ahead",
       {{"Ce doriti?=", "16\n0\n1\n1\n"}},
       nullptr,
       "x=y=z=\r\nexercitii: Floating Point: Divide by Zero\r\nApasati Enter",
       true,
       3},
      {"piped input",
       {},
       "16\n",
       "x=y=z=\r\nexercitii: Floating Point: Divide by Zero\r\n",
       false,
       3},
      {"integer divide after Enter",
       {{"Ce doriti?=", "18\n"}, {"a=", "7\n"}, {"b=", "0\n"}},
       nullptr,
       "b=0\r\nexercitii: impartire intreaga imposibila",
       false,
       -1},
      {"integer divide, piped",
       {},
       "18\n7\n0\n",
       "a=b=\r\nexercitii: impartire intreaga imposibila",
       false,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int in[2];
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    int master = -1;
    const pid_t pid = start_at_terminal(master, c.piped != nullptr ? in[0] : -1);
    ASSERT_GE(pid, 0);
    close(in[0]);
    if (c.piped != nullptr) {
      ASSERT_TRUE(type(in[1], c.piped));
    }
    close(in[1]);
    std::string screen;
    for (const Step& step : c.typed) {
      ASSERT_TRUE(read_until(master, screen, step.prompt, 5000)) << screen;
      // The program is waiting for the line by now, as for a user who reads the prompt first.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ASSERT_TRUE(type(master, step.keys));
    }
    EXPECT_TRUE(read_until(master, screen, c.shown, 5000)) << screen;
    int status = 0;
    if (c.waits) {
      EXPECT_FALSE(ended_within(pid, status, 200)) << "the run must wait for Enter";
      ASSERT_TRUE(type(master, "\n"));
    }
    ASSERT_TRUE(ended_within(pid, status, 5000)) << screen;
    close(master);
    if (c.exit_status >= 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exit_status) << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGFPE) << status;
    }
  }
}

// A report and its request for Enter appear once on the screen, where standard error is the
// terminal waited on as where it goes to a file; the file then gets them once more.
TEST(TerminalSession, ReportIsShownOnce) {
  struct Case {
    const char* keys;  // typed after the choice prompt
    std::vector<std::string> reports;
    int exit_status;
  };
  const Case cases[] = {
      {"16\n0\n1\n2\n", {"exercitii: Floating Point: Divide by Zero"}, 3},
      // The root's NaN is then compared.
      {"1\n1\n-1\n2\n", {"exercitii: sqrt: DOMAIN error", "exercitii: Floating Point: Invalid"}, 3},
  };
  for (const Case& c : cases) {
    for (const bool to_file : {false, true}) {
      SCOPED_TRACE(c.reports.front() + (to_file ? " with standard error in a file" : ""));
      FILE* err = std::tmpfile();
      ASSERT_NE(err, nullptr);
      int master = -1;
      const pid_t pid = start_at_terminal(master, -1, to_file ? fileno(err) : -1);
      ASSERT_GE(pid, 0);
      std::string screen;
      ASSERT_TRUE(read_until(master, screen, "Ce doriti?=", 5000)) << screen;
      ASSERT_TRUE(type(master, c.keys));
      for (const std::string& report : c.reports) {
        ASSERT_TRUE(read_until(master, screen, report + "\r\n" + kRequest, 5000)) << screen;
        // Anything written twice would be there by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_TRUE(type(master, "\n"));
      }
      screen = read_to_end(master, screen);
      int status = 0;
      ASSERT_TRUE(ended_within(pid, status, 5000)) << screen;
      close(master);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exit_status) << status;
      std::string expected_file;
      for (const std::string& report : c.reports) {
        EXPECT_EQ(occurrences(screen, report), 1) << screen;
        expected_file += report + "\n" + kRequest + "\n";
      }
      EXPECT_EQ(occurrences(screen, kRequest), static_cast<int>(c.reports.size())) << screen;
      std::string in_file;
      char buffer[256];
      std::rewind(err);
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, err)) > 0;) {
        in_file.append(buffer, n);
      }
      std::fclose(err);
      EXPECT_EQ(in_file, to_file ? expected_file : "");
    }
  }
}

// At the end of a run at a terminal the shell's prompt starts on a line of its own: a line break
// follows an answer that has none, and only then; output that goes elsewhere keeps its bytes.
TEST(TerminalSession, RunEndsAtTheStartOfALine) {
  struct Case {
    const char* keys;
    const char* screen_end;  // the last bytes on the screen
  };
  const Case cases[] = {
      // Typed ahead, the lines are echoed before the prompts.
      {"18\n7\n2\n", "\r\na=b=r=1c=3\r\n"},          // the answer, then the line break
      {"19\n5\n", "\r\nnr=i=1 j=2\r\ni=2 j=1\r\n"},  // the answer's own line break only
      {"16\n0\n1\n2\n\n", "Apasati Enter pentru a continua...\r\n"},  // Enter ends the line
      {"0\n", "Ce doriti?=0\r\n"},                                    // the echo of Enter ends it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    int master = -1;
    const pid_t pid = start_at_terminal(master);
    ASSERT_GE(pid, 0);
    std::string screen;
    ASSERT_TRUE(read_until(master, screen, "Ce doriti?=", 5000)) << screen;
    ASSERT_TRUE(type(master, c.keys));
    screen = read_to_end(master, screen);
    int status = 0;
    ASSERT_TRUE(ended_within(pid, status, 5000)) << screen;
    close(master);
    const std::string end = c.screen_end;
    ASSERT_GE(screen.size(), end.size()) << screen;
    EXPECT_EQ(screen.substr(screen.size() - end.size()), end) << screen;
  }
  // Typed at the terminal, the answer written into a pipe: the pipe gets the answer's bytes alone.
  int out[2];
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  int master = -1;
  const pid_t pid = start_at_terminal(master, -1, -1, out[1]);
  ASSERT_GE(pid, 0);
  close(out[1]);
  ASSERT_TRUE(type(master, "18\n7\n2\n"));
  int status = 0;
  ASSERT_TRUE(ended_within(pid, status, 5000));
  read_to_end(master);
  close(master);
  EXPECT_EQ(drain(out[0]), testing::kMenuText + "a=b=r=1c=3");
  close(out[0]);
}

// At a terminal that draws UTF-8 the bytes are shown in the glyphs of the console window: the
// credits' bytes 1 are smiling faces. Other locales, and output into a pipe, keep the bytes.
TEST(TerminalSession, GlyphsOfTheConsoleWindowAtAUtf8Terminal) {
  const std::string faces = "\u263A\u263A\u263A\u263A\u263A\u263A\u263A";
  struct Case {
    const char* lc_all;
    bool piped;
    std::string first_line;
  };
  const Case cases[] = {
      {"C.UTF-8", false, "geometrie  " + faces + "0" + faces},
      // Not installed here, but the name says UTF-8.
      {"ro_RO.UTF-8", false, "geometrie  " + faces + "0" + faces},
      {"C", false,
       "geometrie  \x01\x01\x01\x01\x01\x01\x01"
       "0\x01"},
      {"C.UTF-8", true,
       "geometrie  \x01\x01\x01\x01\x01\x01\x01"
       "0\x01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lc_all) + (c.piped ? ", piped" : ""));
    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    int master = -1;
    const pid_t pid = start_at_terminal(master, -1, -1, c.piped ? out[1] : -1, c.lc_all);
    ASSERT_GE(pid, 0);
    close(out[1]);
    ASSERT_TRUE(type(master, "25\n"));
    int status = 0;
    ASSERT_TRUE(ended_within(pid, status, 5000));
    const std::string screen = read_to_end(master);
    close(master);
    const std::string shown = c.piped ? drain(out[0]) : screen;
    close(out[0]);
    EXPECT_NE(shown.find(c.first_line), std::string::npos) << shown;
    // The menu is plain ASCII and is the same either way.
    EXPECT_NE(shown.find("(24)"), std::string::npos) << shown;
  }
}

// The bytes that a terminal acts on (bell, backspace, tab, line break) are written as they are;
// every other byte as its glyph, a NUL as a blank.
TEST(Glyphs, TerminalWritesTheWindowsGlyphs) {
  int pipe_fds[2];
  ASSERT_EQ(pipe2(pipe_fds, O_CLOEXEC), 0);
  FdOutput out(pipe_fds[1], nullptr, true);
  out.write(std::string_view("a\x07\x08\x09\x0a\x0d\x00\x1b\x7f\x80\xe1\xff", 12));
  close(pipe_fds[1]);
  EXPECT_EQ(drain(pipe_fds[0]), "a\x07\x08\x09\n\u266A \u2190\u2302\u00C7\u00DF\u00A0");
  close(pipe_fds[0]);
}

class ReportBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(report_), 0);
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
  }
  void TearDown() override {
    close(report_[0]);
    close(report_[1]);
    close(master_);
    close(slave_);
  }
  std::string reported() {
    std::string text;
    char buffer[256];
    fcntl(report_[0], F_SETFL, O_NONBLOCK);
    ssize_t n = 0;
    while ((n = read(report_[0], buffer, sizeof buffer)) > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
  }
  int report_[2] = {-1, -1};
  int master_ = -1;
  int slave_ = -1;
};

TEST_F(ReportBox, AtATerminalWaitsForEnter) {
  TerminalErrorBox box("exercitii", report_[1], slave_);
  std::atomic<bool> done = false;
  std::thread shown([&] {
    box.show("Floating Point: Divide by Zero");
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(done) << "the report must wait until Enter is pressed";
  ASSERT_TRUE(type(master_, "\n"));
  shown.join();
  EXPECT_TRUE(done);
  // Standard error is not the terminal: the line of the request ends there once Enter is pressed.
  EXPECT_EQ(reported(), "exercitii: Floating Point: Divide by Zero\n" + kRequest + "\n");
}

TEST_F(ReportBox, WithoutATerminalDoesNotWait) {
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  TerminalErrorBox piped("exercitii", report_[1], input[0]);
  piped.show("sqrt: DOMAIN error\n");
  TerminalErrorBox none("exercitii", report_[1], -1);
  none.show("Floating Point: Overflow");
  EXPECT_EQ(reported(), "exercitii: sqrt: DOMAIN error\nexercitii: Floating Point: Overflow\n");
  close(input[0]);
  close(input[1]);
}

}  // namespace
}  // namespace exercitii
