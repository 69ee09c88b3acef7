// Expectations for whole runs of an exercise through the built program: the exact text
// after the menu, how the run ends and what standard error holds.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

#include "program_runner.h"

namespace exercitii::testing {

inline const std::string kDomainReport = "exercitii: sqrt: DOMAIN error\n";
inline const std::string kInvalid = "exercitii: Floating Point: Invalid\n";
inline const std::string kDivideByZero = "exercitii: Floating Point: Divide by Zero\n";
inline const std::string kOverflow = "exercitii: Floating Point: Overflow\n";

// A run that ends normally with `answer` after the menu.
struct Answer {
  const char* input;   // everything typed, the choice included
  const char* answer;  // what follows the menu and its prompt
};

// A run that a real fault ends with exit status 3; `err` is the whole of standard error.
struct RealFaultRun {
  const char* input;
  const char* answer;
  std::string err;
};

// A run that the integer divide fault ends, with `answer` still visible.
struct DivideFaultRun {
  const char* input;
  const char* answer;
};

inline void PrintTo(const Answer& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}
inline void PrintTo(const RealFaultRun& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}
inline void PrintTo(const DivideFaultRun& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}

inline void expect_run(const Answer& c) {
  const ProgramRun run = run_program(c.input);
  EXPECT_EQ(run.out, kMenuText + c.answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

inline void expect_run(const RealFaultRun& c) {
  const ProgramRun run = run_program(c.input);
  EXPECT_EQ(run.out, kMenuText + c.answer);
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.err, c.err);
}

// The divide fault's own message belongs to the platform; no real fault and no square-root report
// may come before it.
inline void expect_run(const DivideFaultRun& c) {
  const ProgramRun run = run_program(c.input);
  EXPECT_EQ(run.out, kMenuText + c.answer);
  EXPECT_EQ(run.signal, SIGFPE);
  EXPECT_NE(run.err, "");
  EXPECT_EQ(run.err.find("Floating Point"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("sqrt"), std::string::npos) << run.err;
}

}  // namespace exercitii::testing
