// The long differential check: a given number of operations of every class (10^9 unless told),
// spread over every processor core, software against x87. Writes the operations compared and the
// mismatches per class, the first mismatches in full, and exits 1 when there is any.
//
// Usage: exercitii_verify_extended [operations per class] [threads]
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "verify/extended_diff.h"

namespace {

struct Tally {
  std::atomic<std::uint64_t> compared{0};
  std::atomic<std::uint64_t> mismatches{0};
};

}  // namespace

int main(int argc, char** argv) {
  using namespace exercitii::verify;
  const std::uint64_t per_class = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000000U;
  unsigned threads = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10))
                              : std::thread::hardware_concurrency();
  if (threads == 0) threads = 1;
  const auto ops = operations();
  std::vector<Tally> tallies(ops.size());
  std::mutex report_lock;
  int reported = 0;
  const auto start = std::chrono::steady_clock::now();

  auto report = [&](const Operation& op, const Operands& operands, const Mismatch& m) {
    const std::lock_guard<std::mutex> lock(report_lock);
    if (reported++ < 50) std::cout << "mismatch: " << describe(op, operands, m) << '\n';
  };

  // The edge values, every pair, once.
  for (std::size_t i = 0; i < ops.size(); ++i) {
    for_each_edge_case(ops[i], [&](const Operands& operands) {
      tallies[i].compared++;
      if (const auto m = compare(ops[i], operands)) {
        tallies[i].mismatches++;
        report(ops[i], operands, *m);
      }
    });
  }

  // Random operands: each thread takes its share of every class, with a seed of its own.
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (std::size_t i = 0; i < ops.size(); ++i) {
        std::uint64_t local_compared = 0;
        std::uint64_t local_mismatches = 0;
        for_each_random_case(i, per_class, t, threads, [&](const Operands& operands) {
          ++local_compared;
          if (const auto m = compare(ops[i], operands)) {
            ++local_mismatches;
            report(ops[i], operands, *m);
          }
        });
        tallies[i].compared += local_compared;
        tallies[i].mismatches += local_mismatches;
      }
    });
  }
  for (auto& thread : pool)
    thread.join();

  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::uint64_t total = 0;
  std::uint64_t total_mismatches = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    std::cout << ops[i].name << ": " << tallies[i].compared << " compared, "
              << tallies[i].mismatches << " mismatches\n";
    total += tallies[i].compared;
    total_mismatches += tallies[i].mismatches;
  }
  std::cout << "total: " << total << " operations compared, " << total_mismatches << " mismatches, "
            << threads << " threads, " << elapsed.count() << " s\n";
  return total_mismatches == 0 ? 0 : 1;
}
