// The course of one run: the menu, the choice, the one exercise it selects, and the end of the
// run, normal or by an arithmetic fault.
#pragma once

#include "console/console.h"
#include "numbers/faults.h"

namespace exercitii {

enum class Ending {
  normal,                // the exercise returned
  real_fault,            // a real fault was reported; the exit status is 3
  integer_divide_fault,  // the run ends abnormally, nothing more written
  output_error,          // the console output could not be written
  input_error,           // the console input could not be read (which is not its end)
};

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
