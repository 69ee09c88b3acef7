// The steps of one run as a front end shows them: all of them when they are few, else the first
// and the last ones, with the number of those left out between them, so that the list stays short
// for any input (a sort of 100 numbers, a series of sixteen million terms).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "console/steps.h"

namespace exercitii {

class StepList {
 public:
  // The first kHead steps and the last kTail are kept.
  static constexpr std::size_t kHead = 16;
  static constexpr std::size_t kTail = 16;

  // Takes the next step of the run, numbering it.
  void add(Step step);

  // The steps kept, in order; where some were left out, a step `omitted` stands in their place,
  // with their count and the number 0.
  std::vector<Step> steps() const;

  std::uint64_t count() const { return count_; }

 private:
  std::vector<Step> head_;
  std::deque<Step> tail_;
  std::uint64_t count_ = 0;
};

}  // namespace exercitii
