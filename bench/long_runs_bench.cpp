// The longest legitimate runs, whole and in-process, against plain loops that do the same passes
// on the x87 unit without any check, and against a strtof loop over the same numbers:
//   choice 13 with the bound 16777215, choice 20 with the count 16777216 and as many numbers,
//   choice 12 with 32767 numbers.
// The ratios of each run to its loop are written after the table. Built with either extended
// format; bench/long_runs.sh runs both builds and writes the ratio of the software format to the
// x87 one.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/in_memory.h"
#include "menu/menu.h"
#include "numbers/reals.h"

#ifdef EXERCITII_HAS_X87_EXTENDED
#include "numbers/ext_x87.h"
#endif

namespace exercitii {
namespace {

// Keeps the last bytes written, for the answer.
class TailOutput : public OutputStream {
 public:
  void write(std::string_view bytes) override {
    tail.assign(bytes.substr(bytes.size() > 64 ? bytes.size() - 64 : 0));
  }
  std::string tail;
};

// Numbers of a few digits each, as a user would type them, and their text.
std::vector<std::string> numbers_for_mean(std::size_t count) {
  std::vector<std::string> numbers;
  numbers.reserve(count);
  unsigned state = 12345;
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 1103515245U + 12345U;
    numbers.push_back(std::to_string(1 + (state >> 8) % 99999) + "." +
                      std::to_string(100 + (state >> 4) % 900));
  }
  return numbers;
}

const std::string& input_13() {
  static const std::string text = "13\n16777215\n";
  return text;
}
const std::string& numbers_20() {
  static const std::string text = [] {
    std::string t;
    for (const std::string& n : numbers_for_mean(16777216))
      t += n + "\n";
    return t;
  }();
  return text;
}
const std::string& input_20() {
  static const std::string text = "20\n16777216\n" + numbers_20();
  return text;
}
// Factors that keep the product in range: 1.25 * 0.8 is about 1, with zeros between.
const std::string& numbers_12() {
  static const std::string text = [] {
    static const char* const kFactors[] = {"1.25", "0.8", "0", "3.75", "0.2666"};
    std::string t;
    for (int i = 0; i < 32767; ++i)
      t += std::string(kFactors[i % 5]) + "\n";
    return t;
  }();
  return text;
}
const std::string& input_12() {
  static const std::string text = "12\n32767\n" + numbers_12();
  return text;
}

// The input handed over in pieces of 64 KiB, as a pipe hands it over.
constexpr std::size_t kPiece = 65536;

void BM_Run(benchmark::State& state, const std::string& (*input)()) {
  const std::string& text = input();
  std::string answer;
  for (auto _ : state) {
    StringInput in(text, kPiece);
    TailOutput out;
    SilentBox box;
    Console con(in, out, box);
    benchmark::DoNotOptimize(run_session(con));
    answer = out.tail;
  }
  state.SetLabel(answer.substr(answer.rfind('=') + 1));
}
BENCHMARK_CAPTURE(BM_Run, choice13, input_13)->Name("Choice13")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, choice20, input_20)->Name("Choice20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, choice12, input_12)->Name("Choice12")->Unit(benchmark::kMillisecond);

// strtof over the numbers of a text, one after the other, as the plain loops read them.
template <class Each>
void each_strtof(const std::string& text, Each&& each) {
  const char* p = text.c_str();
  char* end = nullptr;
  for (;;) {
    const float v = std::strtof(p, &end);
    if (end == p) break;
    each(v);
    p = end;
  }
}

void BM_Strtof20(benchmark::State& state) {
  const std::string& text = numbers_20();
  for (auto _ : state) {
    float sum = 0;
    each_strtof(text, [&](float v) { sum += v; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Strtof20)->Name("Choice20/StrtofLoop")->Unit(benchmark::kMillisecond);

#ifdef EXERCITII_HAS_X87_EXTENDED
using Hardware = x87::Hardware;

// The passes of choice 13 on the x87 unit, each result stored in a float, nothing checked.
void BM_Plain13(benchmark::State& state) {
  for (auto _ : state) {
    const float n = 16777215;
    float i = 1;
    float j = 1;
    float k = 2;
    float E = 0;
    float last_i = 0;
    float last_E = 0;
    do {
      const float a = k;
      last_i = i;
      i = static_cast<float>(static_cast<Hardware>(i) + 1);
      k = static_cast<float>(static_cast<Hardware>(k) + 1);
      last_E = E;
      E = static_cast<float>(static_cast<Hardware>(j) / (static_cast<Hardware>(a) * k) + E);
      j = static_cast<float>(static_cast<Hardware>(j) + 1);
    } while (i <= n && i != last_i && E != last_E);
    benchmark::DoNotOptimize(E);
  }
}
BENCHMARK(BM_Plain13)->Name("Choice13/PlainLoop")->Unit(benchmark::kMillisecond);

// Choice 20's numbers read by strtof and averaged by halving on the x87 unit.
void BM_Plain20(benchmark::State& state) {
  const std::string& text = numbers_20();
  for (auto _ : state) {
    bool first = true;
    float p = 0;
    float i = 2;
    each_strtof(text, [&](float a) {
      if (first) {
        p = a;
        first = false;
        return;
      }
      i = static_cast<float>(static_cast<Hardware>(i) + 1);
      if (a > 0) p = static_cast<float>((static_cast<Hardware>(p) + a) / 2);
    });
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(i);
  }
}
BENCHMARK(BM_Plain20)->Name("Choice20/PlainLoop")->Unit(benchmark::kMillisecond);

// Choice 12's numbers read by strtof and multiplied on the x87 unit.
void BM_Plain12(benchmark::State& state) {
  const std::string& text = numbers_12();
  for (auto _ : state) {
    float p = 1;
    each_strtof(text, [&](float a) {
      if (a != 0) p = static_cast<float>(static_cast<Hardware>(p) * a);
    });
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_Plain12)->Name("Choice12/PlainLoop")->Unit(benchmark::kMillisecond);
#endif

// The console table, and the ratio of each run to its loops.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    // Processor time, which other work on the machine disturbs least; with repetitions, the
    // median.
    for (const Run& run : reports) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median ||
          (run.run_type == Run::RT_Iteration && !medians_.contains(run.run_name.function_name))) {
        times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
      if (median) medians_.insert(run.run_name.function_name);
    }
  }

  void write_ratios(std::ostream& os) const {
    for (const char* pair : {"Choice13/PlainLoop", "Choice20/PlainLoop", "Choice20/StrtofLoop",
                             "Choice12/PlainLoop"}) {
      const std::string loop = pair;
      const std::string run = loop.substr(0, loop.find('/'));
      const auto r = times_.find(run);
      const auto l = times_.find(loop);
      if (r == times_.end() || l == times_.end() || l->second <= 0) continue;
      os << run << " / " << loop << ": " << r->second / l->second << "x\n";
    }
  }

 private:
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

}  // namespace
}  // namespace exercitii

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  exercitii::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.write_ratios(std::cout);
  benchmark::Shutdown();
  return 0;
}
