// What the console keeps for its observer, and only while it has one (Console::set_observer):
// the rows written, for the prompts and the literals in front of numbers; what was written since
// the last read, for the answer; and the bytes that the read under way takes, for its steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/events.h"
#include "console/steps.h"
#include "numbers/integers.h"
#include "numbers/real_format.h"
#include "numbers/reals.h"

namespace exercitii::detail {

// The bytes that a read took, without the blanks before them, quoted within a bound: all of them
// up to kQuoteLimit bytes; beyond, the first and the last kQuoteEnd, `length` giving how many
// there were. And the byte the read stopped before, still in the input, or -1 at the end of it.
struct Typed {
  std::string text;   // all the bytes, when they are not cut
  std::string start;  // when cut: the first and the last bytes
  std::string end;
  std::uint64_t length = 0;
  int next = -1;

  bool cut() const { return length > text.size(); }
};

// The event of a number read into a variable or written (`kind`), with its type, value and text,
// made in `event`, all of whose fields it sets: an event kept from one number to the next keeps
// the room of its text.
inline void set_integer_event(ConsoleEvent& event, EventKind kind, NumberType type, Int32 v) {
  event.kind = kind;
  event.type = type;
  event.value = v.value();
  event.bits = 0;
  event.fault = FaultEvent::real;
  event.text = format_integer(v);
  event.before.clear();
}
inline void set_number_event(ConsoleEvent& event, EventKind kind, Int16 v) {
  set_integer_event(event, kind, NumberType::int16, v);
}
inline void set_number_event(ConsoleEvent& event, EventKind kind, Int32 v) {
  set_integer_event(event, kind, NumberType::int32, v);
}
inline void set_number_event(ConsoleEvent& event, EventKind kind, Single x) {
  event.kind = kind;
  event.type = NumberType::single;
  event.value = 0;
  event.bits = x.bits();
  event.fault = FaultEvent::real;
  event.text = format_real(x);
  event.before.clear();
}
// The same, as a new event.
inline ConsoleEvent number_event(EventKind kind, Int16 v) {
  ConsoleEvent event;
  set_number_event(event, kind, v);
  return event;
}
inline ConsoleEvent number_event(EventKind kind, Int32 v) {
  ConsoleEvent event;
  set_number_event(event, kind, v);
  return event;
}
inline ConsoleEvent number_event(EventKind kind, Single x) {
  ConsoleEvent event;
  set_number_event(event, kind, x);
  return event;
}

// The note of the last real read, kept so that a number typed again is not weighed again: what
// was typed, the bits stored, and the note it got, if any, with its value.
struct RealNote {
  std::string typed;
  std::uint32_t stored = 0;
  std::optional<StepKind> kind;
  StepValue value = StepValue(std::int64_t{0});
};

class Observation {
 public:
  explicit Observation(ConsoleObserver& observer)
      : observer_(observer), events_(observer.wants_events()) {}

  // Whether the observer wants the events and the facts (ConsoleObserver::wants_events).
  bool wants_events() const { return events_; }
  // What an event of kind `kind` does to the rows kept for the prompts, for an event that is not
  // made because nobody wants it.
  void passed(EventKind kind) {
    if (kind != EventKind::number_written) row_.clear();
    lead_.clear();
  }

  // Passes an event on. A read starts the next prompt afresh; a number written stays part of its
  // row's prompt, as the index inside "a[0]=" does.
  void notify(const ConsoleEvent& event);
  // Passes on the event of a value read, made in an event kept for it: a long paste reads a
  // number for each line.
  template <class Number>
  void notify_read(Number v) {
    set_number_event(read_event_, EventKind::value_read, v);
    notify(read_event_);
  }
  // A step, handed to the observer; once memory has run out for the steps, the observer is told
  // that the rest are lost, and nothing more is handed over: the run goes on as without them.
  // Memory running out in the observer is caught by the console, which prepares every step
  // within a guard (Console::run_guarded) and calls lose_steps.
  void tell_step(Step&& step);
  // A step to fill for the next one told: the observer may leave in it the room of one it no
  // longer needs (StepList::add).
  Step& spare_step() { return spare_; }
  void lose_steps() noexcept;
  void tell_fact(const Fact& fact) {
    if (events_) observer_.on_fact(fact);
  }

  // Bytes written by the console.
  void note_written(std::string_view bytes);
  // What was written on the row since the last event: the literal in front of a number.
  const std::string& lead() const { return lead_; }
  // What was written since the last read, as a pupil sees it (Console::written_since_read).
  std::string written_since_read() const;

  // A read starts: what was written before it is forgotten, and the row written so far becomes
  // its prompt, told as an event unless it is empty.
  void start_read();
  const std::string& prompt() const { return prompt_; }
  RealNote& real_note() { return real_note_; }

  // The bytes a read takes from `input`, from `pos` on, kept across the refills that replace
  // `input` (`keep_taken`) until the read ends at `pos` of the input then at hand (`end_capture`).
  void begin_capture(std::size_t pos);
  void keep_taken(const std::string& input) {
    if (!capturing_) return;
    take(std::string_view(input).substr(taken_from_));
    taken_from_ = 0;
  }
  // What the read took, valid until the next read ends: the bytes of one read after another are
  // kept in the same room.
  const Typed& end_capture(const std::string& input, std::size_t pos);

 private:
  ConsoleObserver& observer_;
  bool events_;
  // What was written since the last line break or read: the prompt of the next read.
  std::string row_;
  // What was written on the row since the last event: the literal in front of a number.
  std::string lead_;
  // What was written since the last read, for the answer; and the prompt of the read under way.
  std::string written_;
  std::string prompt_;
  // The bytes that the read under way has taken from the inputs filled before the current one,
  // without the blanks before them, within the bound of a quote: the first ones, the last ones and
  // their count; and where in the current input it started; only while `capturing_`.
  std::string taken_;
  std::string taken_end_;
  std::uint64_t taken_count_ = 0;
  std::size_t taken_from_ = 0;
  bool capturing_ = false;
  bool lost_ = false;
  RealNote real_note_;
  Typed typed_;
  Step spare_;
  // The events of the prompts and of the values read, kept from one read to the next.
  ConsoleEvent prompt_event_;
  ConsoleEvent read_event_;

  void take(std::string_view bytes);
};

}  // namespace exercitii::detail
