// A console over memory, for the programs that run exercises in-process (the tests, the checks,
// the benchmarks and the fuzz targets): its input from a string, its output kept in a string,
// and error boxes that keep their reports or show nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace exercitii {

// The console input from a fixed string, which must outlive it, delivered in pieces of `chunk`
// bytes (all at once by default), as a terminal delivers a line at a time.
class StringInput : public InputStream {
 public:
  explicit StringInput(std::string_view bytes, std::size_t chunk = 0)
      : bytes_(bytes), chunk_(chunk == 0 ? bytes.size() : chunk) {}
  bool fill(std::string& buffer) override {
    ++fills_;
    if (pos_ >= bytes_.size()) return false;
    const std::size_t n = std::min(chunk_, bytes_.size() - pos_);
    buffer.assign(bytes_.substr(pos_, n));
    pos_ += n;
    return true;
  }
  // How many times the console asked for input, the last time at the end included.
  std::size_t fills() const { return fills_; }

 private:
  std::string_view bytes_;
  std::size_t chunk_;
  std::size_t pos_ = 0;
  std::size_t fills_ = 0;
};

// The console output, every byte kept.
class StringOutput : public OutputStream {
 public:
  void write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

// An error box that keeps the text of every report, in order.
class RecordingBox : public ErrorBox {
 public:
  void show(std::string_view text) override { reports.emplace_back(text); }
  std::vector<std::string> reports;
};

// An error box that is acknowledged at once and keeps nothing.
class SilentBox : public ErrorBox {
 public:
  void show(std::string_view /*text*/) override {}
};

}  // namespace exercitii
