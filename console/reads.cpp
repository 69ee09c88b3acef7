// The reads of the console, and the steps that tell an observer what each read took, how the
// number typed became the value of its variable, where the read stopped, or why it failed.
#include "console/console.h"
#include "numbers/exact_decimal.h"
#include "numbers/number_reader.h"

namespace exercitii {

void Console::read(Int16& v) {
  if (observation_ != nullptr) [[unlikely]]
    return read_number<true>(v);
  read_number<false>(v);
}

void Console::read(Int32& v) {
  if (observation_ != nullptr) [[unlikely]]
    return read_number<true>(v);
  read_number<false>(v);
}

Single Console::read_observed(Single x) {
  read_number<true>(x);
  return x;
}

namespace {

bool is_printable(int c) {
  return c > 32 && c < 127;
}

// Whether `d` is a whole number below 10^7: below 2^24, so a single real holds it exactly.
bool small_whole(const DecimalDigits& d) {
  return d.point <= 7 && static_cast<std::int64_t>(d.digits.size()) <= d.point;
}

}  // namespace

// The steps of a read that stored a number, each telling one thing of how: first what was typed,
// then what became of it, then where the read stopped, when it stopped before a byte that is not
// a blank.
void Console::tell_read(const ParsedInteger& r, Int32 stored) {
  const detail::Typed typed = observation_->end_capture(input_, pos_);
  step<StepKind::read>(observation_->prompt(), typed.text);
  if (!r.negative && r.magnitude > 2147483647U) {
    step<StepKind::read_wrap32_up>(typed.text, r.value);
  } else if (r.negative && r.magnitude > 2147483648U) {
    step<StepKind::read_wrap32_down>(typed.text, r.value);
  } else if (r.base == 8) {
    step<StepKind::read_octal>(typed.text, r.value);
  } else if (r.base == 16) {
    step<StepKind::read_hex>(typed.text, r.value);
  }
  if (stored != r.value) step<StepKind::read_wrap16>(r.value, stored);
  tell_stop(typed.next);
}

void Console::tell_read(const Parsed<Single>& /*r*/, Single stored) {
  const detail::Typed typed = observation_->end_capture(input_, pos_);
  step<StepKind::read>(observation_->prompt(), typed.text);
  static const DecimalDigits kLargest = exact_digits(Ext(Single::largest()));
  DecimalDigits written;
  if (decimal_digits_of(typed.text, written) && !written.digits.empty()) {
    if (Ext(stored).is_zero()) {
      step<StepKind::read_too_small>(typed.text);
    } else if (compare_magnitudes(written, kLargest) > 0) {
      step<StepKind::read_too_large>(typed.text, stored);
    } else if (!small_whole(written) &&
               compare_magnitudes(written, exact_digits(Ext(stored))) != 0) {
      step<StepKind::read_inexact>(typed.text, exactly(Ext(stored)));
    }
  }
  tell_stop(typed.next);
}

void Console::tell_stop(int next) {
  if (is_printable(next)) {
    step<StepKind::read_stop>(std::string(1, static_cast<char>(next)));
  } else if (next >= 0 && !detail::is_blank(next)) {
    step<StepKind::read_stop_byte>(static_cast<std::int64_t>(next));
  }
}

void Console::tell_failed_read(ReadStatus status, bool zeroed, StepValue kept) {
  const detail::Typed typed = observation_->end_capture(input_, pos_);
  const std::string& prompt = observation_->prompt();
  if (status == ReadStatus::end_of_input) {
    step<StepKind::read_end>(prompt);
  } else if (!typed.text.empty()) {
    step<StepKind::read_unfinished>(prompt, typed.text);
  } else if (is_printable(typed.next)) {
    step<StepKind::read_no_number>(prompt, std::string(1, static_cast<char>(typed.next)));
  } else {
    step<StepKind::read_no_number_byte>(prompt, static_cast<std::int64_t>(typed.next));
  }
  if (zeroed) {
    step<StepKind::read_zero>();
  } else {
    step<StepKind::read_kept>(kept);
  }
}

}  // namespace exercitii
