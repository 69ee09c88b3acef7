// A bound on the work of one run, for a build that runs the program in-process on generated
// input, as the fuzzer does. Every rounding store into a single real spends one unit of work,
// and the store that finds the budget spent throws `WorkBudgetSpent`, which no routine catches:
// the run stops inside whatever loop it is in. Loops that neither read nor write, such as a
// series summed over millions of terms, are bounded only this way; every other loop writes a
// prompt on each pass and is bounded by the output it may write. The budget exists only where
// EXERCITII_WORK_BUDGET is defined; elsewhere spending costs nothing and never throws.
#pragma once

#include <cstdint>
#include <exception>

namespace exercitii {

class WorkBudgetSpent : public std::exception {
 public:
  const char* what() const noexcept override { return "the work budget of the run is spent"; }
};

#ifdef EXERCITII_WORK_BUDGET

namespace detail {
// The units left to the current run; no bound until one is set.
inline std::uint64_t work_left = UINT64_MAX;
}  // namespace detail

// Gives the next run `units` units of work.
inline void set_work_budget(std::uint64_t units) {
  detail::work_left = units;
}

inline void spend_work() {
  if (detail::work_left == 0) [[unlikely]] {
    throw WorkBudgetSpent();
  }
  --detail::work_left;
}

// While one exists, the work done is not the run's own (the steps of its solution, told to an
// observer) and spends nothing.
class WorkExempt {
 public:
  WorkExempt() : saved_(detail::work_left) { detail::work_left = UINT64_MAX; }
  ~WorkExempt() { detail::work_left = saved_; }
  WorkExempt(const WorkExempt&) = delete;
  WorkExempt& operator=(const WorkExempt&) = delete;

 private:
  std::uint64_t saved_;
};

#else

inline void spend_work() {}

class WorkExempt {
 public:
  WorkExempt() {}  // NOLINT: a guard that does nothing here
};

#endif

}  // namespace exercitii
