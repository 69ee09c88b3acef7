#include "console/console.h"

#include <algorithm>

#include "console/cp437.h"
#include "numbers/exact_decimal.h"
#include "numbers/faults.h"
#include "numbers/number_reader.h"
#include "numbers/real_format.h"

namespace exercitii {

namespace {
// A prompt is a short literal; of a longer row only its end is kept, so memory stays bounded.
constexpr std::size_t kPromptLimit = 160;

// An answer is at most a few thousand bytes (the pairs of choice 19); what a run writes after its
// last read beyond this is left out of the steps.
constexpr std::size_t kAnswerLimit = 16384;

ConsoleEvent number_event(EventKind kind, NumberType type, Int32 v) {
  ConsoleEvent event;
  event.kind = kind;
  event.type = type;
  event.value = v.value();
  event.text = format_integer(v);
  return event;
}

ConsoleEvent number_event(EventKind kind, Single x) {
  ConsoleEvent event;
  event.kind = kind;
  event.type = NumberType::single;
  event.bits = x.bits();
  event.text = format_real(x);
  return event;
}

ConsoleEvent fault_event(FaultEvent fault, std::string_view text) {
  ConsoleEvent event;
  event.kind = EventKind::fault;
  event.fault = fault;
  event.text = text;
  return event;
}
}  // namespace

void Console::write_piece(std::string_view literal) {
  if (pending_size_ == 0) {
    out_.write(literal);
    return;
  }
  std::string bytes(pending_.data(), pending_size_);
  bytes.append(literal);
  pending_size_ = 0;
  out_.write(bytes);
}

void Console::write(Int16 v) {
  if (observer_ != nullptr) [[unlikely]]
    return write_number(number_event(EventKind::number_written, NumberType::int16, v));
  write(format_integer(Int32(v)));
}
void Console::write(Int32 v) {
  if (observer_ != nullptr) [[unlikely]]
    return write_number(number_event(EventKind::number_written, NumberType::int32, v));
  write(format_integer(v));
}
void Console::write(Single x) {
  if (observer_ != nullptr) [[unlikely]]
    return write_number(number_event(EventKind::number_written, x));
  write(format_real(x));
}
void Console::flush() {
  if (pending_size_ == 0) return;
  const std::string_view bytes(pending_.data(), pending_size_);
  pending_size_ = 0;
  out_.write(bytes);
}

void Console::report(std::string_view text) {
  flush();
  box_.show(text);
}

void Console::report_real_fault(RealFaultKind kind) {
  const std::string text = real_fault_report(kind);
  if (observer_ != nullptr) notify(fault_event(FaultEvent::real, text));
  report(text);
}

void Console::end_by_integer_divide_fault() {
  if (observer_ != nullptr) notify(fault_event(FaultEvent::integer_divide, ""));
  flush();
}

void Console::write_number(ConsoleEvent event) {
  event.before = lead_;
  write(event.text);
  notify(std::move(event));
}

void Console::notify(ConsoleEvent event) {
  // A read starts the next prompt afresh; a number written stays part of its row's prompt, as
  // the index inside "a[0]=" does.
  if (event.kind != EventKind::number_written) row_.clear();
  lead_.clear();
  observer_->on_event(event);
}

namespace {
// Appends what was written to the text of its row: a line break starts the row again.
void append_to_row(std::string& row, std::string_view bytes) {
  const std::size_t line_break = bytes.rfind('\n');
  if (line_break != std::string_view::npos) {
    row.clear();
    bytes.remove_prefix(line_break + 1);
  }
  row.append(bytes);
  if (row.size() > kPromptLimit) row.erase(0, row.size() - kPromptLimit);
}
}  // namespace

void Console::note_written(std::string_view bytes) {
  append_to_row(row_, bytes);
  append_to_row(lead_, bytes);
  if (written_.size() < kAnswerLimit)
    written_.append(bytes.substr(0, kAnswerLimit - written_.size()));
}

std::string Console::written_since_read() const {
  std::string shown;
  for (const char c : written_) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n' || c == '\t' || (byte >= 32 && byte < 127)) {
      shown += c;
    } else {
      shown += cp437_utf8(byte);
    }
  }
  if (written_.size() >= kAnswerLimit) shown += "…";
  return shown;
}

void Console::note_read_start() {
  written_.clear();
  prompt_ = row_;
  if (row_.empty()) return;
  ConsoleEvent event;
  event.kind = EventKind::prompt;
  event.text = row_;
  notify(std::move(event));
}

detail::ByteWindow Console::refill() {
  pos_ = input_.size();
  while (pos_ >= input_.size()) {
    if (ended_) return window();
    // The user must see the prompt before typing the answer.
    flush();
    if (capturing_) [[unlikely]] {
      taken_.append(input_, taken_from_);
      taken_from_ = 0;
    }
    pos_ = 0;
    if (!in_.fill(input_)) {
      input_.clear();
      ended_ = true;
    }
  }
  return window();
}

// Each read is compiled twice: for a run without an observer, with nothing but the read itself,
// and for a run with one (kTold), which also tells the prompt, the value and the read's steps.
template <bool kTold>
void Console::read_int16(Int16& v) {
  if constexpr (kTold) note_read_start();
  if (failed_) {
    if constexpr (kTold) step<StepKind::read_skipped>(prompt_, v);
    return;
  }
  if constexpr (kTold) begin_capture();
  const Parsed<Int32> r = parse_integer(*this);
  if (r.status == ReadStatus::ok) {
    v = r.value.low16();
    if constexpr (kTold) {
      notify(number_event(EventKind::value_read, NumberType::int16, v));
      tell_integer_read(r.value, &v);
    }
  } else {
    fail();
    if constexpr (kTold) tell_failed_read(r.status, false, v);
  }
}

template <bool kTold>
void Console::read_int32(Int32& v) {
  if constexpr (kTold) note_read_start();
  if (failed_) {
    if constexpr (kTold) step<StepKind::read_skipped>(prompt_, v);
    return;
  }
  if constexpr (kTold) begin_capture();
  const Parsed<Int32> r = parse_integer(*this);
  if (r.status == ReadStatus::end_of_input) {
    fail();
    if constexpr (kTold) tell_failed_read(r.status, false, v);
    return;
  }
  v = r.value;  // 0 when the bytes form no number
  if (r.status != ReadStatus::ok) {
    fail();
    if constexpr (kTold) tell_failed_read(r.status, true, v);
  } else if constexpr (kTold) {
    notify(number_event(EventKind::value_read, NumberType::int32, v));
    tell_integer_read(v, nullptr);
  }
}

template <bool kTold>
void Console::read_single(Single& x) {
  if constexpr (kTold) note_read_start();
  if (failed_) {
    if constexpr (kTold) step<StepKind::read_skipped>(prompt_, x);
    return;
  }
  if constexpr (kTold) begin_capture();
  const Parsed<Single> r = parse_real(*this);
  if (r.status == ReadStatus::ok) {
    x = r.value;
    if constexpr (kTold) {
      notify(number_event(EventKind::value_read, x));
      tell_real_read(x);
    }
  } else {
    fail();
    if constexpr (kTold) tell_failed_read(r.status, false, x);
  }
}

void Console::read(Int16& v) {
  if (observer_ != nullptr) [[unlikely]]
    return read_int16<true>(v);
  read_int16<false>(v);
}

void Console::read(Int32& v) {
  if (observer_ != nullptr) [[unlikely]]
    return read_int32<true>(v);
  read_int32<false>(v);
}

void Console::read_real(Single& x) {
  if (observer_ != nullptr) [[unlikely]]
    return read_single<true>(x);
  read_single<false>(x);
}

void Console::fail() {
  failed_ = true;
  if (observer_ != nullptr) [[unlikely]] {
    ConsoleEvent event;
    event.kind = EventKind::read_failed;
    notify(std::move(event));
  }
}

Ext Console::sqrt(Ext x) {
  const Ext argument = round_to_double(x);
  if (argument.is_zero() || argument.is_nan()) return argument;
  if (argument < 0) {
    if (observer_ != nullptr) {
      notify(fault_event(FaultEvent::sqrt_domain, kSqrtDomainReport));
      step<StepKind::sqrt_domain>(kSqrtDomainReport.substr(0, kSqrtDomainReport.find('\n')),
                                  exactly(argument));
    }
    report(kSqrtDomainReport);
    return Ext::quiet_nan();
  }
  return exercitii::sqrt(argument);
}

void Console::begin_capture() {
  capturing_ = true;
  taken_.clear();
  taken_from_ = pos_;
}

// The bytes that the read took, without the blanks before them; `next` is the byte it stopped
// before, still in the input, or -1 at the end of the input.
std::string Console::end_capture(int& next) {
  capturing_ = false;
  taken_.append(input_, taken_from_, pos_ - taken_from_);
  std::size_t first = 0;
  while (first < taken_.size() && detail::is_blank(static_cast<unsigned char>(taken_[first])))
    ++first;
  next = pos_ < input_.size() ? static_cast<unsigned char>(input_[pos_]) : -1;
  return taken_.substr(first);
}

namespace {

bool is_printable(int c) {
  return c > 32 && c < 127;
}

// The magnitude of the digits of `typed` after its sign and its base's prefix, up to 2^33 (more
// says nothing more here), and whether a "-" stands before them.
struct TypedInteger {
  std::uint64_t magnitude = 0;
  bool negative = false;
  std::uint32_t base = 10;
};

TypedInteger typed_integer(std::string_view typed) {
  TypedInteger t;
  std::size_t at = 0;
  if (at < typed.size() && (typed[at] == '-' || typed[at] == '+')) t.negative = typed[at++] == '-';
  if (typed.substr(at, 2) == "0x" || typed.substr(at, 2) == "0X") {
    t.base = 16;
    at += 2;
  } else if (typed.size() > at + 1 && typed[at] == '0') {
    t.base = 8;
  }
  constexpr std::uint64_t kEnough = std::uint64_t{1} << 33;
  for (; at < typed.size(); ++at) {
    const int digit = detail::digit_value(static_cast<unsigned char>(typed[at]), t.base);
    if (digit < 0) break;
    t.magnitude = std::min(t.magnitude * t.base + static_cast<std::uint64_t>(digit), kEnough);
  }
  return t;
}

// Whether `d` is a whole number below 10^7: below 2^24, so a single real holds it exactly.
bool small_whole(const DecimalDigits& d) {
  return d.point <= 7 && static_cast<std::int64_t>(d.digits.size()) <= d.point;
}

}  // namespace

void Console::tell_integer_read(Int32 value, const Int16* kept) {
  int next = 0;
  const std::string typed = end_capture(next);
  step<StepKind::read>(prompt_, typed);
  const TypedInteger t = typed_integer(typed);
  if (!t.negative && t.magnitude > 2147483647U) {
    step<StepKind::read_wrap32_up>(typed, value);
  } else if (t.negative && t.magnitude > 2147483648U) {
    step<StepKind::read_wrap32_down>(typed, value);
  } else if (t.base == 8) {
    step<StepKind::read_octal>(typed, value);
  } else if (t.base == 16) {
    step<StepKind::read_hex>(typed, value);
  }
  if (kept != nullptr && Int32(*kept) != value) step<StepKind::read_wrap16>(value, *kept);
  if (is_printable(next)) {
    step<StepKind::read_stop>(std::string(1, static_cast<char>(next)));
  } else if (next >= 0 && !detail::is_blank(next)) {
    step<StepKind::read_stop_byte>(static_cast<std::int64_t>(next));
  }
}

void Console::tell_real_read(Single x) {
  int next = 0;
  const std::string typed = end_capture(next);
  step<StepKind::read>(prompt_, typed);
  static const DecimalDigits kLargest = exact_digits(Ext(Single::largest()));
  DecimalDigits written;
  if (decimal_digits_of(typed, written) && !written.digits.empty()) {
    if (Ext(x).is_zero()) {
      step<StepKind::read_too_small>(typed);
    } else if (compare_magnitudes(written, kLargest) > 0) {
      step<StepKind::read_too_large>(typed, x);
    } else if (!small_whole(written) && compare_magnitudes(written, exact_digits(Ext(x))) != 0) {
      step<StepKind::read_inexact>(typed, exactly(Ext(x)));
    }
  }
  if (is_printable(next)) {
    step<StepKind::read_stop>(std::string(1, static_cast<char>(next)));
  } else if (next >= 0 && !detail::is_blank(next)) {
    step<StepKind::read_stop_byte>(static_cast<std::int64_t>(next));
  }
}

void Console::tell_failed_read(ReadStatus status, bool zeroed, StepValue kept) {
  int next = 0;
  const std::string typed = end_capture(next);
  if (status == ReadStatus::end_of_input) {
    step<StepKind::read_end>(prompt_);
  } else if (!typed.empty()) {
    step<StepKind::read_unfinished>(prompt_, typed);
  } else if (is_printable(next)) {
    step<StepKind::read_no_number>(prompt_, std::string(1, static_cast<char>(next)));
  } else {
    step<StepKind::read_no_number_byte>(prompt_, static_cast<std::int64_t>(next));
  }
  if (zeroed) {
    step<StepKind::read_zero>();
  } else {
    step<StepKind::read_kept>(kept);
  }
}

}  // namespace exercitii
