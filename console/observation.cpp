#include "console/observation.h"

#include <algorithm>

#include "console/cp437.h"
#include "numbers/number_reader.h"

namespace exercitii::detail {

namespace {
// A prompt is a short literal; of a longer row only its end is kept, so memory stays bounded.
constexpr std::size_t kPromptLimit = 160;

// An answer is at most a few thousand bytes (the pairs of choice 19); what a run writes after its
// last read beyond this is left out of the steps.
constexpr std::size_t kAnswerLimit = 16384;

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

void Observation::notify(const ConsoleEvent& event) {
  passed(event.kind);
  if (events_) observer_.on_event(event);
}

void Observation::note_written(std::string_view bytes) {
  append_to_row(row_, bytes);
  append_to_row(lead_, bytes);
  if (written_.size() < kAnswerLimit)
    written_.append(bytes.substr(0, kAnswerLimit - written_.size()));
}

std::string Observation::written_since_read() const {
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

void Observation::start_read() {
  written_.clear();
  prompt_ = row_;
  if (row_.empty()) return;
  if (!events_) {
    passed(EventKind::prompt);
    return;
  }
  prompt_event_.kind = EventKind::prompt;
  prompt_event_.text = row_;
  notify(prompt_event_);
}

void Observation::tell_step(Step&& step) {
  if (lost_) return;
  observer_.on_step(std::move(step));
}

void Observation::lose_steps() noexcept {
  if (lost_) return;
  lost_ = true;
  observer_.on_steps_lost();
}

void Observation::begin_capture(std::size_t pos) {
  capturing_ = true;
  taken_.clear();
  taken_end_.clear();
  taken_count_ = 0;
  taken_from_ = pos;
}

void Observation::take(std::string_view bytes) {
  // The blanks that the read skips before the number are not part of it.
  if (taken_count_ == 0) {
    std::size_t first = 0;
    while (first < bytes.size() && is_blank(static_cast<unsigned char>(bytes[first])))
      ++first;
    bytes.remove_prefix(first);
  }
  taken_count_ += bytes.size();
  const std::size_t room = kQuoteLimit - std::min(taken_.size(), kQuoteLimit);
  taken_.append(bytes.substr(0, room));
  // Of the bytes past the first ones, only the last kQuoteEnd are kept.
  taken_end_.append(bytes.substr(std::min(room, bytes.size())));
  if (taken_end_.size() > 2 * kQuoteEnd) taken_end_.erase(0, taken_end_.size() - kQuoteEnd);
}

const Typed& Observation::end_capture(const std::string& input, std::size_t pos) {
  capturing_ = false;
  take(std::string_view(input).substr(taken_from_, pos - taken_from_));
  Typed& typed = typed_;
  typed.length = taken_count_;
  typed.next = pos < input.size() ? static_cast<unsigned char>(input[pos]) : -1;
  if (taken_count_ <= kQuoteLimit) {
    typed.text = taken_;
    typed.start.clear();
    typed.end.clear();
  } else {
    typed.text.clear();
    typed.start = taken_.substr(0, kQuoteEnd);
    const std::string all_end = taken_.substr(kQuoteEnd) + taken_end_;
    typed.end = all_end.substr(all_end.size() - kQuoteEnd);
  }
  return typed;
}

}  // namespace exercitii::detail
