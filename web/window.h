// The console window of the program's own: its screen, its title and the line editing of what
// the user types. The window is created at the first output; what is typed is echoed on the
// screen, Backspace deletes the last character typed, Enter ends the line and Ctrl+Z ends the
// input, after which every read finds the end of the input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "web/screen.h"

namespace exercitii::web {

// The kinds of keys that the page hands in, each with its number: a character is its Unicode
// number, from 0 up; every other kind has the negative code beside it here.
#define EXERCITII_KEY_KINDS(X) X(character, 0) X(backspace, -1) X(enter, -2) X(end_of_input, -3)

// A key as the page hands it in.
struct Key {
  enum class Kind {
#define X(name, code) name,
    EXERCITII_KEY_KINDS(X)
#undef X
  };
  Kind kind = Kind::character;
  char32_t character = 0;  // for Kind::character: the Unicode character typed

  struct Row {
    std::string_view name;
    Kind kind;
    std::int32_t code;  // for a character, none: its own number is its code
  };
  static constexpr std::array kKinds = {
#define X(name, code) Row{#name, Kind::name, code},
      EXERCITII_KEY_KINDS(X)
#undef X
  };

  // The page's number for a key, as above; a negative number that no kind has is an error of the
  // page, thrown as `std::out_of_range`.
  static Key from_code(std::int32_t code);
  // The code of a kind of key that is not a character.
  static constexpr std::int32_t code(Kind kind) {
    return kKinds[static_cast<std::size_t>(kind)].code;
  }
};

class Window {
 public:
  explicit Window(std::string title) : title_(std::move(title)) {}

  // Program output: creates the window at the first byte and draws the bytes.
  void output(std::string_view bytes);

  // One key typed. A character is typed as the byte whose glyph it is; characters without one,
  // and those of the control bytes other than the tab, are not typed. Keys after the end of the
  // input, and keys after the normal end of the run, do nothing.
  void press(const Key& key);

  // A line is ready when Enter or Ctrl+Z has ended it; `take_line` hands it over once.
  bool line_ready() const { return ready_; }
  std::string take_line();
  // Ctrl+Z has been pressed: once the last line is taken, the input has ended for good.
  bool input_ended() const { return ended_; }

  // The normal end of the run: the window stays, titled "(Inactive <title>)".
  void end_run();

  bool created() const { return created_; }
  const std::string& title() const { return title_; }
  const Screen& screen() const { return screen_; }

 private:
  std::string title_;
  Screen screen_;
  bool created_ = false;
  // The line being typed, and where the echo of each of its characters began.
  std::string line_;
  std::vector<Place> starts_;
  bool ready_ = false;
  bool ended_ = false;
  bool active_ = true;
};

// Where keys come from: `next` waits for the next key; false when no key will ever come.
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual bool next(Key& key) = 0;
};

// The console input of the window: each fill waits for keys until a line has been ended.
class WindowInput : public InputStream {
 public:
  WindowInput(Window& window, KeySource& keys) : window_(window), keys_(keys) {}
  bool fill(std::string& buffer) override;

 private:
  Window& window_;
  KeySource& keys_;
};

// The console output of the window.
class WindowOutput : public OutputStream {
 public:
  explicit WindowOutput(Window& window) : window_(window) {}
  void write(std::string_view bytes) override { window_.output(bytes); }

 private:
  Window& window_;
};

}  // namespace exercitii::web
