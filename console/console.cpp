#include "console/console.h"

#include "numbers/faults.h"
#include "numbers/number_reader.h"
#include "numbers/real_format.h"

namespace exercitii {

namespace {
// Output is passed on in pieces of this size at most, so memory never grows with a long answer.
constexpr std::size_t kOutputChunk = 8192;
}  // namespace

void Console::write(std::string_view literal) {
  pending_.append(literal);
  if (pending_.size() >= kOutputChunk) flush();
}

void Console::write(Int16 v) {
  write(format_integer(Int32(v)));
}
void Console::write(Int32 v) {
  write(format_integer(v));
}
void Console::write(Single x) {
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

int Console::peek_after_refill() {
  while (pos_ >= input_.size()) {
    if (ended_) return -1;
    // The user must see the prompt before typing the answer.
    flush();
    pos_ = 0;
    if (!in_.fill(input_)) {
      input_.clear();
      ended_ = true;
    }
  }
  return static_cast<unsigned char>(input_[pos_]);
}

void Console::read(Int16& v) {
  if (failed_) return;
  const Parsed<Int32> r = parse_integer(*this);
  if (r.status == ReadStatus::ok) {
    v = r.value.low16();
  } else {
    failed_ = true;
  }
}

void Console::read(Int32& v) {
  if (failed_) return;
  const Parsed<Int32> r = parse_integer(*this);
  if (r.status == ReadStatus::end_of_input) {
    failed_ = true;
    return;
  }
  v = r.value;  // 0 when the bytes form no number
  if (r.status != ReadStatus::ok) failed_ = true;
}

void Console::read(Single& x) {
  if (failed_) return;
  const Parsed<Single> r = parse_real(*this);
  if (r.status == ReadStatus::ok) {
    x = r.value;
  } else {
    failed_ = true;
  }
}

Ext Console::sqrt(Ext x) {
  const Ext argument = round_to_double(x);
  if (argument.is_zero() || argument.is_nan()) return argument;
  if (argument < 0) {
    report(kSqrtDomainReport);
    return Ext::quiet_nan();
  }
  return exercitii::sqrt(argument);
}

}  // namespace exercitii
