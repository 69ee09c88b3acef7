/*
 * Runs the console session over memory and moves the recorded output and reports into the Session
 * once the run has returned.
 */
#include "session.h"

namespace exercitii::testing {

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
