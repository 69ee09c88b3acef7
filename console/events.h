// What a run shows as it goes, for a front end that draws something beside the console: each
// prompt, each value as its variable received it, each number written and each fault. A front end
// that wants them gives the console an observer; without one the console tells nobody.
#pragma once

#include <cstdint>
#include <string>

namespace exercitii {

enum class EventKind {
  prompt,          // a read is about to take a number; `text` is what stands before it on its row
  value_read,      // a read gave its variable a value
  read_failed,     // the read that found no number or the end of the input; later reads do nothing
  number_written,  // an integer or a real was written
  fault,           // a report was shown; after a real or an integer divide fault the run ends
};

enum class NumberType { int16, int32, single };

enum class FaultEvent {
  real,            // invalid operation, division by zero or overflow: the run ends
  sqrt_domain,     // the square root of a negative number: the run goes on with a NaN
  integer_divide,  // the run ends abnormally
};

struct ConsoleEvent {
  EventKind kind = EventKind::prompt;
  // value_read and number_written: the type of the number, and its value: `integer` for the two
  // integer types, `bits` (the binary32 encoding) for a single real.
  NumberType type = NumberType::int16;
  std::int32_t integer = 0;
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

class ConsoleObserver {
 public:
  virtual ~ConsoleObserver() = default;
  virtual void on_event(const ConsoleEvent& event) = 0;
};

}  // namespace exercitii
