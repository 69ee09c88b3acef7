// One whole run of the program, menu, choice and exercise, on the fuzz bytes as its standard
// input, with an observer that keeps the steps of the solution, as --pasi and the page do. The
// run is made twice, with the input delivered all at once and a byte at a time, as a pipe and a
// slow terminal would deliver it: both must end by themselves, normally or by one of the
// arithmetic faults, and both must write the same bytes, show the same reports, end the same way
// and give the same steps, whose text is then made in both forms, with diacritics and without. A
// crash, a sanitizer report or a run that does not end is a finding.
//
// Each run is bounded so that no input costs more than about a millisecond: it stops once it has
// written kOutputBudget bytes, the way a reader that stops reading ends a run, and once it has
// made kWorkBudget rounding stores. The first bound ends the read loops of a count of millions,
// which write a prompt on each pass; the second the series summed over millions of terms, which
// write nothing until the end. A run stopped by either still compares with its other delivery up
// to where it stopped.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/in_memory.h"
#include "console/step_list.h"
#include "console/steps.h"
#include "menu/menu.h"
#include "numbers/work_budget.h"

namespace {

[[noreturn]] void finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

using exercitii::Console;
using exercitii::Ending;
using exercitii::Outcome;

// A few times the longest output of any exercise with a count below a hundred, the sorts of a
// hundred numbers included.
constexpr std::size_t kOutputBudget = 16 * 1024;
// Several times the stores of the longest computation that does not loop millions of times (the
// pairs of squares of a number near 2^25 take about 12 000, the longest seen about 17 000).
constexpr std::uint64_t kWorkBudget = 30'000;

// A 64-bit FNV-1a digest of everything shown: the output keeps no bytes.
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

// Takes the first kOutputBudget bytes and refuses the rest. Which bytes are kept does not depend
// on how the console divides its output, so runs cut short compare just as whole runs do.
class DigestOutput : public exercitii::OutputStream {
 public:
  explicit DigestOutput(Digest& d) : d_(d) {}
  void write(std::string_view bytes) override {
    const std::string_view kept = bytes.substr(0, kOutputBudget - d_.output_bytes);
    d_.add(kept);
    d_.output_bytes += kept.size();
    if (d_.output_bytes >= kOutputBudget) throw exercitii::OutputError();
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

// Keeps the steps as the front ends do.
class Explained : public exercitii::ConsoleObserver {
 public:
  void on_event(const exercitii::ConsoleEvent& /*event*/) override {}
  void on_step(exercitii::Step&& step) override { list.add(std::move(step)); }
  void on_steps_lost() noexcept override { list.lose_the_rest(); }
  exercitii::StepList list;
};

// The steps' text, as --pasi writes it, in a digest of its own; both forms are made, the one
// without diacritics from the other.
std::uint64_t steps_digest(const exercitii::StepList& list) {
  Digest d;
  std::vector<exercitii::StepList::Gap> gaps;
  for (const exercitii::Step& step : list.steps(&gaps)) {
    const std::string text = exercitii::step_text(step);
    d.add(text);
    d.add("\n");
    const std::string plain = exercitii::without_diacritics(text);
    for (const char c : plain) {
      if (static_cast<unsigned char>(c) >= 0x80) finding("a step without diacritics is not ASCII");
    }
  }
  for (const exercitii::StepList::Gap& gap : gaps) {
    for (const exercitii::Step& step : gap.kept)
      d.add(exercitii::step_text(step));
  }
  return d.hash;
}

// How a run ended: as the program ends it, or stopped by one of the two bounds.
enum class Stop { none, output_budget, work_budget };

struct Run {
  Outcome outcome;
  Stop stop = Stop::none;
  Digest digest;
  std::uint64_t steps = 0;
};

Run run(std::string_view input, std::size_t chunk) {
  Run r;
  exercitii::StringInput in(input, chunk);
  DigestOutput out(r.digest);
  DigestBox box(r.digest);
  Console con(in, out, box);
  Explained explained;
  con.set_observer(&explained);
  exercitii::set_work_budget(kWorkBudget);
  try {
    r.outcome = exercitii::run_session(con);
  } catch (const exercitii::WorkBudgetSpent&) {
    // What was written before the stop is shown, as every ending of a run shows it.
    r.stop = Stop::work_budget;
    try {
      con.flush();
    } catch (const exercitii::OutputError&) {
    }
  }
  // The output bound may be met at different moments of the two deliveries, since the console
  // passes its output on when it waits for input; every ending shows all that was written, so
  // both runs reach it or neither does, and it takes precedence over the work bound.
  if (r.digest.output_bytes >= kOutputBudget) r.stop = Stop::output_budget;
  if (r.stop == Stop::none) {
    const exercitii::WorkExempt exempt;
    r.steps = steps_digest(explained.list);
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Run whole = run(input, input.size() + 1);
  // The output refuses bytes only past its bound, so no other run may end by an output error.
  if (whole.stop == Stop::none && whole.outcome.ending == Ending::output_error) {
    finding("the run ended by an output error");
  }
  const Run bytewise = run(input, 1);
  if (whole.stop != bytewise.stop) finding("where the run stops depends on delivery");
  if (whole.stop == Stop::none) {
    if (whole.outcome.ending != bytewise.outcome.ending) finding("the ending depends on delivery");
    if (whole.outcome.ending == Ending::real_fault &&
        whole.outcome.real_fault != bytewise.outcome.real_fault) {
      finding("the real fault depends on delivery");
    }
    if (whole.outcome.ending == Ending::real_fault && whole.digest.reports == 0) {
      finding("a real fault ended the run without its report");
    }
  }
  if (!(whole.digest == bytewise.digest)) finding("what is shown depends on delivery");
  if (whole.steps != bytewise.steps) finding("the steps depend on delivery");
  return 0;
}
