// What the console keeps for its observer, and only while it has one (Console::set_observer):
// the rows written, for the prompts and the literals in front of numbers; what was written since
// the last read, for the answer; and the bytes that the read under way takes, for its steps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/events.h"
#include "numbers/integers.h"
#include "numbers/real_format.h"
#include "numbers/reals.h"

namespace exercitii::detail {

// The bytes that a read took, without the blanks before them, and the byte it stopped before,
// still in the input, or -1 at the end of the input.
struct Typed {
  std::string text;
  int next = -1;
};

// The event of a number read into a variable or written (`kind`), with its type, value and text.
inline ConsoleEvent integer_event(EventKind kind, NumberType type, Int32 v) {
  ConsoleEvent event;
  event.kind = kind;
  event.type = type;
  event.value = v.value();
  event.text = format_integer(v);
  return event;
}
inline ConsoleEvent number_event(EventKind kind, Int16 v) {
  return integer_event(kind, NumberType::int16, v);
}
inline ConsoleEvent number_event(EventKind kind, Int32 v) {
  return integer_event(kind, NumberType::int32, v);
}
inline ConsoleEvent number_event(EventKind kind, Single x) {
  ConsoleEvent event;
  event.kind = kind;
  event.type = NumberType::single;
  event.bits = x.bits();
  event.text = format_real(x);
  return event;
}

class Observation {
 public:
  explicit Observation(ConsoleObserver& observer) : observer_(observer) {}

  // Passes an event on. A read starts the next prompt afresh; a number written stays part of its
  // row's prompt, as the index inside "a[0]=" does.
  void notify(const ConsoleEvent& event);
  void tell_step(Step&& step) { observer_.on_step(std::move(step)); }
  void tell_fact(const Fact& fact) { observer_.on_fact(fact); }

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

  // The bytes a read takes from `input`, from `pos` on, kept across the refills that replace
  // `input` (`keep_taken`) until the read ends at `pos` of the input then at hand (`end_capture`).
  void begin_capture(std::size_t pos);
  void keep_taken(const std::string& input) {
    if (!capturing_) return;
    taken_.append(input, taken_from_);
    taken_from_ = 0;
  }
  Typed end_capture(const std::string& input, std::size_t pos);

 private:
  ConsoleObserver& observer_;
  // What was written since the last line break or read: the prompt of the next read.
  std::string row_;
  // What was written on the row since the last event: the literal in front of a number.
  std::string lead_;
  // What was written since the last read, for the answer; and the prompt of the read under way.
  std::string written_;
  std::string prompt_;
  // The bytes that the read under way has taken from the inputs filled before the current one,
  // and where in the current input it started; only while `capturing_`.
  std::string taken_;
  std::size_t taken_from_ = 0;
  bool capturing_ = false;
};

}  // namespace exercitii::detail
