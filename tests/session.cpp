#include "session.h"

namespace exercitii::testing {

bool StringInput::fill(std::string& buffer) {
  ++fills_;
  if (pos_ >= bytes_.size()) return false;
  const std::size_t n = std::min(chunk_, bytes_.size() - pos_);
  buffer.assign(bytes_.substr(pos_, n));
  pos_ += n;
  return true;
}

Session run_session_on(InputStream& in, StringOutput& out) {
  RecordingBox box;
  Console con(in, out, box);
  Session s;
  s.outcome = run_session(con);
  s.out = std::move(out.text);
  s.reports = std::move(box.reports);
  return s;
}

Session run_session_on(std::string_view input) {
  StringInput in(input);
  StringOutput out;
  return run_session_on(in, out);
}

}  // namespace exercitii::testing
