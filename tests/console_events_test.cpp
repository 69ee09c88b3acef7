// The events a console hands to its observer during whole runs: the prompts, the values as the
// variables received them (wrapped, rounded), the numbers as written, the failed read, the faults
// and the facts that the exercises announce, each in its place; and that an observer changes
// nothing of what the run writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/events.h"
#include "console/facts.h"
#include "session.h"

namespace exercitii::testing {
namespace {

// Each event as one short line: `prompt a=`, `read int16 -25536`, `read single 3dcccccd 0.1`,
// `write [x=] single 40490fdb 3.141593` (the literal in front of the number in brackets),
// `failed`, `fault real Floating Point: Invalid`, `fact two_roots x1=1 x2=2` (each value as the
// console writes it).
class Recorder : public ConsoleObserver {
 public:
  void on_event(const ConsoleEvent& e) override {
    switch (e.kind) {
      case EventKind::prompt:
        lines.push_back("prompt " + e.text);
        break;
      case EventKind::value_read:
        lines.push_back("read " + number(e));
        break;
      case EventKind::number_written:
        lines.push_back("write " + (e.before.empty() ? "" : "[" + e.before + "] ") + number(e));
        break;
      case EventKind::read_failed:
        lines.emplace_back("failed");
        break;
      case EventKind::fault:
        lines.push_back("fault " + std::string(name_of(e.fault)) +
                        (e.text.empty() ? "" : " " + e.text));
        break;
      case EventKind::fact:  // told by on_fact
        lines.emplace_back("a fact among the events");
        break;
    }
  }
  void on_fact(const Fact& f) override {
    std::string line = "fact " + std::string(row_of(f.kind).name);
    std::string_view names = row_of(f.kind).values;
    for (std::size_t k = 0; k < f.count; ++k) {
      const std::size_t blank = names.find(' ');
      line += " " + std::string(names.substr(0, blank)) + "=" + text_of(f.values[k]);
      names.remove_prefix(blank == std::string_view::npos ? names.size() : blank + 1);
    }
    lines.push_back(line);
  }
  std::vector<std::string> lines;

 private:
  static std::string number(const ConsoleEvent& e) {
    switch (e.type) {
      case NumberType::int16:
        return "int16 " + std::to_string(e.value) + check(e.text == std::to_string(e.value));
      case NumberType::int32:
        return "int32 " + std::to_string(e.value) + check(e.text == std::to_string(e.value));
      case NumberType::single: {
        char bits[16];
        std::snprintf(bits, sizeof bits, "%08x", e.bits);
        return std::string("single ") + bits + " " + e.text;
      }
    }
    return "?";
  }
  // An integer's text is its value in decimal; a mismatch shows in the line.
  static std::string check(bool same) { return same ? "" : " (text differs)"; }
};

struct Observed {
  Session session;
  std::vector<std::string> events;
};

Observed observe(std::string_view input, StringOutput& out) {
  StringInput in(input);
  RecordingBox box;
  Console con(in, out, box);
  Recorder recorder;
  con.set_observer(&recorder);
  Observed o;
  o.session.outcome = run_session(con);
  o.session.out = std::move(out.text);
  o.session.reports = std::move(box.reports);
  o.events = std::move(recorder.lines);
  return o;
}

Observed observe(std::string_view input) {
  StringOutput out;
  return observe(input, out);
}

struct EventRun {
  const char* name;
  std::string input;
  std::vector<std::string> events;  // after the menu's prompt and the read of the choice
};

void PrintTo(const EventRun& run, std::ostream* os) {
  *os << run.name;
}

class Events : public ::testing::TestWithParam<EventRun> {};

TEST_P(Events, FollowTheRun) {
  const EventRun& run = GetParam();
  const Observed o = observe(run.input);
  ASSERT_GE(o.events.size(), 1U);
  EXPECT_EQ(o.events[0], "prompt Ce doriti?=");
  const std::vector<std::string> after_prompt(o.events.begin() + 1, o.events.end());
  EXPECT_EQ(after_prompt, run.events);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Events,
    ::testing::Values(
        // Choice 6 with 1, -3, 2: three reals read, the two roots told, then written.
        EventRun{"QuadraticTwoRoots",
                 "6\n1\n-3\n2\n",
                 {"read int16 6", "prompt a=", "read single 3f800000 1",
                  "prompt b=", "read single c0400000 -3", "prompt c=", "read single 40000000 2",
                  "fact two_roots x1=1 x2=2", "write [x1=] single 3f800000 1",
                  "write [x2=] single 40000000 2"}},
        // With a negative a, x1 is the larger root.
        EventRun{"QuadraticRootsOfNegativeA",
                 "6\n-1\n0\n4\n",
                 {"read int16 6", "prompt a=", "read single bf800000 -1",
                  "prompt b=", "read single 00000000 0", "prompt c=", "read single 40800000 4",
                  "fact two_roots x1=2 x2=-2", "write [x1=] single 40000000 2",
                  "write [x2=] single c0000000 -2"}},
        // A double root: told as such, the literal in front of it aside.
        EventRun{"QuadraticDoubleRoot",
                 "6\n1\n2\n1\n",
                 {"read int16 6", "prompt a=", "read single 3f800000 1",
                  "prompt b=", "read single 40000000 2", "prompt c=", "read single 3f800000 1",
                  "fact double_root x=-1", "write [x1=x2] single bf800000 -1"}},
        // An equation of the first degree, in choice 6 with a = 0 and in choice 7.
        EventRun{"QuadraticOfFirstDegree",
                 "6\n0\n2\n-4\n",
                 {"read int16 6", "prompt a=", "read single 00000000 0",
                  "prompt b=", "read single 40000000 2", "prompt c=", "read single c0800000 -4",
                  "fact root x=2", "write [x=] single 40000000 2"}},
        EventRun{"FirstDegreeRoot",
                 "7\n2\n-3\n",
                 {"read int16 7", "prompt a=", "read single 40000000 2", "prompt b=",
                  "read single c0400000 -3", "fact root x=1.5", "write [x=] single 3fc00000 1.5"}},
        // The sum after each pass of a series, then the answer.
        EventRun{"SeriesPasses",
                 "11\n3\n",
                 {"read int16 11", "prompt n=", "read single 40400000 3",
                  "fact series_pass i=1 E=1", "fact series_pass i=2 E=1.25",
                  "fact series_pass i=3 E=1.361111", "write [E=] single 3fae38e4 1.361111"}},
        EventRun{"FractionSeriesPasses",
                 "13\n2\n",
                 {"read int16 13", "prompt n=", "read single 40000000 2",
                  "fact series_pass i=1 E=0.166667", "fact series_pass i=2 E=0.333333",
                  "write [E=] single 3eaaaaab 0.333333"}},
        // The running mean of choice 20, the first number and each one after it, read or not.
        EventRun{"RunningMean",
                 "20\n3\n4\n-2\n8\n",
                 {"read int16 20", "prompt n=", "read single 40400000 3",
                  "prompt a=", "read single 40800000 4", "fact running_mean p=4",
                  "prompt a=", "read single c0000000 -2", "fact running_mean p=4",
                  "prompt a=", "read single 41000000 8", "fact running_mean p=6",
                  "write [Ma=] single 40c00000 6"}},
        // The pairs of choice 19: each member with the literal in front of it on its row.
        EventRun{"SquarePairs",
                 "19\n25\n",
                 {"read int16 19", "prompt nr=", "read single 41c80000 25",
                  "write [i=] single 40400000 3", "write [ j=] single 40800000 4",
                  "write [i=] single 40800000 4", "write [ j=] single 40400000 3"}},
        // A 16-bit read of 40000 wraps; the root sign test reads three 16-bit integers.
        EventRun{"Int16ReadWraps",
                 "4\n40000\n0x10\n-1\n",
                 {"read int16 4", "prompt a=", "read int16 -25536", "prompt b=", "read int16 16",
                  "prompt c=", "read int16 -1"}},
        // The 32-bit reads of choice 1 keep 40000; 4294967295 wraps to -1.
        EventRun{"Int32ReadWraps",
                 "1\n40000\n4294967295\n5\n",
                 {"read int16 1", "prompt a=", "read int32 40000", "prompt b=", "read int32 -1",
                  "prompt c=", "read int32 5", "fault sqrt_domain sqrt: DOMAIN error\n",
                  "fault real Floating Point: Invalid"}},
        // 0.1 as the single real got it; 1e39 as the largest single real.
        EventRun{"RealReadRounded",
                 "7\n0.1\n1e39\n",
                 {"read int16 7", "prompt a=", "read single 3dcccccd 0.1", "prompt b=",
                  "read single 7f7fffff 3.402823e+38", "fault real Floating Point: Overflow"}},
        // The circle: the radius, then A and L as written.
        EventRun{"CircleAnswers",
                 "5\n2\n",
                 {"read int16 5", "prompt DATI RAZA=", "read single 40000000 2",
                  "write [A=] single 41490fdb 12.566371", "write [L=] single 41490fdb 12.566371"}},
        // A list prompt holds the index written inside it; the sorted list follows the reads.
        EventRun{"ListPromptsAndSortedList",
                 "22\n2\n5\n-3\n",
                 {"read int16 22", "prompt n=", "read int16 2", "write [a[] int16 0",
                  "prompt a[0]=", "read int16 5", "write [a[] int16 1",
                  "prompt a[1]=", "read int16 -3", "write int16 -3", "write [ ] int16 5"}},
        // The failed read is told once; later reads still show their prompts, with no value, and
        // the passes go on, the mean as it was.
        EventRun{"FailedReadThenPrompts",
                 "20\n3\n4\nx\n",
                 {"read int16 20", "prompt n=", "read single 40400000 3",
                  "prompt a=", "read single 40800000 4", "fact running_mean p=4",
                  "prompt a=", "failed", "fact running_mean p=4",
                  "prompt a=", "fact running_mean p=4", "write [Ma=] single 40800000 4"}},
        // Two numbers on one row: the second prompt starts after the first read.
        EventRun{"PromptsOnOneRow",
                 "9 3 4\n",
                 {"read int16 9", "prompt a=", "read single 40400000 3",
                  "prompt b=", "read single 40800000 4", "write single 40800000 4"}},
        // 1/0 in the expression of choice 16.
        EventRun{"DivisionByZero",
                 "16\n0\n1\n1\n",
                 {"read int16 16", "prompt x=", "read single 00000000 0",
                  "prompt y=", "read single 3f800000 1", "prompt z=", "read single 3f800000 1",
                  "fault real Floating Point: Divide by Zero"}},
        // 7 / 0 in 16 bits: the quotient of choice 18.
        EventRun{"IntegerDivideFault",
                 "18\n7\n0\n",
                 {"read int16 18", "prompt a=", "read int16 7", "prompt b=", "read int16 0",
                  "fault integer_divide"}},
        // A leading zero's quotient leaves r at its start, a zero without sign, also when the
        // zero read is negative.
        EventRun{
            "RatioAfterNegativeZero",
            "24\n2\n-0\n5\n",
            {"read int16 24", "prompt n=", "read single 40000000 2", "write [a[] single 00000000 0",
             "prompt a[0]=", "read single 80000000 0", "write [a[] single 3f800000 1",
             "prompt a[1]=", "read single 40a00000 5", "write [RAP=] single 00000000 0"}},
        // The end of the input at the first read of the exercise.
        EventRun{"EndOfInput",
                 "11\n",
                 {"read int16 11", "prompt n=", "failed", "fact series_pass i=1 E=1",
                  "write [E=] single 3f800000 1"}}),
    [](const ::testing::TestParamInfo<EventRun>& run) { return std::string(run.param.name); });

// The facts of a series sum, for many bounds: the passes one by one and the stretches taken at
// once follow each other from the first pass to the last, each starting with the sum the one
// before left, and the last sum is the one written. A stretch's sum grows by the same number of
// units in the last place at each of its passes, so that a figure draws each pass of it exactly.
class FactsOnly : public ConsoleObserver {
 public:
  void on_event(const ConsoleEvent& e) override {
    if (e.kind == EventKind::number_written) written.push_back(e.bits);
  }
  void on_fact(const Fact& f) override { facts.push_back(f); }
  std::vector<Fact> facts;
  std::vector<std::uint32_t> written;
};

TEST(SeriesFacts, ChainFromTheFirstPassToTheAnswer) {
  std::vector<int> bounds;
  for (int n = 1; n <= 300; ++n)
    bounds.push_back(n);
  for (int n = 400; n < 20000000; n += n / 3)
    bounds.push_back(n);
  bounds.push_back(16777215);
  for (const int choice : {11, 13}) {
    for (const int n : bounds) {
      const std::string input = std::to_string(choice) + "\n" + std::to_string(n) + "\n";
      StringInput in(input);
      StringOutput out;
      RecordingBox box;
      Console con(in, out, box);
      FactsOnly told;
      con.set_observer(&told);
      run_session(con);
      SCOPED_TRACE(input);
      ASSERT_FALSE(told.facts.empty());
      ASSERT_EQ(told.written.size(), 1U);
      std::int64_t next = 1;
      std::uint32_t sum = 0;  // the bits of E, from 0
      for (const Fact& f : told.facts) {
        if (f.kind == FactKind::series_pass) {
          ASSERT_EQ(Single::from_bits(f.values[0].bits), Single(static_cast<std::int32_t>(next)));
          next += 1;
          sum = f.values[1].bits;
        } else {
          ASSERT_EQ(f.kind, FactKind::series_stretch);
          ASSERT_EQ(Single::from_bits(f.values[0].bits), Single(static_cast<std::int32_t>(next)));
          const std::int32_t passes = f.values[1].value;
          ASSERT_GE(passes, 2);
          ASSERT_EQ(f.values[2].bits, sum);
          const std::uint32_t after = f.values[3].bits;
          ASSERT_EQ((after - sum) % static_cast<std::uint32_t>(passes), 0U);
          ASSERT_EQ(after >> 23, sum >> 23);  // within the binade of the sum before
          next += passes;
          sum = after;
        }
      }
      EXPECT_LE(next - 1, n);
      EXPECT_EQ(told.written[0], sum);
    }
  }
}

// What the console keeps for an observer begins with it and ends with it: a prompt holds only
// what was written since the observer was set, and once it is taken away nothing is told and no
// answer is kept.
TEST(ObserverState, BeginsAndEndsWithTheObserver) {
  StringInput in("1 2 3\n");
  StringOutput out;
  RecordingBox box;
  Console con(in, out, box);
  Int16 v;
  con.write("x=");
  Recorder first;
  con.set_observer(&first);
  con.write("a=");
  con.read(v);
  con.write("after a");
  EXPECT_EQ(con.written_since_read(), "after a");
  con.set_observer(nullptr);
  EXPECT_EQ(con.written_since_read(), "");
  con.write("b=");
  con.read(v);
  Recorder second;
  con.set_observer(&second);
  con.write("c=");
  con.read(v);
  EXPECT_EQ(first.lines, (std::vector<std::string>{"prompt a=", "read int16 1"}));
  EXPECT_EQ(second.lines, (std::vector<std::string>{"prompt c=", "read int16 3"}));
  con.flush();
  EXPECT_EQ(out.text, "x=a=after ab=c=");
}

// The seeds of the fuzzer, run with an observer and without: the same bytes, reports and
// ending. Output past CappedOutput::kLongest bytes ends the run, the same way in both.

TEST(EventsChangeNothing, SeedRunsWriteTheSameBytes) {
  bool any = false;
  for (const auto& entry : std::filesystem::directory_iterator(EXERCITII_CORPUS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string input((std::istreambuf_iterator<char>(file)), {});
    StringInput plain_in(input);
    CappedOutput plain_out;
    const Session plain = run_session_on(plain_in, plain_out);
    CappedOutput observed_out;
    const Observed observed = observe(input, observed_out);
    EXPECT_EQ(observed.session.out, plain.out) << entry.path();
    EXPECT_EQ(observed.session.reports, plain.reports) << entry.path();
    EXPECT_EQ(observed.session.outcome.ending, plain.outcome.ending) << entry.path();
    any = true;
  }
  EXPECT_TRUE(any) << "no seeds in " << EXERCITII_CORPUS;
}

}  // namespace
}  // namespace exercitii::testing
