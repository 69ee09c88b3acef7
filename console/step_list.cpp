#include "console/step_list.h"

#include <string>
#include <string_view>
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

// Whether two prompts differ only in their digits: the prompts of the numbers of one list, a[0]=
// to a[99]=, are the same but for them.
bool same_shape(std::string_view a, std::string_view b) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    while (i < a.size() && is_digit(a[i]))
      ++i;
    while (j < b.size() && is_digit(b[j]))
      ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (a[i++] != b[j++]) return false;
  }
}

}  // namespace

void StepList::add(Step&& step) {
  if (lost_) return;
  if (step.kind != StepKind::read) {
    flush_pending();
    take(step);
    return;
  }
  // A read joins the one before it when both read numbers of one list.
  if (pending_ && !same_shape(step.values[0].given_text(), pending_->values[0].given_text()))
    flush_pending();
  if (!pending_) {
    pending_ = std::move(step);
    std::swap(spare_, step);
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
  // The read before this one is no longer needed: its room goes back.
  std::swap(*pending_, step);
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
  take(step);
  spare_ = std::move(step);
}

void StepList::take(Step& step) {
  step.number = ++count_;
  if (head_.size() < kHead) {
    head_.push_back(std::move(step));
    return;
  }
  if (tail_size_ < kTail) {
    tail_[(tail_start_ + tail_size_++) % kTail] = std::move(step);
    return;
  }
  // The newest step takes the room of the oldest, which goes on to the middle.
  std::swap(tail_[tail_start_], step);
  tail_start_ = (tail_start_ + 1) % kTail;
  settle(step, is_note(tail_[tail_start_].kind));
}

void StepList::settle(Step& step, bool before_note) {
  if (notes_ < kNotes && (is_note(step.kind) || before_note)) {
    if (is_note(step.kind)) ++notes_;
    middle_.push_back({std::move(step), true});
  } else if (between_shown(step)) {
    // A stretch of one step would read as a line about it in place of the step itself. There are
    // at most as many such steps as notes shown, so the list stays bounded.
    middle_.push_back({std::move(step), true});
  } else if (folded_ < kFolded) {
    ++folded_;
    middle_.push_back({std::move(step), false});
  }
}

bool StepList::between_shown(const Step& step) const {
  if (notes_ >= kNotes) return false;
  const std::uint64_t before = middle_.empty() ? head_.back().number : middle_.back().step.number;
  const bool before_shown = middle_.empty() || middle_.back().shown;
  if (before + 1 != step.number || !before_shown) return false;
  // The step after this one is shown when it is a note or comes before one (settle).
  const Step& next = tail_[tail_start_];
  const Step& after_next = tail_[(tail_start_ + 1) % kTail];
  return is_note(next.kind) || is_note(after_next.kind);
}

std::vector<Step> StepList::steps(std::vector<Gap>* gaps) const {
  std::vector<Step> shown(head_.begin(), head_.end());
  std::uint64_t last = shown.empty() ? 0 : shown.back().number;
  // The steps kept of the stretch under way.
  std::vector<const Step*> kept_of_gap;
  const auto show = [&](const Step& step) {
    if (step.number == last + 2 && kept_of_gap.size() == 1) {
      // A stretch of one step kept: the step itself reads better than a line about it.
      shown.push_back(*kept_of_gap.front());
    } else if (step.number > last + 1) {
      Gap gap;
      gap.count = step.number - last - 1;
      shown.push_back(
          Step{StepKind::omitted, {StepValue(static_cast<std::int64_t>(gap.count))}, 0});
      if (gaps != nullptr) {
        for (const Step* kept : kept_of_gap)
          gap.kept.push_back(*kept);
        gaps->push_back(std::move(gap));
      }
    }
    kept_of_gap.clear();
    shown.push_back(step);
    last = step.number;
  };
  for (const Kept& kept : middle_) {
    if (kept.shown) {
      show(kept.step);
    } else {
      kept_of_gap.push_back(&kept.step);
    }
  }
  for (std::size_t k = 0; k < tail_size_; ++k)
    show(tail_[(tail_start_ + k) % kTail]);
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
