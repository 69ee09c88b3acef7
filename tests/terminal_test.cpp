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
#include <string>
#include <string_view>
#include <thread>

#include "program_runner.h"
#include "terminal/terminal.h"

namespace exercitii {
namespace {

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

// Starts the program on a new pseudo-terminal whose master side is `master`.
pid_t start_at_terminal(int& master) {
  const char* const program = testing::program_under_test();
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    execl(program, "exercitii", static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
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

// A real fault at a terminal: the report waits for Enter before the run ends with status 3.
TEST(TerminalSession, FaultReportWaitsForEnter) {
  int master = -1;
  const pid_t pid = start_at_terminal(master);
  ASSERT_GE(pid, 0);
  std::string screen;
  ASSERT_TRUE(read_until(master, screen, "Ce doriti?=", 5000)) << screen;
  ASSERT_TRUE(type(master, "17\n0\n1\n1\n"));
  EXPECT_TRUE(read_until(master, screen, std::string(kPressEnter), 5000)) << screen;
  EXPECT_NE(screen.find("exercitii: Floating Point: Divide by Zero\r\n"), std::string::npos)
      << screen;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the run must wait for Enter";
  ASSERT_TRUE(type(master, "\n"));
  waitpid(pid, &status, 0);
  close(master);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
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
  EXPECT_EQ(reported(), "exercitii: Floating Point: Divide by Zero\n" + std::string(kPressEnter));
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
