// One whole run in-process, on bytes given as its input, with the output and reports recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/in_memory.h"
#include "menu/menu.h"

namespace exercitii::testing {

// The console over memory, by the names the tests have always used.
using exercitii::RecordingBox;
using exercitii::StringInput;
using exercitii::StringOutput;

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
