// The reads of the console, and the steps that tell an observer what each read took, how the
// number typed became the value of its variable, where the read stopped, or why it failed.
#include <algorithm>
#include <string_view>

#include "console/console.h"
#include "exact/exact.h"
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

// Whether `typed` is a sign, or none, and one to seven digits: a whole number below 10^7.
bool short_whole(std::string_view typed) {
  if (!typed.empty() && (typed.front() == '-' || typed.front() == '+')) typed.remove_prefix(1);
  return !typed.empty() && typed.size() <= 7 &&
         std::all_of(typed.begin(), typed.end(), [](char c) { return detail::is_digit(c); });
}

bool lone_zero(const std::string& typed) {
  return typed == "0" || typed == "-0" || typed == "+0";
}

std::string character(int c) {
  return std::string(1, static_cast<char>(c));
}

}  // namespace

// What was typed, as the steps quote it: all of it, or its first and last bytes.
void Console::tell_typed(const detail::Typed& typed) {
  if (typed.cut()) {
    step<StepKind::read_long>(observation_->prompt(),
                              count_of(typed.length, "un caracter", "caractere"), typed.start,
                              typed.end);
  } else {
    step<StepKind::read>(observation_->prompt(), typed.text);
  }
}

// The steps of a read that stored a number, each telling one thing of how: first what was typed,
// then what became of it, then where the read stopped, when it stopped before a byte that is not
// a blank.
void Console::tell_read(const ParsedInteger& r, Int32 stored) {
  const detail::Typed& typed = observation_->end_capture(input_, pos_);
  tell_typed(typed);
  const std::string quoted = typed.cut() ? typed.start + "…" + typed.end : typed.text;
  // A number in base 8, or a lone 0, ends before an 8 or a 9, which base 8 does not have.
  const bool octal_stop = (typed.next == '8' || typed.next == '9') &&
                          (r.base == 8 || (!typed.cut() && lone_zero(typed.text)));
  const bool wraps = r.negative ? r.magnitude > 2147483648U : r.magnitude > 2147483647U;
  if (wraps) {
    step<StepKind::math_read_wrap32>(quoted, r.value);
  } else if (octal_stop && r.base == 8) {
    step<StepKind::read_octal_stop>(character(typed.next), quoted, r.value);
  } else if (octal_stop) {
    step<StepKind::read_zero_stop>(character(typed.next));
  } else if (r.base == 8) {
    step<StepKind::read_octal>(quoted, r.value);
  } else if (r.base == 16) {
    step<StepKind::read_hex>(quoted, r.value);
  }
  if (stored != r.value) step<StepKind::math_read_wrap16>(r.value, stored);
  if (typed.next == '.') {
    step<StepKind::read_stop_point>();
  } else if (!octal_stop) {
    tell_stop(typed.next);
  }
}

void Console::tell_read(const Parsed<Single>& /*r*/, Single stored) {
  const detail::Typed& typed = observation_->end_capture(input_, pos_);
  tell_typed(typed);
  // A number typed again and again (a long list) is weighed once: its note is the last one's.
  detail::RealNote& note = observation_->real_note();
  if (typed.cut()) {
    note = {};
  } else if (note.typed != typed.text || note.stored != stored.bits()) {
    // The value of the note counts only with its kind, which sets it.
    note.typed = typed.text;
    note.stored = stored.bits();
    note.kind.reset();
    static const DecimalDigits kLargest = exact_digits(Ext(Single::largest()));
    DecimalDigits written;
    // A whole number of at most seven digits, as a list is mostly typed, is stored exactly and
    // gets no note: its digits need not be weighed.
    if (!short_whole(typed.text) && decimal_digits_of(typed.text, written) &&
        !written.digits.empty()) {
      if (Ext(stored).is_zero()) {
        note.kind = StepKind::math_read_too_small;
      } else if (compare_magnitudes(written, kLargest) > 0) {
        note.kind = StepKind::math_read_too_large;
        note.value = stored;
      } else if (!small_whole(written) &&
                 compare_magnitudes(written, exact_digits(Ext(stored))) != 0) {
        // The digits typed against the exact digits of the single kept: no rounding either way.
        note.kind = StepKind::math_read_inexact;
        note.value = exactly(Ext(stored));
      }
    }
  }
  if (note.kind == StepKind::math_read_too_small) {
    step<StepKind::math_read_too_small>(typed.text);
  } else if (note.kind == StepKind::math_read_too_large) {
    step<StepKind::math_read_too_large>(typed.text, note.value);
  } else if (note.kind == StepKind::math_read_inexact) {
    step<StepKind::math_read_inexact>(typed.text, note.value);
  }
  if (typed.next == ',') {
    step<StepKind::read_stop_comma>();
  } else {
    tell_stop(typed.next);
  }
}

void Console::tell_stop_before(int next) {
  if (is_printable(next)) {
    step<StepKind::read_stop>(character(next));
  } else {
    step<StepKind::read_stop_byte>(static_cast<std::int64_t>(next));
  }
}

void Console::tell_failed_read(ReadStatus status, bool zeroed, StepValue kept) {
  const detail::Typed& typed = observation_->end_capture(input_, pos_);
  const std::string& prompt = observation_->prompt();
  if (status == ReadStatus::end_of_input) {
    step<StepKind::read_end>(prompt);
  } else if (typed.length > 0) {
    step<StepKind::read_unfinished>(prompt,
                                    typed.cut() ? typed.start + "…" + typed.end : typed.text);
  } else if (is_printable(typed.next)) {
    step<StepKind::read_no_number>(prompt, character(typed.next));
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
