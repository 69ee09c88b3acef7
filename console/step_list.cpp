/*
 * Steps fill a fixed head first, then pass through a sliding tail; the running count tells how
 * many fell out between.
 */
#include "console/step_list.h"

#include <utility>

namespace exercitii {

void StepList::add(Step step) {
  step.number = ++count_;
  if (head_.size() < kHead) {
    head_.push_back(std::move(step));
    return;
  }
  tail_.push_back(std::move(step));
  if (tail_.size() > kTail) tail_.pop_front();
}

std::vector<Step> StepList::steps() const {
  std::vector<Step> all(head_.begin(), head_.end());
  // After 40 steps this is 40 - 16 - 16 = 8, the steps numbered 17 to 24.
  const std::uint64_t left_out = count_ - head_.size() - tail_.size();
  if (left_out > 0) {
    all.push_back(Step{StepKind::omitted, {StepValue(static_cast<std::int64_t>(left_out))}, 0});
  }
  all.insert(all.end(), tail_.begin(), tail_.end());
  return all;
}

}  // namespace exercitii
