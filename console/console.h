// The console through which every exercise talks to the user: it writes literals and numbers,
// reads numbers, keeps the failed state of the input, shows what was written before a read waits,
// and shows the report of a square root taken of a negative number.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "console/events.h"
#include "console/facts.h"
#include "console/observation.h"
#include "numbers/faults.h"
#include "numbers/integers.h"
#include "numbers/number_reader.h"
#include "numbers/reals.h"

namespace exercitii {

// Where the bytes of the console input come from.
class InputStream {
 public:
  virtual ~InputStream() = default;
  // Replaces the contents of `buffer` with the next bytes of input, waiting for them if needed;
  // false when the input has ended. Input that cannot be read throws `InputError`.
  virtual bool fill(std::string& buffer) = 0;
};

// Thrown when the console input cannot be read, which is not its end; the run ends at once.
class InputError : public std::exception {
 public:
  const char* what() const noexcept override { return "the console input cannot be read"; }
};

// Where the bytes of the console output go. A stream that cannot take them throws `OutputError`.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  virtual void write(std::string_view bytes) = 0;
};

// Thrown when the console output cannot be written; the run ends at once.
class OutputError : public std::exception {
 public:
  const char* what() const noexcept override { return "the console output cannot be written"; }
};

// A modal message: `show` returns once the user has acknowledged it.
class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void show(std::string_view text) = 0;
};

class Console {
 public:
  Console(InputStream& in, OutputStream& out, ErrorBox& box) : in_(in), out_(out), box_(box) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Write a literal, byte for byte. A literal that leaves the output pending below a piece is
  // copied after it in line, with one test of the room left; the rest is passed on at once.
  void write(std::string_view literal) {
    if (observation_ != nullptr) [[unlikely]]
      observation_->note_written(literal);
    if (literal.size() < kOutputPiece - pending_size_) [[likely]] {
      std::copy(literal.begin(), literal.end(), pending_.data() + pending_size_);
      pending_size_ += literal.size();
      return;
    }
    write_piece(literal);
  }
  void write(const char* literal) { write(std::string_view(literal)); }
  // Write an integer.
  void write(Int16 v);
  void write(Int32 v);
  // Write a real.
  void write(Single x);
  // Write a line break: the byte 10.
  void line_break() { write("\n"); }

  // The three reads. Once the input has failed, a read does nothing. On success the variable
  // gets the value read; otherwise it keeps its value, except that a 32-bit read of bytes that
  // form no number sets it to 0.
  void read(Int16& v);
  void read(Int32& v);
  // The read of a real is passed a copy of the variable and gives its new value, so that the
  // variable's address is never taken and it may stay in a register through the exercise's loop.
  void read(Single& x) { x = read_real(x); }

  // Take a square root. The argument goes through double precision; zero of either sign comes
  // back unchanged; a negative argument shows the domain error report and gives a quiet NaN.
  Ext sqrt(Ext x);

  bool failed() const { return failed_; }

  // Whether an observer follows the run: a step that costs something to prepare is prepared only
  // then.
  bool observed() const { return observation_ != nullptr; }

  // Runs `tell`, which prepares and announces steps, only when an observer follows the run. What
  // it computes is for the steps alone (exact values, comparisons with mathematics); should
  // memory run out in it, the steps from there on are lost and the run goes on as without them.
  template <class Tell>
  void explain(Tell&& tell) {
    if (observation_ == nullptr) [[likely]]
      return;
    guarded(tell);
  }

  // Shows everything written so far.
  void flush();
  // Shows a report and waits for its acknowledgement, with everything written before it shown.
  void report(std::string_view text);
  // Shows the report of a real fault; the run ends after it.
  void report_real_fault(RealFaultKind kind);
  // Shows everything written before an integer divide fault ends the run.
  void end_by_integer_divide_fault();

  // The observer told of every event of the run from now on; nullptr (the default) for none.
  // What the console keeps for an observer exists only while it has one.
  void set_observer(ConsoleObserver* observer);

  // Announces a step of the solution to the observer, its values as the step's text names them
  // (steps.h). Without an observer it does nothing: the values are not even written out, and the
  // work of the step stays out of the code of the computation it stands beside.
  template <StepKind K, class... Values>
  void step(const Values&... values) {
    static_assert(placeholders_of(row_of(K).text).count == sizeof...(Values),
                  "a step takes one value for each placeholder of its text");
    if (observation_ != nullptr) [[unlikely]]
      announce<K, Values...>(values...);
  }

  // Announces a fact of the exercise to the observer (facts.h), one value for each of the names
  // of its kind. Without an observer it does nothing.
  template <FactKind K, class... Values>
  void fact(const Values&... values) {
    static_assert(name_count(row_of(K).values) == sizeof...(Values),
                  "a fact takes one value for each of the names of its kind");
    if (observation_ != nullptr && observation_->wants_events()) [[unlikely]]
      tell_fact<K>(values...);
  }

  // With an observer: what was written since the last read, as a pupil sees it (the glyph of
  // each byte that is not a line break, a tab or a printable character); empty without one. After
  // the last read of a run, it is the answer.
  std::string written_since_read() const;

  // The byte source the parsers read from (see `detail::Cursor`): the bytes of the input at hand,
  // the next ones once those are taken, and where the read stopped.
  detail::ByteWindow window() const {
    return {input_.data() + pos_, input_.data() + input_.size()};
  }
  detail::ByteWindow refill();
  void take_to(const char* next) { pos_ = static_cast<std::size_t>(next - input_.data()); }

 private:
  InputStream& in_;
  OutputStream& out_;
  ErrorBox& box_;
  // Output is passed on in pieces: what is pending once it reaches this size, with the literal
  // that took it there, so memory never grows with a long answer. The pending bytes are the
  // first `pending_size_` of `pending_`.
  static constexpr std::size_t kOutputPiece = 8192;
  std::string pending_ = std::string(kOutputPiece, '\0');
  std::size_t pending_size_ = 0;
  std::string input_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  // The observer and what the console keeps for it; null without one.
  std::unique_ptr<detail::Observation> observation_;

  // Passes on what is pending and then `literal`, as one piece.
  void write_piece(std::string_view literal);
  // Writes a number's text and tells the observer of it.
  void write_number(ConsoleEvent event);
  // Sets the failed state.
  void fail();

  // The three reads, one template. Each is compiled twice: for a run without an observer, with
  // nothing but the read itself, and for a run with one (kTold), which also tells the prompt,
  // the value and the read's steps.
  template <bool kTold, class Number>
  [[gnu::always_inline]] void read_number(Number& v);
  // The value of a real read into a variable that holds `x`: without an observer the read
  // alone; an exercise whose loop reads many numbers has it put in line (gnu::flatten), and the
  // common shape of each then takes no call.
  Single read_real(Single x) {
    if (observation_ == nullptr) [[likely]] {
      read_number<false>(x);
      return x;
    }
    return read_observed(x);
  }
  Single read_observed(Single x);
  // The steps of a read (reads.cpp), from what the parser made of the bytes typed: what was
  // typed, and how it was taken and stored, or why the read failed.
  void tell_typed(const detail::Typed& typed);
  void tell_read(const ParsedInteger& r, Int32 stored);
  void tell_read(const Parsed<Single>& r, Single stored);
  // Where a read stopped, when it stopped before a byte that is not a blank; the test is in
  // line, as most reads stop before a line break and tell nothing.
  void tell_stop(int next) {
    if (next >= 0 && !detail::is_blank(next)) [[unlikely]]
      tell_stop_before(next);
  }
  void tell_stop_before(int next);
  void tell_failed_read(ReadStatus status, bool zeroed, StepValue kept);

  // A value of a step as `announce` takes it: a number by value, a text by reference, so that
  // the caller makes no copy that it must free afterwards.
  template <class Value>
  using Announced = std::conditional_t<std::is_trivially_copyable_v<std::decay_t<Value>>,
                                       std::decay_t<Value>, const Value&>;
  // A step told to the observer.
  template <StepKind K, class... Values>
  [[gnu::noinline, gnu::cold]] void announce(Announced<Values>... values) {
    auto tell = [&] {
      // Made in the room of a step that the observer no longer needs.
      Step& announced = observation_->spare_step();
      announced.kind = K;
      announced.number = 0;
      announced.values.clear();
      announced.values.reserve(sizeof...(Values));
      (announced.values.emplace_back(values), ...);
      observation_->tell_step(std::move(announced));
    };
    guarded(tell);
  }

  // Runs `body`, which prepares steps; should memory run out in it, the steps from there on are
  // lost. The one place that catches it, so that each kind of step has no code of its own for it.
  template <class Body>
  void guarded(Body& body) {
    run_guarded([](void* b) { (*static_cast<Body*>(b))(); }, &body);
  }
  void run_guarded(void (*body)(void*), void* context);
  // A fact told to the observer.
  template <FactKind K, class... Values>
  [[gnu::noinline, gnu::cold]] void tell_fact(Values... values) {
    observation_->tell_fact(Fact{K, {FactValue(values)...}, sizeof...(Values)});
  }
};

namespace detail {
// The parse of a read into a variable of type Number.
template <class Number, class Source>
[[gnu::always_inline]] inline auto parse_number(Source& in) {
  if constexpr (std::is_same_v<Number, Single>) {
    return parse_real(in);
  } else {
    return parse_integer(in);
  }
}
}  // namespace detail

// A read: skipped once the input has failed; else the number parsed and stored, or the failed
// state set.
template <bool kTold, class Number>
inline void Console::read_number(Number& v) {
  if constexpr (kTold) observation_->start_read();
  if (failed_) {
    if constexpr (kTold) step<StepKind::read_skipped>(observation_->prompt(), v);
    return;
  }
  if constexpr (kTold) observation_->begin_capture(pos_);
  const auto r = detail::parse_number<Number>(*this);
  // A 32-bit read of bytes that form no number still stores its value, 0.
  const bool zeroed = std::is_same_v<Number, Int32> && r.status == ReadStatus::no_number;
  if (r.status == ReadStatus::ok || zeroed) {
    if constexpr (std::is_same_v<Number, Int16>) {
      v = r.value.low16();
    } else {
      v = r.value;
    }
  }
  if (r.status != ReadStatus::ok) [[unlikely]] {
    fail();
    if constexpr (kTold) tell_failed_read(r.status, zeroed, v);
    return;
  }
  if constexpr (kTold) {
    if (observation_->wants_events()) {
      observation_->notify_read(v);
    } else {
      observation_->passed(EventKind::value_read);
    }
    tell_read(r, v);
  }
}

}  // namespace exercitii
