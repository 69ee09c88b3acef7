// The check that the two long series sums, which take steady stretches of passes at once, give
// for every bound the same bits of E as the loop that does every pass one by one. The loop is run
// once and keeps E after each pass, which is the answer for every whole bound up to the pass that
// leaves E as it was (every larger bound gives that same answer); each exercise is then run as a
// user runs it, on the bound typed at the console, and its E is taken from the number it writes.
// Every whole bound from 1 to two past that pass is compared, and a table of other bounds (below
// 1, fractional, at and beyond 16777216, the largest single real) against the loop run on each.
//
// Usage: exercitii_verify_series quick|all [threads]
//   quick: every bound up to 2000, then every 997th and the 100 before the stop, instead of every
//   bound, and the bounds of 16777216 and more against the last pass of the loop rather than a
//   run of their own. Built with either extended format, it checks the format it is built with.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "console/in_memory.h"
#include "exercises/exercises.h"
#include "numbers/reals.h"

namespace exercitii {
namespace {

// The loops as they ran before stretches were taken at once: one pass after the other, with the
// same stops (the counter or E left as it was).
Single reciprocal_squares_loop(Single n, std::vector<std::uint32_t>* each_pass) {
  Single i = Single(1);
  Single E = Single(0);
  Single last_i;
  Single last_E;
  do {
    last_E = E;
    E = store(Ext(1) / (i * i) + E);
    last_i = i;
    i = store(i + 1);
    if (each_pass != nullptr) each_pass->push_back(E.bits());
  } while (i <= n && i != last_i && E != last_E);
  return E;
}

Single fraction_series_loop(Single n, std::vector<std::uint32_t>* each_pass) {
  Single i = Single(1);
  Single j = Single(1);
  Single k = Single(2);
  Single E = Single(0);
  Single last_i;
  Single last_E;
  do {
    const Single a = k;
    last_i = i;
    i = store(i + 1);
    k = store(k + 1);
    last_E = E;
    E = store(j / (a * k) + E);
    j = store(j + 1);
    if (each_pass != nullptr) each_pass->push_back(E.bits());
  } while (i <= n && i != last_i && E != last_E);
  return E;
}

// The one real the exercise writes, and whether anything else happened: a fault, or a text other
// than "n=E=" and the number.
class Written : public ConsoleObserver {
 public:
  void on_event(const ConsoleEvent& event) override {
    if (event.kind == EventKind::number_written && event.type == NumberType::single) {
      ++numbers;
      bits = event.bits;
    } else if (event.kind == EventKind::fault) {
      faulted = true;
    }
  }
  int numbers = 0;
  std::uint32_t bits = 0;
  bool faulted = false;
};

struct Series {
  const char* name;
  void (*exercise)(Console&);
  Single (*loop)(Single, std::vector<std::uint32_t>*);
};

// E as the exercise gives it for the bound typed as `typed`, or nothing when the run did
// anything but write "n=E=" and one real.
std::optional<std::uint32_t> exercise_answer(const Series& series, const std::string& typed) {
  const std::string line = typed + "\n";
  StringInput in(line);
  StringOutput out;
  SilentBox box;
  Console con(in, out, box);
  Written written;
  con.set_observer(&written);
  try {
    series.exercise(con);
  } catch (const RealFault&) {
    return std::nullopt;
  }
  con.flush();
  if (written.faulted || written.numbers != 1 || out.text.rfind("n=E=", 0) != 0)
    return std::nullopt;
  return written.bits;
}

std::string hex(std::uint32_t bits) {
  static const char digits[] = "0123456789abcdef";
  std::string s = "0x";
  for (int shift = 28; shift >= 0; shift -= 4)
    s += digits[(bits >> shift) & 15U];
  return s;
}

// Compares the exercise with the loop; returns the number of mismatches.
std::uint64_t check_series(const Series& series, bool quick, unsigned threads) {
  std::vector<std::uint32_t> each_pass;
  series.loop(Single(16777216), &each_pass);
  const std::int64_t stop = static_cast<std::int64_t>(each_pass.size());
  // The answer of the loop for a whole bound m: max(m, 1) passes, or all of them.
  const auto answer_for = [&](std::int64_t m) {
    return each_pass[static_cast<std::size_t>(std::min(std::max<std::int64_t>(m, 1), stop) - 1)];
  };

  std::vector<std::int64_t> bounds;
  for (std::int64_t m = 1; m <= stop + 2; ++m) {
    if (!quick || m <= 2000 || m % 997 == 0 || m > stop - 100) bounds.push_back(m);
  }

  std::atomic<std::uint64_t> mismatches{0};
  std::atomic<std::size_t> next{0};
  std::mutex report_lock;
  const auto mismatch = [&](const std::string& typed, std::uint32_t expected,
                            std::optional<std::uint32_t> got) {
    const std::lock_guard<std::mutex> lock(report_lock);
    if (mismatches++ < 20) {
      std::cout << series.name << " n=" << typed << ": the loop gives " << hex(expected)
                << ", the exercise " << (got ? hex(*got) : std::string("a run with a fault"))
                << '\n';
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (;;) {
        const std::size_t from = next.fetch_add(1024);
        if (from >= bounds.size()) return;
        const std::size_t to = std::min(bounds.size(), from + 1024);
        for (std::size_t b = from; b < to; ++b) {
          const std::string typed = std::to_string(bounds[b]);
          const std::uint32_t expected = answer_for(bounds[b]);
          const auto got = exercise_answer(series, typed);
          if (got != expected) mismatch(typed, expected, got);
        }
      }
    });
  }
  for (std::thread& t : pool)
    t.join();

  // Bounds that are not whole numbers from 1 up, each against the loop run on it; the table of
  // whole-bound answers must agree with those runs as well.
  std::vector<std::string> others = {"0",        "-5",      "0.5",         "1.5",
                                     "2.5",      "1000.75", "16777215",    "16777216",
                                     "16777217", "1e30",    "3.4028235e38"};
  for (const std::int64_t m : {stop - 1, stop, stop + 1}) {
    others.push_back(std::to_string(m));
    others.push_back(std::to_string(m) + ".5");
  }
  for (const std::string& typed : others) {
    const Single n = Single::from_float(std::strtof(typed.c_str(), nullptr));
    const bool beyond = n.value() >= 16777216.0F;
    const std::uint32_t expected =
        quick && beyond ? answer_for(stop) : series.loop(n, nullptr).bits();
    const auto got = exercise_answer(series, typed);
    if (got != expected) mismatch(typed, expected, got);
    const double whole = static_cast<double>(n.value());
    if (whole >= 1 && whole < 16777216) {
      const std::uint32_t from_table = answer_for(static_cast<std::int64_t>(whole));
      if (from_table != expected) mismatch(typed + " (the table of passes)", expected, from_table);
    }
  }
  std::cout << series.name << ": " << bounds.size() + others.size()
            << " bounds compared, E stops changing after pass " << stop << ", " << mismatches.load()
            << " mismatches\n";
  return mismatches.load();
}

}  // namespace
}  // namespace exercitii

int main(int argc, char** argv) {
  using namespace exercitii;
  if (argc < 2 || (std::strcmp(argv[1], "quick") != 0 && std::strcmp(argv[1], "all") != 0)) {
    std::cerr << "usage: exercitii_verify_series quick|all [threads]\n";
    return 2;
  }
  const bool quick = std::strcmp(argv[1], "quick") == 0;
  unsigned threads = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 4;
  if (threads == 0) threads = 1;
#ifdef EXERCITII_USES_SOFT_EXTENDED
  std::cout << "extended format: software\n";
#else
  std::cout << "extended format: x87\n";
#endif
  const Series series[] = {
      {"choice 11", reciprocal_squares_sum, reciprocal_squares_loop},
      {"choice 13", fraction_series_sum, fraction_series_loop},
  };
  std::uint64_t mismatches = 0;
  for (const Series& s : series)
    mismatches += check_series(s, quick, threads);
  return mismatches == 0 ? 0 : 1;
}
