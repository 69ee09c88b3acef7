// The input may end anywhere. Every end-to-end input (fuzz/recorded/) is cut at every byte
// offset that the program reaches, and the cut input run in-process: each run ends by itself,
// writes exactly what the whole input wrote up to the moment the program asked for the byte where
// the cut falls, and ends just as the same cut followed by blanks does, since a read meets blanks
// and the end of the input alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "session.h"
#include "watchdog.h"

namespace exercitii::testing {
namespace {

// The input a byte at a time, noting for every byte asked for how much output had been
// written by then (the console shows its output before it waits for input).
class TracingInput : public InputStream {
 public:
  TracingInput(std::string_view bytes, const CappedOutput& out) : bytes_(bytes), out_(out) {}
  bool fill(std::string& buffer) override {
    shown_before_byte.push_back(out_.text.size());
    if (pos_ >= bytes_.size()) return false;
    buffer.assign(1, bytes_[pos_++]);
    return true;
  }
  // Entry k: the output written when byte k was asked for; entry `size` if the end was met.
  std::vector<std::size_t> shown_before_byte;

 private:
  std::string_view bytes_;
  const CappedOutput& out_;
  std::size_t pos_ = 0;
};

struct TracedRun {
  Session session;
  std::vector<std::size_t> shown_before_byte;
};

TracedRun traced_run(std::string_view input) {
  CappedOutput out;
  TracingInput in(input, out);
  TracedRun r;
  r.session = run_session_on(in, out);
  r.shown_before_byte = std::move(in.shown_before_byte);
  return r;
}

// The input delivered at once, as from a pipe.
Session capped_run(std::string_view input) {
  StringInput in(input);
  CappedOutput out;
  return run_session_on(in, out);
}

bool cut_short(const Session& s) {
  return s.out.size() >= CappedOutput::kLongest;
}

void expect_same_run(const Session& actual, const Session& expected) {
  EXPECT_EQ(actual.out, expected.out);
  EXPECT_EQ(actual.reports, expected.reports);
  EXPECT_EQ(actual.outcome.ending, expected.outcome.ending);
  if (expected.outcome.ending == Ending::real_fault) {
    EXPECT_EQ(actual.outcome.real_fault, expected.outcome.real_fault);
  }
}

std::vector<std::string> corpus_files() {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(EXERCITII_CORPUS, ignored)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_file(const std::string& name) {
  std::ifstream in(std::filesystem::path(EXERCITII_CORPUS) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EndOfInputCorpus, SeedsArePresent) {
  EXPECT_FALSE(corpus_files().empty()) << "no seeds in " << EXERCITII_CORPUS;
}

class EndOfInput : public ::testing::TestWithParam<std::string> {};

TEST_P(EndOfInput, EveryCutEndsAsTheWholeInputWentUpToIt) {
  const std::string input = read_file(GetParam());
  const Watchdog watchdog(std::chrono::seconds(60),
                          "the cuts of " + ::testing::PrintToString(input));
  const TracedRun whole = traced_run(input);
  const std::vector<std::size_t>& shown = whole.shown_before_byte;
  ASSERT_FALSE(shown.empty());  // the choice is always read

  // Beyond the first byte never asked for, every cut runs as the whole input does.
  const std::size_t last_cut = std::min(input.size(), shown.size());
  for (std::size_t cut = 0; cut <= last_cut; ++cut) {
    const std::string part = input.substr(0, cut);
    SCOPED_TRACE("cut input " + ::testing::PrintToString(part));
    const Session run = capped_run(part);
    if (cut < shown.size() && cut < input.size()) {
      const std::size_t common = shown[cut];
      EXPECT_EQ(run.out.substr(0, common), whole.session.out.substr(0, common));
    } else {
      expect_same_run(run, whole.session);
    }
    EXPECT_EQ(run.outcome.ending == Ending::output_error, cut_short(run));
    expect_same_run(run, capped_run(part + " \t\n"));
  }
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  return info.param;
}

INSTANTIATE_TEST_SUITE_P(Seeds, EndOfInput, ::testing::ValuesIn(corpus_files()), test_name);

}  // namespace
}  // namespace exercitii::testing
