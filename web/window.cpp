#include "web/window.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "console/cp437.h"

namespace exercitii::web {

Key Key::from_code(std::int32_t code) {
  if (code >= 0) return {Kind::character, static_cast<char32_t>(code)};
  for (const Row& row : kKinds) {
    if (row.kind != Kind::character && row.code == code) return {row.kind, 0};
  }
  throw std::out_of_range("the page gave the key code " + std::to_string(code) +
                          ", which the program does not know");
}

void Window::output(std::string_view bytes) {
  if (bytes.empty()) return;
  created_ = true;
  screen_.write(bytes);
}

void Window::press(const Key& key) {
  if (ended_ || ready_ || !active_) return;
  switch (key.kind) {
    case Key::Kind::character: {
      const auto byte =
          key.character == U'\t' ? std::optional<unsigned char>('\t') : cp437_byte(key.character);
      // The control bytes would act on the screen rather than show what was typed.
      if (!byte || (*byte < 32 && *byte != '\t')) return;
      created_ = true;
      starts_.push_back(screen_.place());
      line_.push_back(static_cast<char>(*byte));
      screen_.put(*byte);
      return;
    }
    case Key::Kind::backspace:
      // On an empty line there is nothing typed to delete; the prompt before it stays.
      if (line_.empty()) return;
      line_.pop_back();
      screen_.erase_back_to(starts_.back());
      starts_.pop_back();
      return;
    case Key::Kind::enter:
      created_ = true;
      line_.push_back('\n');
      screen_.put('\n');
      ready_ = true;
      return;
    case Key::Kind::end_of_input:
      // What was typed before Ctrl+Z is still read, as the last bytes of piped input are.
      ended_ = true;
      ready_ = !line_.empty();
      return;
  }
}

std::string Window::take_line() {
  std::string line;
  line.swap(line_);
  starts_.clear();
  ready_ = false;
  return line;
}

void Window::end_run() {
  if (!active_) return;
  active_ = false;
  title_ = "(Inactive " + title_ + ")";
}

bool WindowInput::fill(std::string& buffer) {
  Key key;
  while (!window_.line_ready()) {
    if (window_.input_ended() || !keys_.next(key)) {
      buffer.clear();
      return false;
    }
    window_.press(key);
  }
  buffer = window_.take_line();
  return true;
}

}  // namespace exercitii::web
