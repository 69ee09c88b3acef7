// The course of one run: the menu, the choice, the one exercise it selects, and the end of the
// run, normal or by an arithmetic fault.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/console.h"
#include "numbers/faults.h"

namespace exercitii {

// The ways a run ends, each with the exit status of the terminal program and the message that
// the terminal writes after the run (the page, which has a notice of its own for each ending,
// gets both in its contract):
//   normal                the exercise returned
//   real_fault            a real fault was reported
//   integer_divide_fault  the run ends abnormally, nothing more written; the status is the
//                         platform's (kNoStatus: the terminal program ends by SIGFPE)
//   output_error          the console output could not be written
//   input_error           the console input could not be read (which is not its end); the
//                         terminal adds the reason
#define EXERCITII_ENDINGS(X)                                          \
  X(normal, 0, "")                                                    \
  X(real_fault, 3, "")                                                \
  X(integer_divide_fault, kNoStatus,                                  \
    "impartire intreaga imposibila (impartitor 0 sau cat prea mare)") \
  X(output_error, 1, "iesirea nu poate fi scrisa")                    \
  X(input_error, 1, "intrarea nu poate fi citita")

inline constexpr int kNoStatus = -1;

enum class Ending {
#define X(name, status, message) name,
  EXERCITII_ENDINGS(X)
#undef X
};

struct EndingRow {
  std::string_view name;
  int status;  // the exit status, or kNoStatus
  std::string_view message;
};

// The rows of the endings, in the order of their values.
inline constexpr std::array kEndings = {
#define X(name, status, message) EndingRow{#name, status, message},
    EXERCITII_ENDINGS(X)
#undef X
};

constexpr const EndingRow& row_of(Ending e) {
  return kEndings[static_cast<std::size_t>(e)];
}

struct Outcome {
  Ending ending = Ending::normal;
  RealFaultKind real_fault = RealFaultKind::invalid;  // meaningful for Ending::real_fault
};

// Writes the menu and the prompt, reads the choice, runs what it selects and ends the run.
// Everything written reaches the output before the function returns; a real fault has been
// reported through the console's error box.
Outcome run_session(Console& con);

// The exercise or screen of choice `n`; nothing happens for a choice that selects nothing.
void dispatch(Console& con, Int16 n);

}  // namespace exercitii
