#include "terminal/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace exercitii {

namespace {
constexpr std::size_t kInputChunk = 65536;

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
  for (;;) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n > 0) {
      buffer.resize(static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && would_block(errno)) {
      wait_until(fd_, POLLIN);
      continue;
    }
    // The end of input, or input that cannot be read, which ends it just the same.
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
}

void TerminalErrorBox::show(std::string_view text) {
  std::string message = title_;
  message += ": ";
  message += text;
  if (message.back() != '\n') message += '\n';
  if (wait_fd_ < 0 || ::isatty(wait_fd_) == 0) {
    write_all(report_fd_, message);
    return;
  }
  message += kPressEnter;
  write_all(report_fd_, message);
  // The box stays until the user presses Enter; the end of the terminal's input acknowledges too.
  char c = 0;
  for (;;) {
    const ssize_t n = ::read(wait_fd_, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || c == '\n') break;
  }
}

}  // namespace exercitii
