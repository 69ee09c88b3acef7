// The search for sums of two squares against the loops that try every pair of candidates, for
// n = 20000 (10^8 passes of the loops); the speed-up is written after the table. Then whole runs
// of choice 19 for the largest numbers that single-real counters can count, beside a run that
// only writes the menu: each answers at once, as its figure after the table says.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/in_memory.h"
#include "exercises/whole_numbers/19_sums_of_two_squares.h"
#include "menu/menu.h"
#include "square_pairs_pass_by_pass.h"

namespace exercitii {
namespace {

const Single kN = Single(20000);

template <void (*Write)(Console&, Single)>
std::string written(Single n) {
  StringInput in("");
  StringOutput out;
  SilentBox box;
  Console con(in, out, box);
  Write(con, n);
  con.flush();
  return out.text;
}

template <void (*Write)(Console&, Single)>
void BM_SquarePairs(benchmark::State& state) {
  if (written<Write>(kN) != written<write_square_pairs>(kN)) {
    state.SkipWithError("the two give different output");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(written<Write>(kN));
}

BENCHMARK(BM_SquarePairs<write_square_pairs_pass_by_pass>)
    ->Name("PassByPass/20000")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SquarePairs<write_square_pairs>)->Name("Search/20000")->Unit(benchmark::kMicrosecond);

// A whole run from the menu on `typed`, as the program makes it.
std::string session(std::string_view typed) {
  StringInput in(typed);
  StringOutput out;
  SilentBox box;
  Console con(in, out, box);
  run_session(con);
  return out.text;
}

// The runs of choice 19 timed against the run that only writes the menu: the largest numbers
// below 33554432, where the counters still count and trying every pair of candidates would take
// 2.8e14 passes, and the largest single real. None has a pair, so each writes the menu and "nr=".
const char* const kMenuOnly = "0\n";
const char* const kLargestCountable[] = {"19\n33554430\n", "19\n33554428\n", "19\n3.4e38\n"};

// `answer` is what the run writes after the menu.
void BM_Session(benchmark::State& state, const char* typed, const char* answer) {
  if (session(typed) != session(kMenuOnly) + answer) {
    state.SkipWithError("the run writes other bytes than the menu and its prompt");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(session(typed));
}

BENCHMARK_CAPTURE(BM_Session, menu_only, kMenuOnly, "")
    ->Name("Session/menu only")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Session, 33554430, kLargestCountable[0], "nr=")
    ->Name("Session/19 33554430")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Session, 33554428, kLargestCountable[1], "nr=")
    ->Name("Session/19 33554428")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Session, 3.4e38, kLargestCountable[2], "nr=")
    ->Name("Session/19 3.4e38")
    ->Unit(benchmark::kMillisecond);

// What "at once" means for a number typed at a prompt: less than a tenth of a second more than a
// run that answers nothing.
constexpr double kAtOnceMs = 100;

// The console table, and the time of each benchmark kept for the ratio.
class SpeedUpReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  void write_speed_up(std::ostream& os) const {
    const auto direct = times_.find("PassByPass/20000");
    const auto search = times_.find("Search/20000");
    if (direct == times_.end() || search == times_.end() || search->second <= 0) return;
    os << "speed-up of the search over every pass, n = 20000: " << direct->second / search->second
       << "x\n";
  }

  // The time each run of choice 19 takes beyond the menu's, and whether that is at once; false
  // when one is not.
  bool write_largest_countable(std::ostream& os) const {
    const auto menu = times_.find("Session/menu only");
    if (menu == times_.end()) return true;
    bool at_once = true;
    for (const char* n : {"33554430", "33554428", "3.4e38"}) {
      const auto run = times_.find(std::string("Session/19 ") + n);
      if (run == times_.end()) continue;
      // The times are in the benchmarks' unit, milliseconds.
      const double beyond = run->second - menu->second;
      const bool quick = beyond < kAtOnceMs;
      at_once = at_once && quick;
      os << "choice 19, nr=" << n << ": " << beyond
         << " ms beyond a run that only writes the menu (" << (quick ? "at once" : "NOT at once")
         << ": the bound is " << kAtOnceMs << " ms)\n";
    }
    return at_once;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace exercitii

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  exercitii::SpeedUpReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.write_speed_up(std::cout);
  const bool at_once = reporter.write_largest_countable(std::cout);
  benchmark::Shutdown();
  return at_once ? 0 : 1;
}
