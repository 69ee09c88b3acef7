// The console on a terminal: standard input and output as the console's streams, and the error
// box as a message on standard error that waits for Enter when a user is at the terminal.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace exercitii {

// Reads a file descriptor as it delivers its bytes: a line at a time from a terminal.
class FdInput : public InputStream {
 public:
  explicit FdInput(int fd) : fd_(fd) {}
  bool fill(std::string& buffer) override;

 private:
  int fd_;
};

// Writes every byte to a file descriptor at once; an error ends the run with `OutputError`.
class FdOutput : public OutputStream {
 public:
  explicit FdOutput(int fd) : fd_(fd) {}
  void write(std::string_view bytes) override;

 private:
  int fd_;
};

// Writes `bytes` to `fd` completely; false when the descriptor refuses them.
bool write_all(int fd, std::string_view bytes);

// The error box: "<title>: <text>" on the descriptor `report_fd`; then, when `wait_fd` is a
// terminal, a request to press Enter and a wait for the line that the user ends with it.
class TerminalErrorBox : public ErrorBox {
 public:
  TerminalErrorBox(std::string title, int report_fd, int wait_fd)
      : title_(std::move(title)), report_fd_(report_fd), wait_fd_(wait_fd) {}
  void show(std::string_view text) override;

 private:
  std::string title_;
  int report_fd_;
  int wait_fd_;
};

// The request written after a report at a terminal.
inline constexpr std::string_view kPressEnter = "Apasati Enter pentru a continua...";

}  // namespace exercitii
