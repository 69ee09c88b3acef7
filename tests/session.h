// One whole run in-process, on bytes given as its input, with the output and reports recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "menu/menu.h"

namespace exercitii::testing {

// The console input from a fixed string, delivered in pieces of `chunk` bytes (all at once by
// default), as a terminal delivers a line at a time.
class StringInput : public InputStream {
 public:
  explicit StringInput(std::string_view bytes, std::size_t chunk = 0)
      : bytes_(bytes), chunk_(chunk == 0 ? bytes.size() : chunk) {}
  bool fill(std::string& buffer) override;
  std::size_t fills() const { return fills_; }

 private:
  std::string_view bytes_;
  std::size_t chunk_;
  std::size_t pos_ = 0;
  std::size_t fills_ = 0;
};

class StringOutput : public OutputStream {
 public:
  void write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// The output of a run, cut short at its first kLongest bytes: a run that writes that much is in a
// loop of millions of prompts, and running it to its end would show nothing new. The bytes kept
// do not depend on how the console divides its output, so runs cut short compare just as whole
// runs do.
class CappedOutput : public StringOutput {
 public:
  static constexpr std::size_t kLongest = 64 * 1024;
  void write(std::string_view bytes) override {
    text.append(bytes.substr(0, kLongest - text.size()));
    if (text.size() >= kLongest) throw OutputError();
  }
};

class RecordingBox : public ErrorBox {
 public:
  void show(std::string_view text) override { reports.emplace_back(text); }
  std::vector<std::string> reports;
};

struct Session {
  std::string out;
  std::vector<std::string> reports;
  Outcome outcome;
};

// Runs the real entry on `input`: the menu, the choice and what it selects.
Session run_session_on(std::string_view input);

// The same on a given input and output; the session takes the output's text.
Session run_session_on(InputStream& in, StringOutput& out);

}  // namespace exercitii::testing
