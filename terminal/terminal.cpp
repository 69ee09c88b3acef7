#include "terminal/terminal.h"

#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/cp437.h"
#include "terminal/texts.h"

namespace exercitii {

namespace {
constexpr std::size_t kInputChunk = 65536;

// Whether two descriptors are the same terminal device. A descriptor opened from /dev/tty has
// the device of /dev/tty itself (5, 0) as its file's, whatever terminal it stands for; the kernel
// tells the device of that terminal. Where it does not (an emulator that passes no such request
// on), two descriptors that both stand for the process's controlling terminal are the same one:
// the foreground process group is known only through the controlling terminal.
bool same_terminal(int a, int b) {
  if (::isatty(a) == 0 || ::isatty(b) == 0) return false;
#ifdef TIOCGDEV
  unsigned int da = 0;
  unsigned int db = 0;
  if (::ioctl(a, TIOCGDEV, &da) == 0 && ::ioctl(b, TIOCGDEV, &db) == 0) return da == db;
#endif
  struct stat sa {};
  struct stat sb {};
  if (::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_rdev == sb.st_rdev) return true;
  return ::tcgetpgrp(a) != -1 && ::tcgetpgrp(b) != -1;
}

// Whether input is waiting on `fd` already.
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

void Cursor::writing() {
  typed_before_output_ = input_fd_ >= 0 && typed_ahead(input_fd_);
}

bool FdInput::fill(std::string& buffer) {
  buffer.resize(kInputChunk);
  // A line typed ahead of the prompt that asks for it was echoed before that prompt, so the
  // screen's last text is still the prompt.
  const bool echoed_before = echo_ != nullptr && echo_->echoed_before_last_output();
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

namespace {

// The bytes that a terminal acts on rather than draws: the bell, backspace, tab and line break.
bool moves_or_rings(unsigned char byte) {
  return byte == 7 || byte == 8 || byte == 9 || byte == 10;
}

// `bytes` as a UTF-8 terminal draws them in the console window's glyphs.
std::string as_glyphs(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (moves_or_rings(byte)) {
      text += c;
    } else {
      text += cp437_utf8(byte);
    }
  }
  return text;
}

// Whether printable ASCII and the four bytes above are all there is: their glyphs are themselves.
bool plain(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 32 && !moves_or_rings(byte)) || byte >= 127) return false;
  }
  return true;
}

}  // namespace

void FdOutput::write(std::string_view bytes) {
  if (screen_ != nullptr) screen_->writing();
  const bool same = !glyphs_ || plain(bytes);
  if (!write_all(fd_, same ? bytes : std::string_view(as_glyphs(bytes)))) throw OutputError();
  if (screen_ != nullptr) screen_->passed(bytes);
}

void FdOutput::end_line() {
  if (screen_ == nullptr || screen_->at_line_start()) return;
  if (write_all(fd_, "\n")) screen_->passed("\n");
}

bool utf8_locale() {
  if (const locale_t chosen = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
    const bool utf8 = std::strcmp(::nl_langinfo_l(CODESET, chosen), "UTF-8") == 0;
    ::freelocale(chosen);
    return utf8;
  }
  // A locale that is not installed still names its encoding, as in ro_RO.UTF-8 or en_US.utf8.
  const char* name = nullptr;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    name = std::getenv(variable);
    if (name != nullptr && *name != '\0') break;
  }
  if (name == nullptr) return false;
  const char* dot = std::strchr(name, '.');
  if (dot == nullptr) return false;
  std::string codeset;
  for (const char* p = dot + 1; *p != '\0' && *p != '@'; ++p) {
    if (*p != '-') codeset += static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p - 'A' + 'a' : *p);
  }
  return codeset == "utf8";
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
  // An Enter typed ahead was echoed before the report, so the request's line stays open.
  const bool echoed_before = typed_ahead(wait_fd_);
  message += localized(kPressEnter, utf8_);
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
  // The echo of Enter ends the line of the request; after the end of input, or after an Enter
  // typed ahead, the program ends it.
  if (!line_ended || echoed_before) write_all(wait_fd_, "\n");
  // Standard error elsewhere gets no echo: its request ends its line too, before what follows.
  if (!same_terminal(report_fd_, wait_fd_)) write_all(report_fd_, "\n");
  if (cursor_ != nullptr) cursor_->passed("\n");
}

}  // namespace exercitii
