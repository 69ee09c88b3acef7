// One whole run of the program, menu, choice and exercise, on the fuzz bytes as its standard
// input. The run is made twice, with the input delivered all at once and a byte at a time, as a
// pipe and a slow terminal would deliver it: both must end by themselves, normally or by one of
// the arithmetic faults, and both must write the same bytes, show the same reports and end the
// same way (a run that writes more than a MiB is made once). A crash, a sanitizer report or a run
// that does not end is a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "menu/menu.h"

namespace {

using exercitii::Console;
using exercitii::Ending;
using exercitii::Outcome;

class BytesInput : public exercitii::InputStream {
 public:
  BytesInput(std::string_view bytes, std::size_t chunk) : bytes_(bytes), chunk_(chunk) {}
  bool fill(std::string& buffer) override {
    if (pos_ >= bytes_.size()) return false;
    const std::size_t n = std::min(chunk_, bytes_.size() - pos_);
    buffer.assign(bytes_.substr(pos_, n));
    pos_ += n;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t chunk_;
  std::size_t pos_ = 0;
};

// A 64-bit FNV-1a digest of everything shown: the output keeps no bytes, so that a run which
// writes for a long time does not grow the fuzzer's memory.
struct Digest {
  std::uint64_t hash = 14695981039346656037ULL;
  std::size_t output_bytes = 0;
  std::size_t reports = 0;

  void add(std::string_view bytes) {
    for (const char c : bytes) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
  }
  bool operator==(const Digest&) const = default;
};

class DigestOutput : public exercitii::OutputStream {
 public:
  explicit DigestOutput(Digest& d) : d_(d) {}
  void write(std::string_view bytes) override {
    d_.add(bytes);
    d_.output_bytes += bytes.size();
  }

 private:
  Digest& d_;
};

// A report is told apart from output by a byte that no exercise writes.
class DigestBox : public exercitii::ErrorBox {
 public:
  explicit DigestBox(Digest& d) : d_(d) {}
  void show(std::string_view text) override {
    d_.add("\xff");
    d_.add(text);
    ++d_.reports;
  }

 private:
  Digest& d_;
};

struct Run {
  Outcome outcome;
  Digest digest;
};

Run run(std::string_view input, std::size_t chunk) {
  Run r;
  BytesInput in(input, chunk);
  DigestOutput out(r.digest);
  DigestBox box(r.digest);
  Console con(in, out, box);
  r.outcome = exercitii::run_session(con);
  return r;
}

constexpr std::size_t kLongOutput = 1 << 20;

[[noreturn]] void finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Run whole = run(input, input.size() + 1);
  // The output never refuses bytes here, so no run may end by an output error.
  if (whole.outcome.ending == Ending::output_error) finding("the run ended by an output error");
  // A run that writes this much spends its time in a loop after its reads, not in them (a count
  // of millions of prompts); it is not repeated, to keep the fuzzer fast.
  if (whole.digest.output_bytes > kLongOutput) return 0;
  const Run bytewise = run(input, 1);
  if (whole.outcome.ending != bytewise.outcome.ending) finding("the ending depends on delivery");
  if (whole.outcome.ending == Ending::real_fault &&
      whole.outcome.real_fault != bytewise.outcome.real_fault) {
    finding("the real fault depends on delivery");
  }
  if (!(whole.digest == bytewise.digest)) finding("what is shown depends on delivery");
  if (whole.outcome.ending == Ending::real_fault && whole.digest.reports == 0) {
    finding("a real fault ended the run without its report");
  }
  return 0;
}
