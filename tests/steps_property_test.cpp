// The steps of a solution change nothing of a run, and their answer is the run's: over inputs
// generated for every choice (numbers of each kind, in other bases, beyond the ranges, not
// exactly representable, and text that is no number), standard output, the exit and the reports
// are byte for byte the same with and without --pasi, and the answer that the steps give is
// exactly what the console wrote after its last read, every number in it with the bits that the
// console wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/events.h"
#include "numbers/real_format.h"
#include "program_runner.h"
#include "session.h"

namespace exercitii::testing {
namespace {

// A small generator of its own, so that the inputs are the same on every platform.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}
  // splitmix64.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

 private:
  std::uint64_t state_;
};

// Numbers and text of every kind a read meets.
constexpr std::string_view kTokens[] = {
    "0",          "1",   "-1",   "2",     "3",      "5",     "7",     "10",         "-7",
    "12",         "100", "255",  "32767", "-32768", "40000", "65536", "2147483647", "2147483648",
    "4294967295", "017", "0x1F", "0X10",  "08",     "+5",    "-0",    "0.1",        "0.5",
    "-2.5",       "3.7", "1e3",  "1e39",  "-1e39",  "1e-50", "1e-39", "1e20",       "123.456",
    "2,5",        "x",   ",",    "-",     "0x",     "1e",    "46341", "-2147483649"};

// The counts that the loops of some choices read first: small, so that each input has the
// numbers they ask for, or runs out of them.
constexpr std::string_view kCounts[] = {"-1", "0", "1", "2", "3", "5", "8", "12", "2.5"};

bool reads_a_count_first(int choice) {
  switch (choice) {
    case 10:
    case 12:
    case 14:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
      return true;
    default:
      return false;
  }
}

// Inputs for `choice`: the choice, then numbers, a line or a blank between them.
std::vector<std::string> inputs_for(int choice, std::size_t count) {
  Generator g(0x5EED0000U + static_cast<std::uint64_t>(choice));
  std::vector<std::string> inputs;
  for (std::size_t k = 0; k < count; ++k) {
    std::string input = std::to_string(choice) + "\n";
    std::size_t tokens = 1 + g.below(8);
    if (reads_a_count_first(choice)) {
      input += std::string(kCounts[g.below(std::size(kCounts))]) + "\n";
      tokens += 8;
    }
    if (choice == 11 || choice == 13 || choice == 19) {
      // A bound of a long run now and then.
      if (g.below(3) == 0) input += std::to_string(g.below(2000000)) + "\n";
    }
    for (std::size_t t = 0; t < tokens; ++t) {
      input += kTokens[g.below(std::size(kTokens))];
      input += g.below(4) == 0 ? " " : "\n";
    }
    inputs.push_back(input);
  }
  return inputs;
}

constexpr std::size_t kInputsPerChoice = 40;

class StepsChangeNothing : public ::testing::TestWithParam<int> {};

// The built program, with and without --pasi.
TEST_P(StepsChangeNothing, OfWhatTheProgramWrites) {
  for (const std::string& input : inputs_for(GetParam(), kInputsPerChoice)) {
    SCOPED_TRACE(::testing::PrintToString(input));
    const ProgramRun plain = run_program(input, {}, {{"LC_ALL", "C.UTF-8"}});
    const ProgramRun run = run_program(input, {"--pasi"}, {{"LC_ALL", "C.UTF-8"}});
    EXPECT_EQ(run.out, plain.out);
    EXPECT_EQ(run.exit_status, plain.exit_status);
    EXPECT_EQ(run.signal, plain.signal);
    EXPECT_TRUE(run.err.starts_with(plain.err));
    EXPECT_NE(run.err.find("Pașii rezolvării\n", plain.err.size()), std::string::npos);
  }
}

// Where the answer starts: the console's output is flushed at each prompt, so that what it wrote
// after the last one is told apart; flushing only divides the output differently.
class AnswerWatch : public ConsoleObserver {
 public:
  AnswerWatch(Console& con, StringOutput& out) : con_(con), out_(out) {}
  void on_event(const ConsoleEvent& e) override {
    if (e.kind == EventKind::prompt) {
      con_.flush();
      answer_from = out_.text.size();
      written.clear();
    } else if (e.kind == EventKind::number_written) {
      written.push_back(e);
    }
  }
  void on_step(Step&& step) override { steps.push_back(std::move(step)); }

  std::size_t answer_from = 0;
  std::vector<ConsoleEvent> written;  // the numbers written since the last prompt
  std::vector<Step> steps;

 private:
  Console& con_;
  StringOutput& out_;
};

// In the program's own process: the output with an observer is the output without one, and the
// answer step holds exactly the bytes after the last prompt, each number written there with the
// text of its bits.
TEST_P(StepsChangeNothing, AndTheirAnswerIsTheConsolesOwn) {
  for (const std::string& input : inputs_for(GetParam(), kInputsPerChoice)) {
    SCOPED_TRACE(::testing::PrintToString(input));
    const Session plain = run_session_on(input);
    StringInput in(input);
    StringOutput out;
    RecordingBox box;
    Console con(in, out, box);
    AnswerWatch watch(con, out);
    con.set_observer(&watch);
    const Outcome outcome = run_session(con);
    EXPECT_EQ(out.text, plain.out);
    EXPECT_EQ(outcome.ending, plain.outcome.ending);
    EXPECT_EQ(box.reports, plain.reports);

    const std::string answer = out.text.substr(std::min(watch.answer_from, out.text.size()));
    std::size_t answers = 0;
    for (const Step& step : watch.steps) {
      if (step.kind == StepKind::answer || step.kind == StepKind::written_before_fault) {
        ++answers;
        ASSERT_EQ(step.values.size(), 1U);
        EXPECT_EQ(step.values[0].text(), answer);
      }
      if (step.kind == StepKind::no_answer) {
        ++answers;
        EXPECT_EQ(answer, "");
      }
    }
    // One answer at the end of a normal run; none or one after a fault.
    if (outcome.ending == Ending::normal) {
      EXPECT_EQ(answers, 1U);
    }
    EXPECT_LE(answers, 1U);
    std::size_t at = 0;
    for (const ConsoleEvent& e : watch.written) {
      if (e.type == NumberType::single) {
        EXPECT_EQ(e.text, format_real(Single::from_bits(e.bits)));
      } else {
        EXPECT_EQ(e.text, std::to_string(e.value));
      }
      at = answer.find(e.before + e.text, at);
      ASSERT_NE(at, std::string::npos) << e.text;
      at += e.before.size() + e.text.size();
    }
  }
}

// Keeps the text of every step.
class StepTexts : public ConsoleObserver {
 public:
  void on_event(const ConsoleEvent& /*event*/) override {}
  void on_step(Step&& step) override { texts.push_back(step_text(step)); }
  std::vector<std::string> texts;
};

std::vector<std::string> step_texts_of(const std::string& input, std::size_t chunk) {
  StringInput in(input, chunk);
  StringOutput out;
  RecordingBox box;
  Console con(in, out, box);
  StepTexts texts;
  con.set_observer(&texts);
  run_session(con);
  return texts.texts;
}

// What a read took is told the same whether the input comes all at once, as from a file, or a
// byte at a time, a number split across the pieces.
TEST_P(StepsChangeNothing, WhateverPiecesTheInputComesIn) {
  for (const std::string& input : inputs_for(GetParam(), kInputsPerChoice)) {
    SCOPED_TRACE(::testing::PrintToString(input));
    EXPECT_EQ(step_texts_of(input, 1), step_texts_of(input, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, StepsChangeNothing, ::testing::Range(1, 25));

}  // namespace
}  // namespace exercitii::testing
