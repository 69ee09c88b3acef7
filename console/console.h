// The console through which every exercise talks to the user: it writes literals and numbers,
// reads numbers, keeps the failed state of the input, shows what was written before a read waits,
// and shows the report of a square root taken of a negative number.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/events.h"
#include "numbers/faults.h"
#include "numbers/integers.h"
#include "numbers/number_reader.h"
#include "numbers/reals.h"

// The read of a real and the prompt before it are forced in line in the exercises of the
// terminal's program, whose loops of reads they are. The page's program leaves that to the
// compiler: there the size of the program is what a pupil waits for, and Asyncify instruments
// every function that may wait for a key.
#if defined(__EMSCRIPTEN__)
#define EXERCITII_READ_IN_LINE inline
#else
#define EXERCITII_READ_IN_LINE [[gnu::always_inline]] inline
#endif

namespace exercitii {

enum class ReadStatus;  // numbers/number_reader.h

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
    if (observer_ != nullptr) [[unlikely]]
      note_written(literal);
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
  // A real in its common shape, with the bytes at hand and no observer, is read in line. Any
  // other read is passed a copy of the variable, so that the variable's address is never taken
  // and it may stay in a register through the exercise's loop.
  EXERCITII_READ_IN_LINE void read(Single& x) {
    if (observer_ == nullptr && !failed_) [[likely]] {
      detail::ByteWindow at_hand = window();
      Ext v;
      if (detail::parse_common_real(at_hand, v)) [[likely]] {
        take_to(at_hand.next);
        x = store(v);
        return;
      }
    }
    Single read_value = x;
    read_real(read_value);
    x = read_value;
  }

  // Take a square root. The argument goes through double precision; zero of either sign comes
  // back unchanged; a negative argument shows the domain error report and gives a quiet NaN.
  Ext sqrt(Ext x);

  bool failed() const { return failed_; }

  // Whether an observer follows the run: a step that costs something to prepare is prepared only
  // then.
  bool observed() const { return observer_ != nullptr; }

  // Shows everything written so far.
  void flush();
  // Shows a report and waits for its acknowledgement, with everything written before it shown.
  void report(std::string_view text);
  // Shows the report of a real fault; the run ends after it.
  void report_real_fault(RealFaultKind kind);
  // Shows everything written before an integer divide fault ends the run.
  void end_by_integer_divide_fault();

  // The observer told of every event of the run from now on; nullptr (the default) for none.
  void set_observer(ConsoleObserver* observer) {
    observer_ = observer;
    row_.clear();
    lead_.clear();
    written_.clear();
  }

  // Announces a step of the solution to the observer, its values as the step's text names them
  // (steps.h). Without an observer it does nothing: the values are not even written out, and the
  // work of the step stays out of the code of the computation it stands beside.
  template <StepKind K, class... Values>
  void step(const Values&... values) {
    static_assert(placeholders_of(row_of(K).text).count == sizeof...(Values),
                  "a step takes one value for each placeholder of its text");
    if (observer_ != nullptr) [[unlikely]]
      announce<K>(values...);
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

  // The events, for an observer; nothing of this runs without one.
  void notify(ConsoleEvent event);
  template <StepKind K, class... Values>
  [[gnu::noinline, gnu::cold]] void announce(Values... values) {
    Step announced{K, {}, 0};
    announced.values.reserve(sizeof...(Values));
    (announced.values.emplace_back(values), ...);
    observer_->on_step(std::move(announced));
  }
  void write_number(ConsoleEvent event);
  // Passes on what is pending and then `literal`, as one piece.
  void write_piece(std::string_view literal);
  // Sets the failed state.
  void fail();
  void note_written(std::string_view bytes);
  void note_read_start();
  // The three reads, with (kTold) or without what they tell an observer.
  template <bool kTold>
  void read_int16(Int16& v);
  template <bool kTold>
  void read_int32(Int32& v);
  template <bool kTold>
  void read_single(Single& x);
  void read_real(Single& x);
  // The steps of a read: what was typed, how it was taken and stored, or why the read failed.
  void begin_capture();
  std::string end_capture(int& next);
  void tell_integer_read(Int32 value, const Int16* kept);
  void tell_real_read(Single x);
  void tell_failed_read(ReadStatus status, bool zeroed, StepValue kept);
  ConsoleObserver* observer_ = nullptr;
  // What was written since the last line break or read: the prompt of the next read.
  std::string row_;
  // What was written on the row since the last event: the literal in front of a number.
  std::string lead_;
  // What was written since the last read, for the answer; and the prompt of the read under way.
  std::string written_;
  std::string prompt_;
  // The bytes that the read under way has taken from the input filled before the current one,
  // and where in the current input it started; only while `capturing_`.
  std::string taken_;
  std::size_t taken_from_ = 0;
  bool capturing_ = false;
};

}  // namespace exercitii
