// The menu, the choice and its dispatch, the credits screen, and how a run ends, through the
// built program.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <utility>

#include "console/steps.h"
#include "menu/menu.h"
#include "program_runner.h"
#include "session.h"
#include "terminal/texts.h"

namespace exercitii::testing {
namespace {

// The credits screen of choice 25 as the program writes it, each '#' standing for a byte 1 (a
// smiling face on the screen), so that the rows show their widths: the credit line, two blanks
// and seven bytes 1, then the numbers 0 to 24, each followed by 25 bytes 1 and a line break.
std::string credits_screen() {
  std::string screen =
      "Exercitii de aritmetica, algebra si geometrie  #######0#########################\n"
      "1#########################\n"
      "2#########################\n"
      "3#########################\n"
      "4#########################\n"
      "5#########################\n"
      "6#########################\n"
      "7#########################\n"
      "8#########################\n"
      "9#########################\n"
      "10#########################\n"
      "11#########################\n"
      "12#########################\n"
      "13#########################\n"
      "14#########################\n"
      "15#########################\n"
      "16#########################\n"
      "17#########################\n"
      "18#########################\n"
      "19#########################\n"
      "20#########################\n"
      "21#########################\n"
      "22#########################\n"
      "23#########################\n"
      "24#########################\n";
  for (char& c : screen) {
    if (c == '#') c = '\x01';
  }
  return screen;
}

TEST(Menu, TwentyFourLinesThenThePrompt) {
  const ProgramRun run = run_program("");
  EXPECT_EQ(run.out, kMenuText);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  std::size_t lines = 0;
  for (const char c : run.out)
    lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 24U);
  EXPECT_EQ(run.out.substr(run.out.rfind('\n') + 1), "Ce doriti?=");
}

struct ChoiceCase {
  const char* input;
  std::string answer;  // what follows the menu and its prompt
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(c.input));
}

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, RunsWhatTheChoiceSelects) {
  const ProgramRun run = run_program(GetParam().input);
  EXPECT_EQ(run.out, kMenuText + GetParam().answer);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

// Numbers outside 1 to 25 select nothing, and the run ends right after the prompt line.
INSTANTIATE_TEST_SUITE_P(SelectsNothing, Choice,
                         ::testing::Values(ChoiceCase{"0\n", ""}, ChoiceCase{"26\n", ""},
                                           ChoiceCase{"-1\n", ""}, ChoiceCase{"32767\n", ""},
                                           ChoiceCase{"-32768\n", ""}, ChoiceCase{"65536\n", ""},
                                           // 08 reads 0 and leaves the 8 unread.
                                           ChoiceCase{"08\n", ""},
                                           // A failed choice keeps 0.
                                           ChoiceCase{"abc\n", ""}, ChoiceCase{"-\n", ""},
                                           ChoiceCase{"0x\n", ""}, ChoiceCase{"\n\n", ""}));

// The choice is read with the integer syntax and wraps to 16 bits.
INSTANTIATE_TEST_SUITE_P(
    NumberSyntax, Choice,
    ::testing::Values(ChoiceCase{"0x19\n", credits_screen()},
                      ChoiceCase{"65561\n", credits_screen()}, ChoiceCase{"011\n1\n2\n", "a=b=2"},
                      ChoiceCase{"0x12\n7\n2\n", "a=b=r=1c=3"}, ChoiceCase{"+9\n1\n2\n", "a=b=2"},
                      ChoiceCase{"07\n2\n4\n", "a=b=x=-2"},
                      ChoiceCase{"65537\n3\n4\n5\n", "a=b=c=DA ele pot fi laturile unui triunghi"},
                      // The rest of the line goes to the first read.
                      ChoiceCase{"7abc\n", "a=b=ecuatie nedeterminata"},
                      ChoiceCase{"   18\n7\n2\n", "a=b=r=1c=3"}));

// What follows the choice on its line is taken by the exercise's first reads.
INSTANTIATE_TEST_SUITE_P(RestOfTheLine, Choice,
                         ::testing::Values(ChoiceCase{"9 3 4\n", "a=b=4"},
                                           ChoiceCase{"9abc\n", "a=b=0"},
                                           ChoiceCase{"18 7 2", "a=b=r=1c=3"}));

INSTANTIATE_TEST_SUITE_P(Credits, Choice, ::testing::Values(ChoiceCase{"25\n", credits_screen()}));

// A run that ends with the integer divide fault keeps what it wrote, writes nothing more and is
// killed by SIGFPE. The message is the program's own: with diacritics where the locale is UTF-8.
TEST(RunEnd, IntegerDivideFaultIsAbnormalEnd) {
  const std::pair<Environment, std::string> locales[] = {
      {{}, "exercitii: impartire intreaga imposibila (impartitor 0 sau cat prea mare)\n"},
      {{{"LC_ALL", "C.UTF-8"}},
       "exercitii: împărțire întreagă imposibilă (împărțitor 0 sau cât prea mare)\n"},
  };
  for (const auto& [environment, message] : locales) {
    SCOPED_TRACE(::testing::PrintToString(environment));
    const ProgramRun run = run_program("18\n5\n0\n", {}, environment);
    EXPECT_EQ(run.out, kMenuText + "a=b=");
    EXPECT_EQ(run.signal, SIGFPE);
    EXPECT_EQ(run.exit_status, -1);
    EXPECT_EQ(run.err, message);
  }
}

// The terminal's message of each ending, with diacritics, is the message that the page's contract
// gives, which is without them.
TEST(RunEnd, TerminalsMessagesAreThoseOfTheContract) {
  for (const EndingRow& row : kEndings) {
    SCOPED_TRACE(row.name);
    const Ending ending = static_cast<Ending>(&row - kEndings.data());
    EXPECT_EQ(without_diacritics(ending_message(ending)), row.message);
  }
}

// In-process, the entry returns how the run ended and records the reports.
TEST(RunEnd, OutcomeInProcess) {
  EXPECT_EQ(run_session_on("2\n5\n").outcome.ending, Ending::normal);
  const Session fault = run_session_on("18\n-32768\n-1\n");
  EXPECT_EQ(fault.outcome.ending, Ending::integer_divide_fault);
  EXPECT_EQ(fault.out, kMenuText + "a=b=");
  EXPECT_TRUE(fault.reports.empty());
}

}  // namespace
}  // namespace exercitii::testing
