// The steps of one run as a front end shows them, within a bound whatever the input: all of them
// when they are few; else the first and the last ones, every note between them (step_kinds.h)
// with the step just before it, which it explains, up to kNotes notes, and in place of each
// stretch left out its count; a lone step between two shown ones is shown too, as a line that
// counts one step left out would take its place for nothing. Of the steps left out, the first
// kFolded are kept too, for a front end that opens a stretch on request; the others are only
// counted. Consecutive reads that need no note of their own are one step, with their values listed
// (a list of a hundred numbers).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "console/steps.h"

namespace exercitii {

class StepList {
 public:
  static constexpr std::size_t kHead = 16;
  static constexpr std::size_t kTail = 16;
  static constexpr std::size_t kNotes = 64;
  static constexpr std::size_t kFolded = 200;
  // Of a list of reads made one step, the first and the last kListed values are listed.
  static constexpr std::size_t kListed = 12;

  // Takes the next step of the run, and leaves in `step` one that the list no longer needs, or an
  // empty one: a caller that fills it again for its next step reuses its room, so that a long run
  // allocates nothing for the many steps that are only counted.
  void add(Step&& step);
  // The steps after this one did not fit in memory: they are left out, and a last step says so.
  void lose_the_rest() noexcept { lost_ = true; }

  // A stretch of steps left out: how many, and those of them kept for a front end that opens it,
  // in order, with their numbers.
  struct Gap {
    std::uint64_t count = 0;
    std::vector<Step> kept;
  };
  // The steps shown, in order, numbered as they came; in place of each stretch left out, a step
  // `omitted` with its count and the number 0, and in `gaps` (when given) what is kept of it.
  std::vector<Step> steps(std::vector<Gap>* gaps = nullptr) const;

  std::uint64_t count() const { return count_ + (pending_ ? 1 : 0); }

 private:
  // Numbers the step and keeps it: in the head, or in the tail, from which the oldest step goes to
  // the middle. What is left in `step` is a step no longer needed.
  void take(Step& step);
  // What is kept of a step that leaves the tail: a note, or the step before a note, is shown; any
  // other is folded while there is room. A step not kept stays in `step`.
  void settle(Step& step, bool before_note);
  // Whether the step leaving the tail comes right after a step shown and right before one that
  // will be.
  bool between_shown(const Step& step) const;

  std::vector<Step> head_;
  // The last steps, the oldest at `tail_start_`: a ring, so that a step that goes on to the middle
  // leaves its room to the one that comes.
  std::array<Step, kTail> tail_;
  std::size_t tail_start_ = 0;
  std::size_t tail_size_ = 0;
  struct Kept {
    Step step;
    bool shown;
  };
  std::vector<Kept> middle_;
  std::size_t notes_ = 0;
  std::size_t folded_ = 0;
  std::uint64_t count_ = 0;
  // The last read, until the next step tells whether it joins a list of reads; and the values of
  // that list, the first ones and the last ones, with their count.
  std::optional<Step> pending_;
  // The room of a step no longer needed, for the caller's next step.
  Step spare_;
  struct Listed {
    std::string first_prompt;
    std::string last_prompt;
    std::vector<std::string> first;
    std::deque<std::string> last;
    std::uint64_t count = 0;
  };
  std::optional<Listed> listed_;
  bool lost_ = false;

  Step pending_step() const;
  void flush_pending();
};

}  // namespace exercitii
