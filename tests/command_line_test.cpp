// The command line: --help and --version write to standard output and end with status 0 without
// reading input; every other argument is ignored, so such a run is byte for byte a run without
// arguments. The usage is tested for what it must say, not copied.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

namespace exercitii::testing {
namespace {

const std::string kVersion =
    "exercitii " EXERCITII_VERSION
    "\n"
    "Copyright (c) 2026 exercitii maintainers\n"
    "Licenta MIT: programul poate fi folosit, schimbat si dat mai departe liber;\n"
    "nu are nicio garantie.\n";

enum class Gives { usage, version, run };

struct Case {
  std::vector<std::string> args;
  Gives gives;  // run: the run of the input, as without arguments
};

// A run whose input is an answer, so that a run that read it would show it.
const std::string kInput = "18\n7\n2\n";

TEST(CommandLine, HelpAndVersionOrARunAsWithoutArguments) {
  const ProgramRun plain = run_program(kInput);
  ASSERT_EQ(plain.out, kMenuText + "a=b=r=1c=3");
  const ProgramRun help = run_program(kInput, {"--help"});
  ASSERT_NE(help.out, plain.out);
  const Case cases[] = {
      {{"--help"}, Gives::usage},
      {{"--version"}, Gives::version},
      {{"file.txt", "--help"}, Gives::usage},     // options after other arguments count
      {{"--version", "--help"}, Gives::version},  // the first of the two decides
      {{"--help", "--version"}, Gives::usage},
      {{"--", "--help"}, Gives::run},  // "--" ends the options
      {{"--pasi", "--help"}, Gives::usage},
      {{"--", "--pasi"}, Gives::run},
      {{"--PASI"}, Gives::run},
      {{"-h"}, Gives::run},  // no short options, no abbreviations
      {{"--vers"}, Gives::run},
      {{"--HELP"}, Gives::run},
      {{"--help=1"}, Gives::run},
      {{""}, Gives::run},
      {{"25", "x", "-"}, Gives::run},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramRun run = run_program(kInput, c.args);
    const std::string& out = c.gives == Gives::usage     ? help.out
                             : c.gives == Gives::version ? kVersion
                                                         : plain.out;
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.signal, 0);
  }
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The groups of options between the brackets of a synopsis such as
// "exercitii [--pasi] [--help | --version]", each group in its order.
std::vector<std::vector<std::string>> option_groups_of(const std::string& synopsis) {
  std::vector<std::vector<std::string>> groups;
  for (std::size_t open = synopsis.find('['); open != std::string::npos;
       open = synopsis.find('[', open + 1)) {
    const std::size_t close = synopsis.find(']', open);
    std::istringstream in(synopsis.substr(open + 1, close - open - 1));
    groups.emplace_back();
    for (std::string w; in >> w;) {
      if (w != "|") groups.back().push_back(w);
    }
  }
  return groups;
}

// Every option of a synopsis.
std::vector<std::string> options_of(const std::string& synopsis) {
  std::vector<std::string> options;
  for (const std::vector<std::string>& group : option_groups_of(synopsis))
    options.insert(options.end(), group.begin(), group.end());
  return options;
}

// The usage is a short text for a console: its first line is the synopsis, every option it names
// is one the program takes and has a line of its own, and it says how a run goes (the menu's
// prompt as the program writes it), how to give prepared answers and where the manual is.
TEST(CommandLine, UsageSaysWhatTheProgramDoes) {
  const ProgramRun help = run_program(kInput, {"--help"});
  const std::string& usage = help.out;
  ASSERT_FALSE(usage.empty());
  EXPECT_EQ(usage.back(), '\n');
  const std::vector<std::string> lines = lines_of(usage);

  const std::string head = "Utilizare: ";
  ASSERT_EQ(lines.at(0).rfind(head + "exercitii [", 0), 0U) << lines.at(0);
  const std::string synopsis = lines.at(0).substr(head.size());
  const std::vector<std::string> options = options_of(synopsis);
  EXPECT_FALSE(options.empty()) << synopsis;
  const ProgramRun plain = run_program(kInput);
  for (const std::string& option : options) {
    SCOPED_TRACE(option);
    // A line of its own, "  --option  what it does".
    std::size_t described = 0;
    for (const std::string& line : lines) {
      if (line.rfind("  " + option + " ", 0) == 0) ++described;
    }
    EXPECT_EQ(described, 1U);
    const ProgramRun run = run_program(kInput, {option});
    EXPECT_EQ(run.exit_status, 0);
    if (option == "--pasi") {
      // The steps of the run go to standard error; standard output is the run's own.
      EXPECT_EQ(run.out, plain.out);
      EXPECT_NE(run.err, "");
    } else {
      EXPECT_NE(run.out, plain.out);
    }
  }
  // Every option described is in the synopsis.
  for (const std::string& line : lines) {
    if (line.rfind("  --", 0) != 0) continue;
    const std::string option = line.substr(2, line.find(' ', 2) - 2);
    const bool in_synopsis = std::find(options.begin(), options.end(), option) != options.end();
    EXPECT_TRUE(in_synopsis) << line;
  }

  const std::string prompt = kMenuText.substr(kMenuText.rfind('\n') + 1);
  const std::string says[] = {
      "\"" + prompt + "\"",  // how a run begins
      "exercitii < ",        // prepared answers from a file
      "man exercitii",       // the manual
  };
  for (const std::string& text : says) {
    EXPECT_NE(usage.find(text), std::string::npos) << text;
  }

  // Console text: printable ASCII without diacritics, lines that fit 80 columns, no blank at
  // the end of a line.
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_LE(line.size(), 80U);
    EXPECT_TRUE(line.empty() || line.back() != ' ');
    for (const char c : line)
      EXPECT_TRUE(c >= ' ' && c <= '~') << static_cast<int>(c);
  }
}

// The manual pages give the same synopsis as the usage, in troff: "exercitii" in bold, then the
// options with their minus signs escaped.
TEST(CommandLine, ManualPagesGiveTheUsagesSynopsis) {
  const std::string first = lines_of(run_program("", {"--help"}).out).at(0);
  std::string synopsis = ".B exercitii\n";
  for (const std::vector<std::string>& group : option_groups_of(first)) {
    std::string options;
    for (const std::string& option : group) {
      std::string escaped;
      for (const char c : option)
        escaped += c == '-' ? std::string("\\-") : std::string(1, c);
      options += (options.empty() ? "" : " | ") + escaped;
    }
    synopsis += ".RB [ " + options + " ]\n";
  }
  for (const char* page : {"exercitii.1", "exercitii.ro.1"}) {
    SCOPED_TRACE(page);
    std::ifstream file(std::filesystem::path(EXERCITII_SOURCE_DIR) / page);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(text.find(synopsis), std::string::npos) << synopsis;
  }
}

}  // namespace
}  // namespace exercitii::testing
