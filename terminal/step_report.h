// The steps of a run at the terminal (--pasi): kept as the run goes, then written as plain text,
// a heading and a numbered list, in UTF-8 or, for a terminal that is not UTF-8, without
// diacritics.
#pragma once

#include <string>
#include <utility>

#include "console/events.h"
#include "console/step_list.h"

namespace exercitii {

class StepReport : public ConsoleObserver {
 public:
  void on_event(const ConsoleEvent& /*event*/) override {}
  bool wants_events() const override { return false; }
  void on_step(Step&& step) override { list_.add(std::move(step)); }
  void on_steps_lost() noexcept override { list_.lose_the_rest(); }

  // The heading and the steps kept, one item a line, numbered as they came; the line of an
  // answer that has line breaks goes on under its number. `utf8`: as the table writes them,
  // else without diacritics. Should memory run out for the text, it says only that the steps
  // did not fit.
  std::string text(bool utf8) const;

 private:
  StepList list_;
};

}  // namespace exercitii
