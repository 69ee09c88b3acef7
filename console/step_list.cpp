#include "console/step_list.h"

#include <string>
#include <utility>

namespace exercitii {

namespace {

// The values of a list of reads, the first ones, an ellipsis for those left out, the last ones.
std::string joined(const std::vector<std::string>& first, const std::deque<std::string>& last,
                   std::uint64_t count) {
  std::string text;
  const auto append = [&text](const std::string& value) {
    if (!text.empty()) text += ", ";
    text += value;
  };
  for (const std::string& value : first)
    append(value);
  if (count > first.size() + last.size()) append("…");
  for (const std::string& value : last)
    append(value);
  return text;
}

// A prompt without its digits: the prompts of the numbers of one list, a[0]= to a[99]=, are the
// same.
std::string shape_of(const std::string& prompt) {
  std::string shape;
  for (const char c : prompt)
    if (c < '0' || c > '9') shape += c;
  return shape;
}

}  // namespace

void StepList::add(Step step) {
  if (lost_) return;
  // A read joins the one before it when both read numbers of one list.
  if (step.kind == StepKind::read && pending_) {
    std::string shape = shape_of(step.values[0].text());
    if (shape != pending_shape_) flush_pending();
    pending_shape_ = std::move(shape);
  } else if (step.kind == StepKind::read) {
    pending_shape_ = shape_of(step.values[0].text());
  }
  if (step.kind == StepKind::read) {
    if (!pending_) {
      pending_ = std::move(step);
      return;
    }
    if (!listed_) {
      listed_ = Listed{};
      listed_->first_prompt = pending_->values[0].text();
      listed_->first.push_back(pending_->values[1].text());
      listed_->count = 1;
    }
    listed_->last_prompt = step.values[0].text();
    std::string value = step.values[1].text();
    if (listed_->first.size() < kListed) {
      listed_->first.push_back(std::move(value));
    } else {
      listed_->last.push_back(std::move(value));
      if (listed_->last.size() > kListed) listed_->last.pop_front();
    }
    ++listed_->count;
    pending_ = std::move(step);
    return;
  }
  flush_pending();
  take(std::move(step));
}

Step StepList::pending_step() const {
  if (!listed_) return *pending_;
  return Step{
      StepKind::reads,
      {listed_->first_prompt, listed_->last_prompt, count_of(listed_->count, "un număr", "numere"),
       joined(listed_->first, listed_->last, listed_->count)},
      0};
}

void StepList::flush_pending() {
  if (!pending_) return;
  // A lone read is taken as it is, without a copy.
  Step step = listed_ ? pending_step() : std::move(*pending_);
  listed_.reset();
  pending_.reset();
  take(std::move(step));
}

void StepList::take(Step step) {
  step.number = ++count_;
  if (head_.size() < kHead) {
    head_.push_back(std::move(step));
    return;
  }
  tail_.push_back(std::move(step));
  if (tail_.size() <= kTail) return;
  Step oldest = std::move(tail_.front());
  tail_.pop_front();
  settle(std::move(oldest), is_note(tail_.front().kind));
}

void StepList::settle(Step step, bool before_note) {
  if (notes_ < kNotes && (is_note(step.kind) || before_note)) {
    if (is_note(step.kind)) ++notes_;
    middle_.push_back({std::move(step), true});
  } else if (folded_ < kFolded) {
    ++folded_;
    middle_.push_back({std::move(step), false});
  }
}

std::vector<Step> StepList::steps(std::vector<Gap>* gaps) const {
  std::vector<Step> shown(head_.begin(), head_.end());
  std::uint64_t last = shown.empty() ? 0 : shown.back().number;
  Gap gap;
  const auto show = [&](const Step& step) {
    if (step.number > last + 1) {
      gap.count = step.number - last - 1;
      shown.push_back(
          Step{StepKind::omitted, {StepValue(static_cast<std::int64_t>(gap.count))}, 0});
      if (gaps != nullptr) gaps->push_back(std::move(gap));
    }
    gap = Gap{};
    shown.push_back(step);
    last = step.number;
  };
  for (const Kept& kept : middle_) {
    if (kept.shown) {
      show(kept.step);
    } else if (gaps != nullptr) {
      gap.kept.push_back(kept.step);
    }
  }
  for (const Step& step : tail_)
    show(step);
  if (pending_) {
    // The last read, or list of reads, numbered as its flush would number it.
    Step step = pending_step();
    step.number = count_ + 1;
    show(step);
  }
  if (lost_)
    shown.push_back(Step{StepKind::steps_lost, {StepValue(static_cast<std::int64_t>(last))}, 0});
  return shown;
}

}  // namespace exercitii
