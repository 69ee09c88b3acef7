// The steps of the solution at the terminal: for each case of tests/steps/, the exact text that
// --pasi writes after the run, with standard output, the exit and the reports on standard error
// as without it; the same steps without diacritics where the locale is not UTF-8; and the parts
// they are made of: the placeholders of the texts, the list that keeps the first and last steps,
// the exact value of a real.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/time.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "console/step_list.h"
#include "console/steps.h"
#include "numbers/exact_decimal.h"
#include "program_runner.h"
#include "step_cases.h"

namespace exercitii::testing {
namespace {

const Environment kUtf8 = {{"LC_ALL", "C.UTF-8"}};

class StepsAtTheTerminal : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepsAtTheTerminal, AreTheTableText) {
  const StepCase& c = GetParam();
  const ProgramRun plain = run_program(c.input, {}, kUtf8);
  const ProgramRun run = run_program(c.input, {"--pasi"}, kUtf8);
  EXPECT_EQ(run.out, plain.out);
  EXPECT_EQ(run.exit_status, plain.exit_status);
  EXPECT_EQ(run.signal, plain.signal);
  // The reports of the run come first, as without the steps; the steps follow them.
  ASSERT_TRUE(run.err.starts_with(plain.err)) << run.err;
  EXPECT_EQ(run.err.substr(plain.err.size()), kStepsHeading + c.expected);
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, StepsAtTheTerminal, ::testing::ValuesIn(step_cases()),
                         [](const ::testing::TestParamInfo<StepCase>& case_info) {
                           return case_info.param.name;
                         });

// With --pasi the memory stays within a small bound whatever the input: a step quotes the start
// and the end of a number of ten million digits, and under a limit of 100 MB of address space the
// run with four of them in choice 3 writes its whole answer, then its steps, and ends normally.
// Not where the program runs under an emulator or a sanitizer, which need more address space of
// their own.
#if defined(__SANITIZE_ADDRESS__)
#define EXERCITII_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EXERCITII_SANITIZED 1
#endif
#endif

TEST(StepsMemory, BoundedWhateverTheInput) {
#ifdef EXERCITII_SANITIZED
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
#else
  if (std::getenv("EXERCITII_PROGRAM_UNDER_TEST") != nullptr)
    GTEST_SKIP() << "the emulator reserves more address space than the limit";
  std::string dir_template = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : "/tmp") +
                             "/exercitii-memory-XXXXXX";
  ASSERT_NE(mkdtemp(dir_template.data()), nullptr);
  const std::string dir = dir_template;
  const std::string number(10000000, '7');
  {
    std::ofstream in(dir + "/in");
    in << "3\n" << number << "\n" << number << "\n" << number << "\n" << number << "\n";
  }
  const std::string command = "ulimit -v 100000; exec \"" + std::string(program_under_test()) +
                              "\" --pasi < \"" + dir + "/in\" > \"" + dir + "/out\" 2> \"" + dir +
                              "/err\"";
  const int status = std::system(command.c_str());
  const auto slurp = [&](const char* name) {
    std::ifstream f(dir + "/" + name);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string out = slurp("out");
  const std::string err = slurp("err");
  std::filesystem::remove_all(dir);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(out.ends_with("a=b=c=d=7281 7281 7281 7281")) << out.substr(out.size() - 40);
  EXPECT_NE(err.find("ai scris un număr lung, de 10000000 de caractere: începe cu "
                     "777777777777777777777777 și se termină cu 777777777777777777777777."),
            std::string::npos);
  EXPECT_TRUE(err.ends_with("Răspunsul scris de program: 7281 7281 7281 7281\n"));
#endif
}

// The steps cost little where nobody reads them all: choice 20 with 16777216 numbers, each with a
// note of its own, takes with --pasi a bounded multiple of its time without it. Building every
// step anew, allocating for each, took 13 to 18 times as long; the bound leaves room for a loaded
// machine. Processor time of the child, not the wall clock. Not under a sanitizer, an emulator or
// without optimization, whose own costs fall unevenly on the two runs.
TEST(StepsSpeed, LongRunCostsABoundedMultiple) {
#ifdef EXERCITII_SANITIZED
  GTEST_SKIP() << "a sanitizer's cost is not the program's";
#else
  if (std::getenv("EXERCITII_PROGRAM_UNDER_TEST") != nullptr)
    GTEST_SKIP() << "an emulator's cost is not the program's";
#ifndef __OPTIMIZE__
  GTEST_SKIP() << "an unoptimized build's costs fall unevenly on the two runs";
#endif
  std::string dir_template = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : "/tmp") +
                             "/exercitii-speed-XXXXXX";
  ASSERT_NE(mkdtemp(dir_template.data()), nullptr);
  const std::string dir = dir_template;
  {
    std::ofstream in(dir + "/in");
    in << "20\n16777216\n";
    const std::string line = "-123.45\n";
    std::string block;
    for (int k = 0; k < 4096; ++k)
      block += line;
    for (int k = 0; k < 4096; ++k)
      in << block;
  }
  const auto cpu_seconds = [&](const char* options) {
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    const std::string command = "exec \"" + std::string(program_under_test()) + "\" " + options +
                                " < \"" + dir + "/in\" > /dev/null 2> \"" + dir + "/err\"";
    EXPECT_EQ(std::system(command.c_str()), 0);
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    const auto seconds = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) -
           seconds(before.ru_stime);
  };
  const double plain = cpu_seconds("");
  const double observed = cpu_seconds("--pasi");
  std::filesystem::remove_all(dir);
  EXPECT_LT(observed, 13 * plain + 0.2)
      << observed << " s with the steps, " << plain << " s without them";
#endif
}

// Where the locale is not UTF-8 the letters lose their diacritics and the signs become ASCII.
TEST(StepsAtTheTerminal, WithoutDiacriticsOutsideUtf8) {
  struct Case {
    const char* locale;
    const char* input;
    std::string expected;
  };
  const Case cases[] = {
      {"C", "6\n1\n-3\n2\n",
       "Pasii rezolvarii\n"
       "1. Dupa \"Ce doriti?=\" ai scris 6.\n"
       "2. Ai ales exercitiul 6.\n"
       "3. Dupa \"a=\" ai scris 1.\n"
       "4. Dupa \"b=\" ai scris -3.\n"
       "5. Dupa \"c=\" ai scris 2.\n"
       "6. Discriminantul este Delta = b^2 - 4*a*c = 9 - 8 = 1.\n"
       "7. Delta = 1 > 0: ecuatia are doua radacini reale, iar rad Delta = 1.\n"
       "8. x1 = (-b - rad Delta) / (2*a) = (3 - 1) / 2 = 1.\n"
       "9. x2 = (-b + rad Delta) / (2*a) = (3 + 1) / 2 = 2.\n"
       "10. Raspunsul scris de program: x1=1x2=2\n"},
      {"POSIX", "9\n0.1\n-1e39\n",
       "Pasii rezolvarii\n"
       "1. Dupa \"Ce doriti?=\" ai scris 9.\n"
       "2. Ai ales exercitiul 9.\n"
       "3. Dupa \"a=\" ai scris 0.1.\n"
       "4. In matematica numarul este 0.1; un numar real in simpla precizie nu il poate pastra "
       "exact, asa ca se pastreaza cel mai apropiat de el, ~ 0.100000001490116.\n"
       "5. Dupa \"b=\" ai scris -1e39.\n"
       "6. In matematica numarul este -1e39, mai mare in valoare absoluta decat orice numar real "
       "in simpla precizie: se pastreaza cel mai apropiat de el, -3.402823e+38.\n"
       "7. a = 0.1 > b = -3.402823e+38, deci programul scrie a.\n"
       "8. Raspunsul scris de program: 0.1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const ProgramRun run = run_program(c.input, {"--pasi"}, {{"LC_ALL", c.locale}});
    EXPECT_EQ(run.err, c.expected);
    EXPECT_EQ(run.exit_status, 0);
  }
}

// The steps of a 32-bit read tell how the integer was written: beyond the 32-bit range its last
// 32 bits (a magnitude past 2^32 included, and one past 2^64 too), else its base when the digits
// tell one, and where the number stopped. Choice 1 reads a, b and c in 32 bits.
TEST(ReadSteps, IntegerAsItWasWritten) {
  struct Case {
    const char* typed;
    std::vector<std::string> told;  // the steps after "ai scris"
  };
  const std::string wrap = "În matematică numărul este ";
  const std::string kept =
      ", dar un întreg de 32 de biți merge doar de la -2147483648 la 2147483647: se păstrează "
      "ultimii 32 de biți ai lui, adică ";
  const std::string hex = " este scris în baza 16, pentru că cifrele lui încep cu 0x: înseamnă ";
  const std::string octal = " este scris în baza 8, pentru că cifrele lui încep cu 0: înseamnă ";
  const Case cases[] = {
      {"2147483647", {}},
      {"2147483648", {wrap + "2147483648" + kept + "-2147483648."}},
      {"4294967296", {wrap + "4294967296" + kept + "0."}},
      {"18446744073709551617", {wrap + "18446744073709551617" + kept + "1."}},
      {"-2147483648", {}},
      {"-2147483649", {wrap + "-2147483649" + kept + "2147483647."}},
      {"+0x7fffffff", {"+0x7fffffff" + hex + "2147483647."}},
      {"-0x80000001", {wrap + "-0x80000001" + kept + "2147483647."}},
      {"017777777777", {"017777777777" + octal + "2147483647."}},
      {"020000000000", {wrap + "020000000000" + kept + "-2147483648."}},
      {"-0", {}},
      {"017",
       {"Un număr care începe cu 0 este scris în baza 8, unde cifrele merg de la 0 la 7: „8” nu "
        "este o cifră în baza 8, așa că numărul se termină înaintea lui, iar „8” rămâne în "
        "intrare. Se citește 017, adică 15."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // After 017 the 8 is left in the input, and b reads it.
    const std::string rest = std::string_view(c.typed) == "017" ? "8\n1\n" : "\n1\n1\n";
    const ProgramRun run = run_program(std::string("1\n") + c.typed + rest, {"--pasi"}, kUtf8);
    std::string expected = std::string("3. După „a=” ai scris ") + c.typed + ".\n";
    std::size_t number = 4;
    for (const std::string& step : c.told)
      expected += std::to_string(number++) + ". " + step + "\n";
    expected += std::to_string(number) + ". După „b=” ai scris ";
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
  }
}

// Every sign that a text of the steps writes beyond ASCII has its ASCII form.
TEST(StepTexts, EverySignHasItsAsciiForm) {
  for (const StepKindRow& row : kStepKinds) {
    const std::string plain = without_diacritics(row.text);
    EXPECT_EQ(plain.find('?'), std::string::npos) << row.name << ": " << plain;
    for (const char c : plain)
      EXPECT_LT(static_cast<unsigned char>(c), 0x80) << row.name;
  }
  EXPECT_EQ(without_diacritics(kStepsTitle), "Pasii rezolvarii");
}

// The placeholders of a text in the order of their first naming, each once; a value fills
// every place that names it.
TEST(StepTexts, PlaceholdersInTheOrderOfTheirFirstNaming) {
  constexpr Placeholders p = placeholders_of("{x} = {vx} si {y} = {vy}, deci {x} < {y}.");
  static_assert(p.well_formed && p.count == 4);
  EXPECT_EQ(p.names[0], "x");
  EXPECT_EQ(p.names[1], "vx");
  EXPECT_EQ(p.names[2], "y");
  EXPECT_EQ(p.names[3], "vy");
  static_assert(!placeholders_of("{x").well_formed);
  static_assert(!placeholders_of("{x{y}").well_formed);
  static_assert(placeholders_of("no value").count == 0);
  EXPECT_EQ(step_text(Step{StepKind::order_less, {"a", "1", "b", "2"}, 0}),
            "a = 1 și b = 2, deci a < b.");
}

// A step's value is what the console writes: a factor in parentheses when negative, an
// extended result as it is stored, or beyond the singles exactly.
TEST(StepValues, AsTheConsoleWritesThem) {
  EXPECT_EQ(StepValue(Int16(-32768)).text(), "-32768");
  EXPECT_EQ(StepValue(factor(Int16(-3))).text(), "(-3)");
  EXPECT_EQ(StepValue(factor(Int32(3))).text(), "3");
  EXPECT_EQ(StepValue(Single::from_bits(0x3DCCCCCD)).text(), "0.1");
  EXPECT_EQ(StepValue(Ext(1) / Ext(3)).text(), "0.333333");
  EXPECT_EQ(StepValue(Ext::quiet_nan()).text(), "NaN");
  EXPECT_EQ(StepValue(Ext(Single::largest()) * 2).text(), "≈ 6.80564693277058e+38");
  EXPECT_EQ(StepValue(exactly(Ext(-2147479015))).text(), "-2147479015");
  // A whole number below 10^15 is written with all its digits, not as 1e+08.
  EXPECT_EQ(StepValue(Single(100000000)).text(), "100000000");
  EXPECT_EQ(StepValue(Single::largest()).text(), "3.402823e+38");
  EXPECT_EQ(StepValue(exactly(Ext(1) / Ext(25))).text(), "≈ 0.04");
  EXPECT_EQ(StepValue(factor(exactly(Ext(-1) / Ext(3)))).text(), "(≈ -0.333333333333333)");
  EXPECT_EQ(StepValue(factor(exactly(Ext(-2)))).text(), "(-2)");
  EXPECT_EQ(StepValue("„x”").text(), "„x”");
}

// The texts of a step's values.
std::vector<std::string> texts_of(const Step& step) {
  std::vector<std::string> texts;
  for (const StepValue& value : step.values)
    texts.push_back(value.text());
  return texts;
}

// The exact value of a real: every digit of a binary fraction, cut after the digits asked for.
TEST(ExactDecimal, EveryDigitOfTheBinaryFraction) {
  struct Case {
    std::uint32_t bits;
    int significant;
    const char* text;
  };
  const Case cases[] = {
      {0x3DCCCCCD, 40, "0.100000001490116119384765625"},  // 0.1
      {0x3DCCCCCD, 15, "0.100000001490116…"},
      {0x42F6E979, 15, "123.456001281738…"},  // 123.456
      {0x4B800000, 15, "16777216"},
      {0x00000001, 15, "1.40129846432481…e-45"},   // the smallest subnormal
      {0x7F7FFFFF, 15, "3.40282346638528…e+38"},   // the largest single
      {0x38D1B717, 15, "0.0000999999974737875…"},  // 0.0001: below 1e-4, fixed to 1e-5
      {0x80000000, 15, "0"},                       // negative zero
      {0xBF000000, 15, "-0.5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(exact_decimal(Ext(Single::from_bits(c.bits)), c.significant), c.text) << c.bits;
}

// The digits of a number as typed compare as the numbers do, whatever the notation.
TEST(ExactDecimal, TypedNumbersCompareAsNumbers) {
  const auto digits = [](std::string_view text) {
    DecimalDigits d;
    EXPECT_TRUE(decimal_digits_of(text, d)) << text;
    return d;
  };
  EXPECT_EQ(compare_magnitudes(digits("0.5"), digits(".50e0")), 0);
  EXPECT_EQ(compare_magnitudes(digits("-12.5"), digits("125e-1")), 0);
  EXPECT_EQ(compare_magnitudes(digits("1e39"), exact_digits(Ext(Single::largest()))), 1);
  EXPECT_EQ(compare_magnitudes(digits("0.1"), exact_digits(Ext(Single::from_bits(0x3DCCCCCD)))),
            -1);
  EXPECT_EQ(compare_magnitudes(digits("000"), digits("0.0e5")), 0);
  DecimalDigits unused;
  for (const std::string_view bad : {"", ".", "-", "1e", "1e+", "1x", "e5"})
    EXPECT_FALSE(decimal_digits_of(bad, unused)) << bad;
}

// The parts of a step: its text and its values in turn, a value marked "≈ " in place of the "= "
// before it, and a value that ends with a period in place of the period after it.
TEST(StepTexts, PartsOfTextAndValuesInTurn) {
  const Step rounded{
      StepKind::triangle_root, {StepValue(std::int64_t{10}), exactly(sqrt(Ext(10)))}, 0};
  EXPECT_EQ(step_parts(rounded),
            (std::vector<std::string>{"√S = √", "10", " ", "≈ 3.16227766016838", "."}));
  const Step typed{StepKind::read, {"b=", "5."}, 0};
  EXPECT_EQ(step_text(typed), "După „b=” ai scris 5.");
}

TEST(StepTexts, CountsInRomanian) {
  EXPECT_EQ(count_of(1, "un număr", "numere"), "un număr");
  EXPECT_EQ(count_of(3, "un număr", "numere"), "3 numere");
  EXPECT_EQ(count_of(19, "un număr", "numere"), "19 numere");
  EXPECT_EQ(count_of(20, "un număr", "numere"), "20 de numere");
  EXPECT_EQ(count_of(101, "un număr", "numere"), "101 numere");
  EXPECT_EQ(count_of(1000000, "un termen", "termeni"), "1000000 de termeni");
  EXPECT_EQ(count_of(1, "o trecere", "treceri"), "o trecere");
}

// Between the first and the last steps of a long run, every note is kept with the step before
// it, up to kNotes of them; the rest is counted, and what is kept of it is given for a front end
// that opens it.
TEST(StepList, KeepsEveryNoteWithTheStepBeforeIt) {
  StepList list;
  const std::uint64_t count = 1000;
  for (std::uint64_t k = 1; k <= count; ++k) {
    const bool note = k % 100 == 50;
    list.add(note ? Step{StepKind::math_loop_once, {std::to_string(k)}, 0}
                  : Step{StepKind::choice, {std::to_string(k)}, 0});
  }
  std::vector<StepList::Gap> gaps;
  const std::vector<Step> shown = list.steps(&gaps);
  std::uint64_t notes = 0;
  std::uint64_t left_out = 0;
  std::uint64_t kept = 0;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    if (shown[k].kind == StepKind::omitted) {
      left_out += std::stoull(shown[k].values[0].text());
      continue;
    }
    EXPECT_EQ(shown[k].values[0].text(), std::to_string(shown[k].number));
    if (shown[k].kind == StepKind::math_loop_once) {
      ++notes;
      ASSERT_GT(k, 0U);
      EXPECT_EQ(shown[k - 1].number, shown[k].number - 1);
    }
  }
  for (const StepList::Gap& gap : gaps)
    kept += gap.kept.size();
  EXPECT_EQ(notes, 10U);
  EXPECT_EQ(left_out, count - (shown.size() - gaps.size()));
  EXPECT_EQ(kept, StepList::kFolded);
}

// A stretch of one step left out is never a line of its own: the step is shown, whether notes
// come every second or third step, or only after the room for folded steps is used up. The list
// stays bounded all the same.
TEST(StepList, NoStretchOfOneStep) {
  struct Case {
    std::uint64_t plain_first;  // plain steps before the notes start
    std::uint64_t period;       // then a note every `period` steps
  };
  for (const Case c : {Case{0, 2}, Case{0, 3}, Case{40, 3}, Case{1000, 3}, Case{0, 4}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.plain_first << " plain steps, then a note in " << c.period);
    StepList list;
    const std::uint64_t count = c.plain_first + 3000;
    for (std::uint64_t k = 1; k <= count; ++k) {
      const bool note = k > c.plain_first && (k - c.plain_first) % c.period == 0;
      list.add(note ? Step{StepKind::math_loop_once, {std::to_string(k)}, 0}
                    : Step{StepKind::choice, {std::to_string(k)}, 0});
    }
    std::vector<StepList::Gap> gaps;
    const std::vector<Step> shown = list.steps(&gaps);
    std::uint64_t last = 0;
    std::uint64_t left_out = 0;
    for (const Step& step : shown) {
      if (step.kind == StepKind::omitted) {
        const std::uint64_t n = std::stoull(step.values[0].text());
        EXPECT_GT(n, 1U) << "after step " << last;
        left_out += n;
        last += n;
        continue;
      }
      EXPECT_EQ(step.number, last + 1);
      EXPECT_EQ(step.values[0].text(), std::to_string(step.number));
      last = step.number;
    }
    EXPECT_EQ(last, count);
    EXPECT_EQ(left_out + shown.size() - gaps.size(), count);
    EXPECT_LE(shown.size(), StepList::kHead + StepList::kTail + 4 * StepList::kNotes + 2);
  }
}

// Reads of the numbers of one list are one step; reads of other prompts stay apart.
TEST(StepList, ReadsOfOneListAreOneStep) {
  StepList list;
  list.add(Step{StepKind::read, {"n=", "30"}, 0});
  for (int k = 0; k < 30; ++k)
    list.add(Step{StepKind::read, {"a[" + std::to_string(k) + "]=", std::to_string(100 + k)}, 0});
  list.add(Step{StepKind::no_answer, {}, 0});
  const std::vector<Step> shown = list.steps();
  ASSERT_EQ(shown.size(), 3U);
  EXPECT_EQ(step_text(shown[1]),
            "După „a[0]=”, …, „a[29]=” ai scris, pe rând, 30 de numere: 100, 101, 102, 103, 104, "
            "105, 106, 107, 108, 109, 110, 111, …, 118, 119, 120, 121, 122, 123, 124, 125, 126, "
            "127, 128, 129.");
  EXPECT_EQ(shown[2].number, 3U);
}

// A long run keeps its first and last steps, and how many are left out between them.
TEST(StepList, KeepsTheFirstAndTheLastSteps) {
  for (const std::uint64_t count : {0U, 1U, 32U, 33U, 1000U}) {
    StepList list;
    for (std::uint64_t k = 0; k < count; ++k)
      list.add(Step{StepKind::choice, {std::to_string(k + 1)}, 0});
    const std::vector<Step> kept = list.steps();
    const std::uint64_t shown = std::min<std::uint64_t>(count, StepList::kHead + StepList::kTail);
    ASSERT_EQ(kept.size(), shown + (count > shown ? 1 : 0)) << count;
    for (std::size_t k = 0; k < kept.size(); ++k) {
      const Step& step = kept[k];
      if (step.kind == StepKind::omitted) {
        EXPECT_EQ(k, StepList::kHead);
        EXPECT_EQ(texts_of(step), std::vector<std::string>{std::to_string(count - shown)});
        continue;
      }
      // Each step kept has its own number, which its value repeats here.
      EXPECT_EQ(step.values[0].text(), std::to_string(step.number));
      const std::uint64_t expected = k < StepList::kHead ? k + 1 : count - (kept.size() - k) + 1;
      EXPECT_EQ(step.number, expected) << count << " " << k;
    }
  }
}

}  // namespace
}  // namespace exercitii::testing
