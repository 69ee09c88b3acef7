#include "sheets/key.h"

#include <cstddef>
#include <string_view>

#include "console/in_memory.h"

namespace exercitii {

namespace {

// The typed lines, one for each time the console asks for input. The console shows everything
// written before it asks, so the output's length when the last line is taken is where the answer
// begins.
class LineInput : public InputStream {
 public:
  LineInput(std::string_view lines, const StringOutput& out) : lines_(lines), out_(out) {}
  bool fill(std::string& buffer) override {
    if (at_ >= lines_.size()) {
      asked_more_ = true;
      return false;
    }
    const std::size_t end = lines_.find('\n', at_);
    buffer.assign(lines_.substr(at_, end + 1 - at_));
    at_ = end + 1;
    answer_from_ = out_.text.size();
    return true;
  }
  bool all_taken() const { return at_ >= lines_.size(); }
  bool asked_more() const { return asked_more_; }
  std::size_t answer_from() const { return answer_from_; }

 private:
  std::string_view lines_;
  const StringOutput& out_;
  std::size_t at_ = 0;
  std::size_t answer_from_ = 0;
  bool asked_more_ = false;
};

}  // namespace

ProgramAnswer run_problem(const Problem& problem) {
  const std::string lines = typed_lines(problem);
  StringOutput out;
  LineInput in(lines, out);
  RecordingBox box;
  ProgramAnswer answer;
  {
    Console con(in, out, box);
    answer.outcome = run_session(con);
  }
  answer.text = out.text.substr(in.answer_from());
  for (std::string& report : box.reports) {
    if (report.ends_with('\n')) report.pop_back();
    answer.reports.push_back(std::move(report));
  }
  answer.read_all = in.all_taken();
  answer.asked_more = in.asked_more();
  return answer;
}

}  // namespace exercitii
