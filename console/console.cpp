/*
 * Gathers the run's output in a fixed buffer and passes it on when the buffer fills, before input
 * is awaited or before a report is shown. Numbers become text and take the same path as literals.
 * Parsers pull input through refill, which replaces the buffer once its bytes are taken. An
 * observer, when set, is told of numbers, faults and failed reads along the way, and code that
 * uses it first tests that it exists.
 */
#include "console/console.h"

#include <new>

#include "numbers/faults.h"
#include "numbers/real_format.h"
#include "numbers/work_budget.h"

namespace exercitii {

namespace {
ConsoleEvent fault_event(FaultEvent fault, std::string_view text) {
  ConsoleEvent event;
  event.kind = EventKind::fault;
  event.fault = fault;
  event.text = text;
  return event;
}
}  // namespace

void Console::set_observer(ConsoleObserver* observer) {
  observation_ = observer != nullptr ? std::make_unique<detail::Observation>(*observer) : nullptr;
}

void Console::write_piece(std::string_view literal) {
  if (pending_size_ == 0) {
    out_.write(literal);
    return;
  }
  // Reached when the literal would fill the buffer: with 8000 bytes pending, one of 192 makes a
  // single write of 8192.
  std::string bytes(pending_.data(), pending_size_);
  bytes.append(literal);
  pending_size_ = 0;
  out_.write(bytes);
}

void Console::write(Int16 v) {
  if (observation_ != nullptr) [[unlikely]]
    return write_number(detail::number_event(EventKind::number_written, v));
  write(format_integer(Int32(v)));
}
void Console::write(Int32 v) {
  if (observation_ != nullptr) [[unlikely]]
    return write_number(detail::number_event(EventKind::number_written, v));
  write(format_integer(v));
}
void Console::write(Single x) {
  if (observation_ != nullptr) [[unlikely]]
    return write_number(detail::number_event(EventKind::number_written, x));
  write(format_real(x));
}
void Console::flush() {
  if (pending_size_ == 0) return;
  const std::string_view bytes(pending_.data(), pending_size_);
  // Emptied before the write, so that if the stream throws, a later flush does not send the same
  // bytes again.
  pending_size_ = 0;
  out_.write(bytes);
}

void Console::report(std::string_view text) {
  flush();
  box_.show(text);
}

void Console::report_real_fault(RealFaultKind kind) {
  const std::string text = real_fault_report(kind);
  if (observation_ != nullptr) observation_->notify(fault_event(FaultEvent::real, text));
  report(text);
}

void Console::end_by_integer_divide_fault() {
  if (observation_ != nullptr) observation_->notify(fault_event(FaultEvent::integer_divide, ""));
  flush();
}

void Console::write_number(ConsoleEvent event) {
  // Taken first, because writing the text notes it with the observation too.
  event.before = observation_->lead();
  write(event.text);
  observation_->notify(std::move(event));
}

void Console::fail() {
  failed_ = true;
  if (observation_ != nullptr) [[unlikely]] {
    ConsoleEvent event;
    event.kind = EventKind::read_failed;
    observation_->notify(std::move(event));
  }
}

detail::ByteWindow Console::refill() {
  pos_ = input_.size();
  // Loops because a fill may succeed with no bytes; an empty window therefore means the end of
  // input, after which the stream is not asked again.
  while (pos_ >= input_.size()) {
    if (ended_) return window();
    // The user must see the prompt before typing the answer.
    flush();
    // Must come before the fill, which overwrites these bytes.
    if (observation_ != nullptr) [[unlikely]]
      observation_->keep_taken(input_);
    pos_ = 0;
    if (!in_.fill(input_)) {
      input_.clear();
      ended_ = true;
    }
  }
  return window();
}

Ext Console::sqrt(Ext x) {
  // The tests below see the rounded value, so a negative number too small for a double counts as
  // zero and shows no report.
  const Ext argument = round_to_double(x);
  if (argument.is_zero() || argument.is_nan()) return argument;
  if (argument < 0) {
    if (observation_ != nullptr) {
      observation_->notify(fault_event(FaultEvent::sqrt_domain, kSqrtDomainReport));
      step<StepKind::sqrt_domain>(kSqrtDomainReport.substr(0, kSqrtDomainReport.find('\n')),
                                  exactly(argument));
    }
    report(kSqrtDomainReport);
    return Ext::quiet_nan();
  }
  return exercitii::sqrt(argument);
}

void Console::run_guarded(void (*body)(void*), void* context) {
  // The steps are not the run's own work, which a bounded run counts.
  const WorkExempt exempt;
  try {
    body(context);
  } catch (const std::bad_alloc&) {
    observation_->lose_steps();
  }
}

std::string Console::written_since_read() const {
  return observation_ != nullptr ? observation_->written_since_read() : std::string();
}

}  // namespace exercitii
