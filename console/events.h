// What a run shows as it goes, for a front end that draws something beside the console: each
// prompt, each value as its variable received it, each number written and each fault. A front end
// that wants them gives the console an observer; without one the console tells nobody.
//
// Each list of names below is written once, as a list macro: the enum and the names that the web
// page receives in its contract (web/page.cpp) are both made from it, so that a value added to
// the list has its name everywhere.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/steps.h"

namespace exercitii {

// The kinds of events:
//   prompt          a read is about to take a number; `text` is what stands before it on its row
//   value_read      a read gave its variable a value
//   read_failed     the read that found no number or the end of the input; later reads do nothing
//   number_written  an integer or a real was written
//   fault           a report was shown; after a real or an integer divide fault the run ends
//   fact            the exercise announced a fact (facts.h), which the observer gets as a `Fact`
#define EXERCITII_EVENT_KINDS(X) \
  X(prompt) X(value_read) X(read_failed) X(number_written) X(fault) X(fact)

// The types of the numbers read and written.
#define EXERCITII_NUMBER_TYPES(X) X(int16) X(int32) X(single)

// The faults reported:
//   real            invalid operation, division by zero or overflow: the run ends
//   sqrt_domain     the square root of a negative number: the run goes on with a NaN
//   integer_divide  the run ends abnormally
#define EXERCITII_FAULT_EVENTS(X) X(real) X(sqrt_domain) X(integer_divide)

#define EXERCITII_ENUMERATOR(name) name,
#define EXERCITII_NAME(name) std::string_view(#name),

enum class EventKind { EXERCITII_EVENT_KINDS(EXERCITII_ENUMERATOR) };
enum class NumberType { EXERCITII_NUMBER_TYPES(EXERCITII_ENUMERATOR) };
enum class FaultEvent { EXERCITII_FAULT_EVENTS(EXERCITII_ENUMERATOR) };

// The names of each enum's values, in the order of the values, which number them from 0.
inline constexpr std::array kEventKindNames = {EXERCITII_EVENT_KINDS(EXERCITII_NAME)};
inline constexpr std::array kNumberTypeNames = {EXERCITII_NUMBER_TYPES(EXERCITII_NAME)};
inline constexpr std::array kFaultEventNames = {EXERCITII_FAULT_EVENTS(EXERCITII_NAME)};

constexpr std::string_view name_of(EventKind k) {
  return kEventKindNames[static_cast<std::size_t>(k)];
}
constexpr std::string_view name_of(NumberType t) {
  return kNumberTypeNames[static_cast<std::size_t>(t)];
}
constexpr std::string_view name_of(FaultEvent f) {
  return kFaultEventNames[static_cast<std::size_t>(f)];
}

struct ConsoleEvent {
  EventKind kind = EventKind::prompt;
  // value_read and number_written: the type of the number, and its value: `value` for the two
  // integer types, `bits` (the binary32 encoding) for a single real.
  NumberType type = NumberType::int16;
  std::int32_t value = 0;
  std::uint32_t bits = 0;
  FaultEvent fault = FaultEvent::real;
  // prompt: the bytes written since the last line break or read. value_read: the value in the
  // console's own format. number_written: the bytes written. fault: the report's text (empty for
  // the integer divide fault, which the platform reports).
  std::string text;
  // number_written: the literal written on its row since the event before, such as "x1=" or
  // "x1=x2" in front of a root, or " j=" in front of the second member of a pair.
  std::string before;
};

struct Fact;  // facts.h

class ConsoleObserver {
 public:
  virtual ~ConsoleObserver() = default;
  virtual void on_event(const ConsoleEvent& event) = 0;
  // Whether the observer wants the events and the facts, or only the steps: a front end that
  // draws nothing beside the console (the terminal's --pasi) spares the run making them.
  virtual bool wants_events() const { return true; }
  // A step of the solution (steps.h), as the console or the exercise announces it, handed over
  // to be kept or dropped.
  virtual void on_step(Step&& /*step*/) {}
  // Memory ran out while a step was kept: the observer keeps no more, and says so.
  virtual void on_steps_lost() noexcept {}
  // A fact that the exercise announced (facts.h), in its place among the events.
  virtual void on_fact(const Fact& /*fact*/) {}
};

}  // namespace exercitii
