#include "terminal/terminal.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace exercitii {

namespace {
constexpr std::size_t kInputChunk = 65536;

// Whether two descriptors are the same terminal device.
bool same_terminal(int a, int b) {
  struct stat sa {};
  struct stat sb {};
  return ::isatty(a) != 0 && ::isatty(b) != 0 && ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 &&
         sa.st_rdev == sb.st_rdev;
}

// Whether input is waiting on `fd` already. A line typed ahead was echoed before the prompt that
// asks for it, so the screen's last text is still that prompt.
bool typed_ahead(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

// True when a call on a descriptor that its opener left non-blocking refused to wait.
bool would_block(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

// Waits until `fd` is ready for `events` (POLLIN, POLLOUT) or reports an end or an error, which
// the call that follows then meets: a non-blocking descriptor waits here just as a blocking one
// waits inside read or write, so the run does not depend on the flag.
void wait_until(int fd, short events) {
  pollfd p{fd, events, 0};
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool FdInput::fill(std::string& buffer) {
  buffer.resize(kInputChunk);
  const bool echoed_before = echo_ != nullptr && typed_ahead(fd_);
  for (;;) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n > 0) {
      buffer.resize(static_cast<std::size_t>(n));
      if (echo_ != nullptr && !echoed_before) echo_->passed(buffer);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && would_block(errno)) {
      wait_until(fd_, POLLIN);
      continue;
    }
    if (n < 0) {
      // A read error is not the end of the input: the run ends with it.
      error_ = errno;
      buffer.clear();
      throw InputError();
    }
    // The end of the input.
    buffer.clear();
    return false;
  }
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && would_block(errno)) {
      wait_until(fd, POLLOUT);
      continue;
    }
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void FdOutput::write(std::string_view bytes) {
  if (!write_all(fd_, bytes)) throw OutputError();
  if (screen_ != nullptr) screen_->passed(bytes);
}

std::string TerminalErrorBox::report(std::string_view text) const {
  std::string message = title_;
  message += ": ";
  message += text;
  if (message.back() != '\n') message += '\n';
  return message;
}

void TerminalErrorBox::write_on(int fd, std::string bytes) {
  const bool screen = cursor_ != nullptr && ::isatty(fd) != 0;
  if (screen && !cursor_->at_line_start()) bytes.insert(0, 1, '\n');
  write_all(fd, bytes);
  if (screen) cursor_->passed(bytes);
}

void TerminalErrorBox::tell(std::string_view text) {
  write_on(report_fd_, report(text));
}

void TerminalErrorBox::show(std::string_view text) {
  std::string message = report(text);
  if (wait_fd_ < 0 || ::isatty(wait_fd_) == 0) {
    write_on(report_fd_, message);
    return;
  }
  message += kPressEnter;
  write_on(report_fd_, message);
  // Standard error may go to a file; the terminal waited on shows what it waits for all the same.
  if (!same_terminal(report_fd_, wait_fd_)) write_on(wait_fd_, message);
  // The box stays until the user presses Enter; the end of the terminal's input acknowledges too.
  char c = 0;
  bool line_ended = false;
  for (;;) {
    const ssize_t n = ::read(wait_fd_, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (c == '\n') {
      line_ended = true;
      break;
    }
  }
  // The echo of Enter ends the line of the request; after the end of input the program ends it.
  if (!line_ended) write_all(wait_fd_, "\n");
  if (cursor_ != nullptr) cursor_->passed("\n");
}

}  // namespace exercitii
