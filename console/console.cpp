#include "console/console.h"

#include "numbers/faults.h"
#include "numbers/number_reader.h"
#include "numbers/real_format.h"

namespace exercitii {

namespace {
// Output is passed on in pieces of this size at most, so memory never grows with a long answer.
constexpr std::size_t kOutputChunk = 8192;

// A prompt is a short literal; of a longer row only its end is kept, so memory stays bounded.
constexpr std::size_t kPromptLimit = 160;

ConsoleEvent number_event(EventKind kind, NumberType type, Int32 v) {
  ConsoleEvent event;
  event.kind = kind;
  event.type = type;
  event.integer = v.value();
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

void Console::write(std::string_view literal) {
  if (observer_ != nullptr) [[unlikely]]
    note_written(literal);
  pending_.append(literal);
  if (pending_.size() >= kOutputChunk) flush();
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
void Console::line_break() {
  write("\n");
}

void Console::flush() {
  if (pending_.empty()) return;
  std::string bytes;
  bytes.swap(pending_);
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
}

void Console::note_read_start() {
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
    pos_ = 0;
    if (!in_.fill(input_)) {
      input_.clear();
      ended_ = true;
    }
  }
  return window();
}

void Console::read(Int16& v) {
  if (observer_ != nullptr) [[unlikely]]
    note_read_start();
  if (failed_) return;
  const Parsed<Int32> r = parse_integer(*this);
  if (r.status == ReadStatus::ok) {
    v = r.value.low16();
    if (observer_ != nullptr) [[unlikely]]
      notify(number_event(EventKind::value_read, NumberType::int16, v));
  } else {
    fail();
  }
}

void Console::read(Int32& v) {
  if (observer_ != nullptr) [[unlikely]]
    note_read_start();
  if (failed_) return;
  const Parsed<Int32> r = parse_integer(*this);
  if (r.status == ReadStatus::end_of_input) {
    fail();
    return;
  }
  v = r.value;  // 0 when the bytes form no number
  if (r.status != ReadStatus::ok) {
    fail();
  } else if (observer_ != nullptr) [[unlikely]] {
    notify(number_event(EventKind::value_read, NumberType::int32, v));
  }
}

void Console::read(Single& x) {
  if (observer_ != nullptr) [[unlikely]]
    note_read_start();
  if (failed_) return;
  const Parsed<Single> r = parse_real(*this);
  if (r.status == ReadStatus::ok) {
    x = r.value;
    if (observer_ != nullptr) [[unlikely]]
      notify(number_event(EventKind::value_read, x));
  } else {
    fail();
  }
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
    if (observer_ != nullptr) notify(fault_event(FaultEvent::sqrt_domain, kSqrtDomainReport));
    report(kSqrtDomainReport);
    return Ext::quiet_nan();
  }
  return exercitii::sqrt(argument);
}

}  // namespace exercitii
