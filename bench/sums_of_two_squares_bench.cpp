// The search for sums of two squares against the loops that try every pair of candidates, for
// n = 20000 (10^8 passes of the loops); the speed-up is written after the table.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/in_memory.h"
#include "exercises/whole_numbers/19_sums_of_two_squares.h"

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
  benchmark::Shutdown();
  return 0;
}
