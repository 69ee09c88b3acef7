// The tables of tests/steps/: for each choice, runs and the exact steps that --pasi writes for
// them, which the web page shows too (tests/web/steps.test.mjs reads the same files).
//
// A file holds cases, each a line "input: " with the bytes typed, as C writes a string ("\n" a
// line break, "\\" a backslash, "\x1a" a byte), and under it the lines of the steps after their
// heading, up to a blank line. Lines that start with "#" between cases are comments.
#pragma once

#include <string>
#include <vector>

namespace exercitii::testing {

struct StepCase {
  std::string name;      // the file's name without .txt, and the case's number in it: 06_..._3
  std::string input;     // the bytes typed
  std::string expected;  // the lines of the steps, each with its line break
};

// Every case of every file of tests/steps/, the files in the order of their names.
std::vector<StepCase> step_cases();

// The heading of the steps as --pasi writes it, in UTF-8, with its line break.
inline const std::string kStepsHeading = "Pașii rezolvării\n";

}  // namespace exercitii::testing
