// The console on a terminal: standard input and output as the console's streams, and the error
// box as a message on standard error that waits for Enter when a user is at the terminal.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace exercitii {

// Where the terminal's cursor stands after the bytes that reached the screen: the program's
// output and the echo of what the user typed. A report starts on a line of its own from it.
class Cursor {
 public:
  void passed(std::string_view bytes) {
    if (!bytes.empty()) at_line_start_ = bytes.back() == '\n';
  }
  bool at_line_start() const { return at_line_start_; }

  // The terminal input whose lines the terminal echoes as they are typed.
  void watch_input(int fd) { input_fd_ = fd; }
  // Called before the program writes to the screen: a line already typed then was echoed before
  // what is written now, so the echo does not move the cursor from behind it.
  void writing();
  bool echoed_before_last_output() const { return typed_before_output_; }

 private:
  bool at_line_start_ = true;
  int input_fd_ = -1;
  bool typed_before_output_ = false;
};

// Reads a file descriptor as it delivers its bytes: a line at a time from a terminal. Input that
// cannot be read throws `InputError`, and `error()` then tells why (an errno value). With an
// `echo`, what is read is taken as shown on the screen, as a terminal echoes a typed line.
class FdInput : public InputStream {
 public:
  explicit FdInput(int fd, Cursor* echo = nullptr) : fd_(fd), echo_(echo) {
    if (echo_ != nullptr) echo_->watch_input(fd_);
  }
  bool fill(std::string& buffer) override;
  int error() const { return error_; }

 private:
  int fd_;
  Cursor* echo_;
  int error_ = 0;
};

// Writes every byte to a file descriptor at once; an error ends the run with `OutputError`. With
// a `screen`, what is written is taken as shown on it. With `glyphs`, for a terminal that draws
// UTF-8, every byte but the four that move the cursor or ring (7, 8, 9 and 10) is written as its
// glyph of the IBM PC character set, the one the console window draws (byte 1 is U+263A).
class FdOutput : public OutputStream {
 public:
  explicit FdOutput(int fd, Cursor* screen = nullptr, bool glyphs = false)
      : fd_(fd), screen_(screen), glyphs_(glyphs) {}
  void write(std::string_view bytes) override;
  // At the end of a run on a screen: a line break when the cursor is not at the start of a line,
  // so that what comes after the run (a shell's prompt) starts on a line of its own.
  void end_line();

 private:
  int fd_;
  Cursor* screen_;
  bool glyphs_;
};

// Whether the locale of the environment (LC_ALL, LC_CTYPE, LANG) encodes characters in UTF-8.
bool utf8_locale();

// Writes `bytes` to `fd` completely; false when the descriptor refuses them.
bool write_all(int fd, std::string_view bytes);

// The error box: "<title>: <text>" on the descriptor `report_fd`; then, when `wait_fd` is a
// terminal, a request to press Enter and a wait for the line that the user ends with it. The
// terminal waited on always shows the report and the request, also when `report_fd` goes
// elsewhere, where the request's line then ends once the user has pressed Enter. On a terminal,
// a report starts on a line of its own, as `cursor` tells. The request is in Romanian with
// diacritics where the locale is UTF-8 (`utf8`), else in ASCII.
class TerminalErrorBox : public ErrorBox {
 public:
  TerminalErrorBox(std::string title, int report_fd, int wait_fd, Cursor* cursor = nullptr,
                   bool utf8 = false)
      : title_(std::move(title)),
        report_fd_(report_fd),
        wait_fd_(wait_fd),
        cursor_(cursor),
        utf8_(utf8) {}
  void show(std::string_view text) override;
  // The same report, without the request and without waiting: for the end of a run.
  void tell(std::string_view text);

 private:
  std::string report(std::string_view text) const;
  // Writes `bytes` to `fd`, starting on a line of its own when `fd` is a terminal.
  void write_on(int fd, std::string bytes);

  std::string title_;
  int report_fd_;
  int wait_fd_;
  Cursor* cursor_;
  bool utf8_;
};

}  // namespace exercitii
