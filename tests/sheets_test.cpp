// The worksheets in-process: the generator against SplitMix64's published outputs, the numbers as
// typed, the reading of a request, the reading of the program's answers into their forms, the
// independence of the problems of one exercise from the rest of a sheet, and the key: for many
// seeds and every exercise, what the key takes as the answer is what the program's own session
// tells as its answer, read from its input exactly as drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/in_memory.h"
#include "menu/choices.h"
#include "menu/menu.h"
#include "sheets/generator.h"
#include "sheets/key.h"
#include "sheets/problems.h"
#include "sheets/request.h"
#include "sheets/sheet.h"
#include "sheets/sheet_words.h"

namespace exercitii::testing {
namespace {

// The exercises that a sheet can hold are the choices listed in the menu, and each has one row of
// the table, found by the name the table of choices gives it.
TEST(SheetTable, EveryListedChoiceHasItsRow) {
  std::set<std::string_view> rows;
  for (const Choice& choice : kChoices) {
    const bool listed = !choice.line.empty();
    EXPECT_EQ(listed, choice.number >= kFirstSheetChoice && choice.number <= kLastSheetChoice);
    if (!listed) continue;
    SCOPED_TRACE(choice.name);
    const SheetExercise& row = sheet_exercise(choice.number);
    EXPECT_EQ(row.name, choice.name);
    EXPECT_FALSE(row.answer.empty());
    rows.insert(row.name);
  }
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(kLastSheetChoice - kFirstSheetChoice + 1));
}

// The first outputs of SplitMix64 for the seeds 0 and 1234567, as its authors' reference
// implementation gives them.
TEST(SheetGenerator, SplitMix64ReferenceOutputs) {
  Generator zero(0);
  EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFU);
  EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4U);
  EXPECT_EQ(zero.next(), 0x06C45D188009454FU);
  Generator g(1234567);
  for (const std::uint64_t expected :
       {6457827717110365317U, 3203168211198807973U, 9817491932198370423U, 4593380528125082431U,
        16408922859458223821U}) {
    EXPECT_EQ(g.next(), expected);
  }
}

// A bounded draw reaches both of its bounds and nothing beyond them, also for the widest range
// and for a single value.
TEST(SheetGenerator, BoundedDrawsReachTheirBoundsOnly) {
  struct Range {
    std::int64_t low;
    std::int64_t high;
  };
  const Range ranges[] = {{0, 1}, {-9, 9}, {5, 5}, {1, 6}, {32768, 65535}};
  for (const Range& r : ranges) {
    SCOPED_TRACE(std::to_string(r.low) + ".." + std::to_string(r.high));
    Generator g(static_cast<std::uint64_t>(r.high));
    std::set<std::int64_t> seen;
    for (int k = 0; k < 4000; ++k) {
      const std::int64_t v = g.between(r.low, r.high);
      ASSERT_GE(v, r.low);
      ASSERT_LE(v, r.high);
      seen.insert(v);
    }
    if (r.high - r.low < 100) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(r.high - r.low + 1));
    }
  }
  Generator g(7);
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  bool negative = false;
  bool positive = false;
  for (int k = 0; k < 64; ++k) {
    const std::int64_t v = g.between(kLowest, kHighest);
    negative = negative || v < 0;
    positive = positive || v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

// Each problem has its own generator: another version, choice, kind or place gives another seed.
TEST(SheetGenerator, ProblemSeedsDiffer) {
  std::set<std::uint64_t> seeds;
  for (std::uint64_t version = 0; version < 3; ++version) {
    for (std::uint64_t choice = 1; choice <= 24; ++choice) {
      for (const bool trap : {false, true}) {
        for (std::uint64_t index = 0; index < 5; ++index)
          seeds.insert(problem_seed(0, version, choice, trap, index));
      }
    }
  }
  EXPECT_EQ(seeds.size(), 3U * 24U * 2U * 5U);
}

TEST(SheetTyped, TextIsWhatThePupilTypes) {
  struct Case {
    Typed number;
    std::string text;
  };
  const Case cases[] = {
      {{42, 0}, "42"},
      {{0, 0}, "0"},
      {{-25, -1}, "-2.5"},
      {{5, -2}, "0.05"},
      {{-5, -2}, "-0.05"},
      {{250, -2}, "2.5"},  // the zeros that end the decimals are left out
      {{300, -2}, "3"},
      {{123, -6}, "0.000123"},
      {{2, 19}, "2e19"},
      {{-9, 20}, "-9e20"},
      {{3, -30}, "3e-30"},
      {{-9, -7}, "-9e-7"},
      {{std::numeric_limits<std::int64_t>::min(), 0}, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.number.text(), c.text);
  }
}

struct ListCase {
  std::string text;
  std::vector<SheetItem> items;
  std::string error;  // with diacritics, as the reader gives it
};

TEST(SheetRequest, ReadsTheList) {
  const ListCase cases[] = {
      {"6:5,18:5", {{6, 5, 0}, {18, 5, 0}}, ""},
      {"6:3+2", {{6, 3, 0 + 2}}, ""},
      {"6:0+2,6:1", {{6, 0, 2}, {6, 1, 0}}, ""},
      {"1:50", {{1, 50, 0}}, ""},
      {"24:25+25", {{24, 25, 25}}, ""},
      {"06:05", {{6, 5, 0}}, ""},
      {"", {}, "lista exercițiilor este goală: dați-o ca 6:5,18:3+2"},
      {"6",
       {},
       "„6” din lista exercițiilor nu este de forma exercițiu:probleme sau "
       "exercițiu:probleme+capcane, ca 6:5 sau 6:3+2"},
      {"6:5,",
       {},
       "„” din lista exercițiilor nu este de forma exercițiu:probleme sau "
       "exercițiu:probleme+capcane, ca 6:5 sau 6:3+2"},
      {"6:-1",
       {},
       "„6:-1” din lista exercițiilor nu este de forma exercițiu:probleme sau "
       "exercițiu:probleme+capcane, ca 6:5 sau 6:3+2"},
      {"6:+2",
       {},
       "„6:+2” din lista exercițiilor nu este de forma exercițiu:probleme sau "
       "exercițiu:probleme+capcane, ca 6:5 sau 6:3+2"},
      {"6:2+",
       {},
       "„6:2+” din lista exercițiilor nu este de forma exercițiu:probleme sau "
       "exercițiu:probleme+capcane, ca 6:5 sau 6:3+2"},
      {"6: 2",
       {},
       "„6: 2” din lista exercițiilor nu este de forma exercițiu:probleme sau "
       "exercițiu:probleme+capcane, ca 6:5 sau 6:3+2"},
      {"0:1", {}, "„0:1” din lista exercițiilor: exercițiile sunt de la 1 la 24"},
      {"25:1", {}, "„25:1” din lista exercițiilor: exercițiile sunt de la 1 la 24"},
      {"99999999999999999999:1",
       {},
       "„99999999999999999999:1” din lista exercițiilor: exercițiile sunt de la 1 la 24"},
      {"6:0", {}, "„6:0” din lista exercițiilor nu cere nicio problemă"},
      {"6:0+0", {}, "„6:0+0” din lista exercițiilor nu cere nicio problemă"},
      {"6:26+25", {}, "„6:26+25” din lista exercițiilor cere mai mult de 50 de probleme"},
      {"6:99999999999999999999",
       {},
       "„6:99999999999999999999” din lista exercițiilor cere mai mult de 50 de probleme"},
      {"1:50,2:50,3:1", {}, "lista exercițiilor cere 101 de probleme, iar o fișă are cel mult 100"},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = read_sheet_list(c.text);
    if (c.error.empty()) {
      ASSERT_TRUE(std::holds_alternative<std::vector<SheetItem>>(read)) << std::get<1>(read);
      EXPECT_EQ(std::get<0>(read), c.items);
      EXPECT_EQ(read_sheet_list(list_text(c.items)), read);  // the list as written reads back
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(read));
      EXPECT_EQ(std::get<1>(read), c.error);
    }
  }
}

TEST(SheetRequest, ReadsTheSeedAndTheVersions) {
  EXPECT_EQ(std::get<0>(read_seed("0")), 0U);
  EXPECT_EQ(std::get<0>(read_seed("42")), 42U);
  EXPECT_EQ(std::get<0>(read_seed("4294967295")), 4294967295U);
  for (const char* seed : {"4294967296", "-1", "+1", "", "4.2", "abc", "18446744073709551617"}) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(std::get<1>(read_seed(seed)),
              "sămânța „" + std::string(seed) + "” nu este un număr întreg de la 0 la 4294967295");
  }
  EXPECT_EQ(std::get<0>(read_versions("1")), 1);
  EXPECT_EQ(std::get<0>(read_versions("26")), 26);
  for (const char* versions : {"0", "27", "-2", "", "B"}) {
    SCOPED_TRACE(versions);
    EXPECT_EQ(std::get<1>(read_versions(versions)), "numărul de variante „" +
                                                        std::string(versions) +
                                                        "” nu este un număr întreg de la 1 la 26");
  }
}

// A program's answer read into the forms of its exercise, as the key gives it.
TEST(SheetAnswers, KeyReadsTheFormsOfTheAnswer) {
  struct Case {
    int choice;
    std::string written;
    std::string key;
  };
  const std::string unread(kUnreadAnswer);
  const Case cases[] = {
      {6, "x1=0.5x2=3", "două rădăcini reale: x1 = 0.5, x2 = 3"},
      {6, "x1=-1.234567e+08x2=1e-05", "două rădăcini reale: x1 = -1.234567e+08, x2 = 1e-05"},
      {6, "x1=x2-1", "o rădăcină dublă: x1 = -1"},
      {6, "x1=x20", "o rădăcină dublă: x1 = 0"},
      {6, "ecuatie imposibila in R", "nicio rădăcină reală"},
      {6, "ecuatie imposibila", "nicio soluție"},
      {6, "x=", unread},
      {6, "x1=0.5x2=", unread},
      // The first part read as the shorter form would leave " si identice" to the second.
      {4, "Are doua radacini reale si identice\nx1 este negativ,x2 este negativ",
       "are două rădăcini reale egale; ambele rădăcini sunt negative"},
      {4, "Nu are radacini reale", "nu are rădăcini reale"},
      {4, "Are doua radacini reale\nx1 este negativ,x2 este pozitiv \n modul de x1>modul de x2",
       "are două rădăcini reale diferite; o rădăcină negativă și una pozitivă, cea negativă mai "
       "mare în modul"},
      {4, "Are doua radacini reale\nx1 este negativ,x2 este pozitiv", unread},
      {19, "i=1 j=2\ni=2 j=1\n", "i = 1, j = 2; i = 2, j = 1"},
      {19, "i=5 j=5\n", "i = 5, j = 5"},
      {19, "", "nu se poate scrie așa"},
      {19, "i=1 j=2", unread},
      {22, "-1 0 3 3 10 ", "-1 0 3 3 10"},
      {22, "42 ", "42"},
      {22, "1 2", unread},
      {3, "4 3 2 1", "4 3 2 1"},
      {3, "4 3 2", unread},
      {2, "", "nici pozitiv, nici negativ: programul nu scrie nimic"},
      {2, "a este negativ", "negativ"},
      {9, "3.402823e+38", "3.402823e+38"},
      {18, "r=-1c=-3", "r = -1, c = -3"},
      {21, "s=-32768p=5", "s = -32768, p = 5"},
      {5, "A=3.141593\nL=6.283185", "A = 3.141593, L = 6.283185"},
      {17, "xd1,x2<0", "ambele rădăcini sunt negative"},
      {17, "x1<0;x2>0;|x1|<|x2|",
       "o rădăcină negativă și una pozitivă, cea pozitivă mai mare în modul"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.choice) + ": " + c.written);
    ProgramAnswer answer;
    answer.text = c.written;
    EXPECT_EQ(key_answer(Problem{c.choice, false, {}, ""}, answer), c.key);
  }
}

// A run that a fault ends has the fault as its answer, after any report shown on the way.
TEST(SheetAnswers, KeyTellsTheFault) {
  ProgramAnswer invalid;
  invalid.outcome.ending = Ending::real_fault;
  invalid.reports = {"sqrt: DOMAIN error", "Floating Point: Invalid"};
  EXPECT_EQ(key_answer(Problem{1, true, {}, ""}, invalid),
            "după mesajul „sqrt: DOMAIN error”, programul se oprește cu mesajul „Floating Point: "
            "Invalid”");
  ProgramAnswer divide;
  divide.outcome.ending = Ending::integer_divide_fault;
  divide.text = "Are doua radacini reale";
  EXPECT_EQ(key_answer(Problem{4, true, {}, ""}, divide), kStopsByIntegerDivide);
}

// What a run's observer is told the answer is (or what stood written when a fault ended it).
class AnswerRecorder : public ConsoleObserver {
 public:
  void on_event(const ConsoleEvent& /*event*/) override {}
  void on_step(Step&& step) override {
    if (step.kind == StepKind::answer || step.kind == StepKind::written_before_fault)
      answer = step.values.at(0).text();
  }
  std::string answer;
};

// For many seeds, every exercise, a school problem and a trap: the program reads exactly the
// inputs drawn (a fault may end it before the last); the answer the key takes is the one the
// program's session tells its observer; the key reads every answer that ends normally into its
// forms; and a school problem never ends by a fault.
TEST(SheetKeys, EveryAnswerIsTheProgramsOwn) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    for (int choice = kFirstSheetChoice; choice <= kLastSheetChoice; ++choice) {
      for (const bool trap : {false, true}) {
        Generator g(problem_seed(seed, 0, static_cast<std::uint64_t>(choice), trap, 0));
        const Problem problem = draw_problem(choice, trap, g);
        const std::string lines = typed_lines(problem);
        SCOPED_TRACE(lines);
        const ProgramAnswer answer = run_problem(problem);
        EXPECT_TRUE(answer.read_all || answer.outcome.ending != Ending::normal);
        EXPECT_FALSE(answer.asked_more);

        StringInput in(lines);
        StringOutput out;
        RecordingBox box;
        Console con(in, out, box);
        AnswerRecorder recorder;
        con.set_observer(&recorder);
        const Outcome outcome = run_session(con);
        EXPECT_EQ(answer.text, recorder.answer);
        EXPECT_EQ(answer.outcome.ending, outcome.ending);
        EXPECT_EQ(answer.reports.size(), box.reports.size());

        if (answer.outcome.ending == Ending::normal) {
          EXPECT_TRUE(read_answer(sheet_exercise(choice).answer, answer.text).has_value());
        }
        if (!trap) {
          EXPECT_EQ(answer.outcome.ending, Ending::normal);
          EXPECT_TRUE(answer.reports.empty());
        }
        EXPECT_EQ(problem.statement.find('\n'), std::string::npos);
      }
    }
  }
}

// The typed lines of every problem of the first version of a sheet.
std::vector<std::string> typed_problems(const std::string& list, std::uint64_t seed,
                                        int versions = 1, std::size_t version = 0) {
  const Sheet sheet =
      draw_sheet({std::get<std::vector<SheetItem>>(read_sheet_list(list)), seed, versions});
  std::vector<std::string> problems;
  for (const Problem& p : sheet.versions.at(version))
    problems.push_back(typed_lines(p));
  return problems;
}

// The problems of one exercise stay the same when others join the sheet, when the list is given
// in another order, and when versions are added; another seed or version gives others.
TEST(SheetDraw, ProblemsOfOneExerciseDependOnlyOnIt) {
  const std::vector<std::string> alone = typed_problems("6:3+2", 42);
  ASSERT_EQ(alone.size(), 5U);
  std::vector<std::string> first = typed_problems("6:3+2,18:2", 42);
  first.resize(5);
  EXPECT_EQ(first, alone);
  std::vector<std::string> last = typed_problems("18:2,6:3+2", 42);
  last.erase(last.begin(), last.begin() + 2);
  EXPECT_EQ(last, alone);
  EXPECT_EQ(typed_problems("6:3+2", 42, 3), alone);
  EXPECT_NE(typed_problems("6:3+2", 43), alone);
  EXPECT_NE(typed_problems("6:3+2", 42, 2, 1), alone);
  // Split in two items, the places of the problems go on from one item to the next.
  EXPECT_EQ(typed_problems("6:2,6:1+2", 42), alone);
}

// Where an exercise has many problems, none comes twice on a sheet, in any of its versions.
TEST(SheetDraw, NoProblemComesTwice) {
  const Sheet sheet = draw_sheet({std::get<std::vector<SheetItem>>(
                                      read_sheet_list("1:10,2:10+2,3:10,6:10+5,9:10,15:10,22:10")),
                                  5, 4});
  std::set<std::string> seen;
  for (const std::vector<Problem>& version : sheet.versions) {
    for (const Problem& p : version)
      EXPECT_TRUE(seen.insert(typed_lines(p)).second) << typed_lines(p);
  }
}

// The columns of a line of UTF-8.
std::size_t columns_of(const std::string& line) {
  std::size_t n = 0;
  for (const char c : line)
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Every line of a worksheet and its key fits 80 columns, but a list of exercises longer than a
// line, in the command that makes the sheet again; none ends with a blank, but where the program
// wrote one.
TEST(SheetText, LinesFitEightyColumns) {
  std::string list;
  for (int choice = kFirstSheetChoice; choice <= kLastSheetChoice; ++choice)
    list += std::string(list.empty() ? "" : ",") + std::to_string(choice) + ":2+2";
  for (std::uint64_t seed = 0; seed < 5; ++seed) {
    const Sheet sheet =
        draw_sheet({std::get<std::vector<SheetItem>>(read_sheet_list(list)), seed, 2});
    std::string text = worksheet_and_key_text(sheet);
    std::size_t from = 0;
    bool quoting = false;  // within the program's text, „...”
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         from = end + 1, end = text.find('\n', from)) {
      const std::string line = text.substr(from, end - from);
      if (line.find("„") != std::string::npos) quoting = true;
      if (!line.starts_with("    1:2+2,")) {
        EXPECT_LE(columns_of(line), 80U) << line;
      }
      if (!quoting) {
        EXPECT_FALSE(line.ends_with(' ')) << line;
      }
      if (line.find("”") != std::string::npos) quoting = false;
    }
  }
}

}  // namespace
}  // namespace exercitii::testing
