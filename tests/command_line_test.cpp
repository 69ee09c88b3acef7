// The command line: --help and --version write to standard output and end with status 0 without
// reading input, --pasi goes with a run, and any other argument refuses the command line: a
// message that names it, the usage line, status 2, and nothing read. The program's own texts are
// in Romanian with diacritics where the locale is UTF-8 and in ASCII otherwise. The usage is
// tested for what it must say, not copied.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/steps.h"
#include "program_runner.h"
#include "terminal/options.h"

namespace exercitii::testing {
namespace {

const std::string kVersion =
    "exercitii " EXERCITII_VERSION
    "\n"
    "Copyright (c) 2026 exercitii maintainers\n"
    "Licenta MIT: programul poate fi folosit, schimbat si dat mai departe liber;\n"
    "nu are nicio garantie.\n";

// The two forms of the command: a run, or a worksheet instead of it.
const std::string kUsageLine =
    "Utilizare: exercitii [--pasi] [--help | --version]\n"
    "   sau: exercitii --fisa LISTA --samanta N [--variante N] [--cheie | --intrari]\n";

// What a refused command line writes to standard error, in the C locale.
std::string refused(const std::string& reason) {
  return "exercitii: " + reason + "\n" + kUsageLine + "Pentru ajutor: exercitii --help\n";
}

// A run whose input is an answer, so that a run that read it would show it.
const std::string kInput = "18\n7\n2\n";

enum class Gives { usage, version, run, steps };

struct Case {
  std::vector<std::string> args;
  Gives gives;  // run: the run of the input, as without arguments; steps: the same with steps
};

TEST(CommandLine, HelpVersionOrARun) {
  const ProgramRun plain = run_program(kInput);
  ASSERT_EQ(plain.out, kMenuText + "a=b=r=1c=3");
  const ProgramRun help = run_program(kInput, {"--help"});
  ASSERT_NE(help.out, plain.out);
  const Case cases[] = {
      {{"--help"}, Gives::usage},
      {{"--version"}, Gives::version},
      {{"--version", "--help"}, Gives::version},  // the first of the two decides
      {{"--help", "--version"}, Gives::usage},
      {{"--pasi", "--help"}, Gives::usage},
      {{"--help", "--help"}, Gives::usage},
      {{"--"}, Gives::run},  // "--" ends the options, and none follows it
      {{"--pasi"}, Gives::steps},
      {{"--pasi", "--"}, Gives::steps},
      {{"--pasi", "--pasi"}, Gives::steps},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramRun run = run_program(kInput, c.args);
    const std::string& out = c.gives == Gives::usage     ? help.out
                             : c.gives == Gives::version ? kVersion
                                                         : plain.out;
    EXPECT_EQ(run.out, out);
    if (c.gives == Gives::steps) {
      EXPECT_EQ(run.err.rfind("Pasii rezolvarii\n1. ", 0), 0U) << run.err;
    } else {
      EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.signal, 0);
  }
}

struct Refused {
  std::vector<std::string> args;
  std::string reason;  // in the C locale
};

// Every argument that is not an option of the program refuses the whole command line, whatever
// else it holds; the message names the first such argument.
TEST(CommandLine, UnknownOptionOrExtraArgumentIsRefused) {
  const Refused cases[] = {
      {{"--xyz"}, "optiune necunoscuta: \"--xyz\""},
      {{"--pas"}, "optiune necunoscuta: \"--pas\""},  // no abbreviations
      {{"--PASI"}, "optiune necunoscuta: \"--PASI\""},
      {{"--HELP"}, "optiune necunoscuta: \"--HELP\""},
      {{"--vers"}, "optiune necunoscuta: \"--vers\""},
      {{"-h"}, "optiune necunoscuta: \"-h\""},  // no short options
      {{"-pasi"}, "optiune necunoscuta: \"-pasi\""},
      {{"---pasi"}, "optiune necunoscuta: \"---pasi\""},
      {{"--xyz=3"}, "optiune necunoscuta: \"--xyz\""},
      {{"--help=1"}, "optiunea \"--help\" nu primeste o valoare"},
      {{"--pasi="}, "optiunea \"--pasi\" nu primeste o valoare"},
      {{"file.txt"}, "argument in plus: \"file.txt\""},
      {{"25"}, "argument in plus: \"25\""},
      {{"-"}, "argument in plus: \"-\""},
      {{""}, "argument in plus: \"\""},
      {{"--", "--help"}, "argument in plus: \"--help\""},  // after "--" nothing is an option
      {{"--", "--"}, "argument in plus: \"--\""},
      {{"--help", "--xyz"}, "optiune necunoscuta: \"--xyz\""},  // refused even with --help
      {{"--xyz", "--help"}, "optiune necunoscuta: \"--xyz\""},
      {{"--version", "x"}, "argument in plus: \"x\""},
      {{"--pasi", "x", "--y"}, "argument in plus: \"x\""},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramRun run = run_program(kInput, c.args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, refused(c.reason));
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.signal, 0);
  }
}

// The program's own texts are in Romanian with diacritics where the locale (LC_ALL, LC_CTYPE,
// LANG, the first that is set) is UTF-8, even one that is not installed, and in ASCII otherwise.
TEST(CommandLine, OwnTextsHaveDiacriticsWhereTheLocaleIsUtf8) {
  const ProgramRun ascii = run_program("", {"--help"});
  ASSERT_EQ(ascii.exit_status, 0);
  const ProgramRun utf8 = run_program("", {"--help"}, {{"LC_ALL", "C.UTF-8"}});
  ASSERT_EQ(utf8.exit_status, 0);
  EXPECT_NE(utf8.out, ascii.out);
  EXPECT_EQ(without_diacritics(utf8.out), ascii.out);
  // The s and t with the comma below, never the cedilla; the quotes of Romanian.
  for (const char* word : {"Exerciții de aritmetică", "școlare", "pașii", "„Ce doriti?=”"}) {
    EXPECT_NE(utf8.out.find(word), std::string::npos) << word;
  }
  for (const char* cedilla : {"ş", "ţ", "Ş", "Ţ"}) {
    EXPECT_EQ(utf8.out.find(cedilla), std::string::npos) << cedilla;
  }
  const std::string refused_utf8 = "exercitii: opțiune necunoscută: „--xyz”\n" + kUsageLine +
                                   "Pentru ajutor: exercitii --help\n";

  struct Locale {
    Environment environment;
    bool utf8;
  };
  const Locale locales[] = {
      {{{"LC_ALL", "C.UTF-8"}}, true},
      {{{"LANG", "C.UTF-8"}}, true},
      {{{"LC_CTYPE", "C.UTF-8"}}, true},
      {{{"LANG", "ro_RO.utf8"}}, true},  // not installed, but named UTF-8
      {{}, false},
      {{{"LC_ALL", "C"}}, false},
      {{{"LC_ALL", "C"}, {"LANG", "C.UTF-8"}}, false},  // LC_ALL comes first
      {{{"LANG", "ro_RO.ISO-8859-2"}}, false},
  };
  for (const Locale& l : locales) {
    SCOPED_TRACE(::testing::PrintToString(l.environment));
    EXPECT_EQ(run_program("", {"--help"}, l.environment).out, l.utf8 ? utf8.out : ascii.out);
    const std::string version = run_program("", {"--version"}, l.environment).out;
    EXPECT_EQ(version, l.utf8 ? "exercitii " EXERCITII_VERSION
                                "\n"
                                "Copyright (c) 2026 exercitii maintainers\n"
                                "Licența MIT: programul poate fi folosit, schimbat și dat mai "
                                "departe liber;\n"
                                "nu are nicio garanție.\n"
                              : kVersion);
    const ProgramRun run = run_program(kInput, {"--xyz"}, l.environment);
    EXPECT_EQ(run.err, l.utf8 ? refused_utf8 : refused("optiune necunoscuta: \"--xyz\""));
    EXPECT_EQ(run.exit_status, 2);
  }
}

// A file of its own for a test, with no name: the program's standard input, whose offset, which
// the program shares, tells how much of it the program read.
class AnonymousFile {
 public:
  explicit AnonymousFile(const std::string& bytes) : fd_(memfd_create("exercitii-input", 0)) {
    if (fd_ < 0 || write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        lseek(fd_, 0, SEEK_SET) != 0) {
      throw std::runtime_error("memfd_create");
    }
  }
  ~AnonymousFile() { close(fd_); }
  AnonymousFile(const AnonymousFile&) = delete;
  AnonymousFile& operator=(const AnonymousFile&) = delete;
  int fd() const { return fd_; }
  off_t offset() const { return lseek(fd_, 0, SEEK_CUR); }

 private:
  int fd_;
};

// The program with `args`, its standard input `in`; returns its exit status (-1 for a signal).
int run_on(const AnonymousFile& in, const std::vector<std::string>& args) {
  std::vector<char*> argv = {const_cast<char*>("exercitii")};
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    dup2(in.fd(), STDIN_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    use_plain_locale();
    execv(program_under_test(), argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A refused command line, --help, --version and a worksheet read nothing of standard input: what
// follows the program in a script still gets all of it. A run reads its answers.
TEST(CommandLine, NothingIsReadUnlessTheCommandLineAsksForARun) {
  struct Run {
    std::vector<std::string> args;
    int status;
    bool reads;
  };
  const Run runs[] = {
      {{"--xyz"}, 2, false},
      {{"extra"}, 2, false},
      {{"--help"}, 0, false},
      {{"--version"}, 0, false},
      {{"--pasi", "-x"}, 2, false},
      {{}, 0, true},
      {{"--pasi"}, 0, true},
      {{"--fisa", "18:1", "--samanta", "1"}, 0, false},
      {{"--fisa", "18:1", "--samanta", "1", "--cheie"}, 0, false},
      {{"--fisa", "18:x", "--samanta", "1"}, 2, false},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(::testing::PrintToString(r.args));
    const AnonymousFile in(kInput);
    EXPECT_EQ(run_on(in, r.args), r.status);
    if (r.reads) {
      EXPECT_GT(in.offset(), 0);
    } else {
      EXPECT_EQ(in.offset(), 0);
    }
  }
}

// The reading of a command line against a table with an option that takes a value: "--x V"
// and "--x=V", a missing value, and "--" ending the options.
TEST(CommandLine, OptionWithAValue) {
  constexpr std::array<OptionRow, 3> table = {
      OptionRow{"--flag", "", Goes::run, false, "a flag"},
      OptionRow{"--seed", "N", Goes::run, false, "a value"},
      OptionRow{"--show", "", Goes::answer, false, "instead of a run"},
  };
  struct Read {
    std::vector<const char*> args;
    std::vector<bool> given;
    std::string seed;
    std::string error;  // with diacritics, as read_command_line gives it
  };
  const Read cases[] = {
      {{"--seed", "7"}, {false, true, false}, "7", ""},
      {{"--seed=7"}, {false, true, false}, "7", ""},
      {{"--seed="}, {false, true, false}, "", ""},
      {{"--seed", "--flag"}, {false, true, false}, "--flag", ""},  // the next argument, whatever
      {{"--seed=a=b"}, {false, true, false}, "a=b", ""},
      {{"--seed", "1", "--seed", "2"}, {false, true, false}, "2", ""},  // the last one
      {{"--flag", "--seed", "3", "--"}, {true, true, false}, "3", ""},
      {{"--seed"}, {}, "", "opțiunea „--seed” cere o valoare: --seed N"},
      {{"--flag", "--seed"}, {}, "", "opțiunea „--seed” cere o valoare: --seed N"},
      {{"--", "--seed", "1"}, {}, "", "argument în plus: „--seed”"},
      {{"--flag=1"}, {}, "", "opțiunea „--flag” nu primește o valoare"},
      {{"--se", "1"}, {}, "", "opțiune necunoscută: „--se”"},
      {{"--seed", "1", "2"}, {}, "", "argument în plus: „2”"},
  };
  for (const Read& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = read_command_line(c.args, table);
    EXPECT_EQ(line.error, c.error);
    if (!c.error.empty()) {
      EXPECT_FALSE(line.answer.has_value());
      continue;
    }
    EXPECT_EQ(line.given, c.given);
    EXPECT_EQ(line.values[1], c.seed);
    EXPECT_FALSE(line.answer.has_value());
  }
  const std::vector<const char*> shown = {"--flag", "--show", "--seed", "1"};
  EXPECT_EQ(read_command_line(shown, table).answer, 2U);
}

// The options of a run and of a sheet do not go together; a sheet needs its required options,
// and takes one of its alternatives at most; an option that answers instead of a run asks none
// of this.
TEST(CommandLine, OptionsOfASheet) {
  constexpr std::array<OptionRow, 6> table = {
      OptionRow{"--run", "", Goes::run, false, "with a run"},
      OptionRow{"--sheet", "L", Goes::sheet, true, "the sheet"},
      OptionRow{"--seed", "N", Goes::sheet, true, "its seed"},
      OptionRow{"--key", "", Goes::sheet, false, "one alternative"},
      OptionRow{"--inputs", "", Goes::sheet, false, "the other"},
      OptionRow{"--show", "", Goes::answer, false, "instead of either"},
  };
  struct Read {
    std::vector<const char*> args;
    std::string error;  // with diacritics, as read_command_line gives it
  };
  const Read cases[] = {
      {{"--sheet", "x", "--seed", "1"}, ""},
      {{"--seed", "1", "--sheet", "x", "--key"}, ""},
      {{"--sheet", "x", "--seed", "1", "--inputs", "--inputs"}, ""},
      {{"--run"}, ""},
      {{"--sheet", "x"}, "opțiunea „--sheet” cere și --seed N"},
      {{"--seed", "1"}, "opțiunea „--seed” cere și --sheet L"},
      {{"--key"}, "opțiunea „--key” cere și --sheet L"},
      {{"--sheet", "x", "--seed", "1", "--run"}, "opțiunile „--run” și „--sheet” nu merg împreună"},
      {{"--run", "--key"}, "opțiunile „--run” și „--key” nu merg împreună"},
      {{"--sheet", "x", "--seed", "1", "--inputs", "--key"},
       "opțiunile „--inputs” și „--key” nu merg împreună"},
      {{"--run", "--key", "--show"}, ""},  // answered instead
      {{"--key", "--show"}, ""},
  };
  for (const Read& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(read_command_line(c.args, table).error, c.error);
  }
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The words of a synopsis line such as "exercitii --fisa LISTA [--variante N] [--cheie | --x]",
// after the program's name, each an option or its value, with the brackets of its group: an
// optional group is one entry, its words without the brackets and the bars.
struct Group {
  bool optional;
  std::vector<std::string> words;
};
std::vector<Group> groups_of(const std::string& synopsis) {
  std::vector<Group> groups;
  std::istringstream in(
      synopsis.substr(synopsis.find("exercitii") + std::string("exercitii").size()));
  bool open = false;
  for (std::string w; in >> w;) {
    if (w == "|") continue;
    const bool starts = w.front() == '[';
    if (starts) w.erase(0, 1);
    const bool ends = w.back() == ']';
    if (ends) w.pop_back();
    if (!open) groups.push_back({starts, {}});
    groups.back().words.push_back(w);
    open = starts ? !ends : open && !ends;
  }
  return groups;
}

// Every option of a synopsis line.
std::vector<std::string> options_of(const std::string& synopsis) {
  std::vector<std::string> options;
  for (const Group& group : groups_of(synopsis)) {
    for (const std::string& w : group.words) {
      if (w.starts_with("--")) options.push_back(w);
    }
  }
  return options;
}

// The number of characters of a line of UTF-8.
std::size_t columns_of(const std::string& line) {
  return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The usage is a short text for a console: its first two lines are the synopsis of a run and of
// a worksheet, every option it names is one the program takes and has a line of its own, and it
// says how a run goes (the menu's prompt as the program writes it), how to give prepared answers
// and where the manual is.
TEST(CommandLine, UsageSaysWhatTheProgramDoes) {
  const ProgramRun help = run_program(kInput, {"--help"});
  const std::string& usage = help.out;
  ASSERT_FALSE(usage.empty());
  EXPECT_EQ(usage.back(), '\n');
  const std::vector<std::string> lines = lines_of(usage);

  ASSERT_EQ(lines.at(0) + "\n" + lines.at(1) + "\n", kUsageLine);
  const std::vector<std::string> of_run = options_of(lines.at(0));
  const std::vector<std::string> of_sheet = options_of(lines.at(1));
  EXPECT_FALSE(of_run.empty());
  EXPECT_FALSE(of_sheet.empty());
  std::vector<std::string> options = of_run;
  options.insert(options.end(), of_sheet.begin(), of_sheet.end());
  const ProgramRun plain = run_program(kInput);
  const std::vector<std::string> sheet = {"--fisa", "18:1", "--samanta", "1"};
  const ProgramRun plain_sheet = run_program(kInput, sheet);
  EXPECT_EQ(plain_sheet.exit_status, 0);
  for (const std::string& option : options) {
    SCOPED_TRACE(option);
    // A line of its own, "  --option  what it does".
    std::size_t described = 0;
    for (const std::string& line : lines) {
      if (line.rfind("  " + option + " ", 0) == 0) ++described;
    }
    EXPECT_EQ(described, 1U);
    if (std::find(of_run.begin(), of_run.end(), option) != of_run.end()) {
      const ProgramRun run = run_program(kInput, {option});
      EXPECT_EQ(run.exit_status, 0);
      if (option == "--pasi") {
        // The steps of the run go to standard error; standard output is the run's own.
        EXPECT_EQ(run.out, plain.out);
        EXPECT_NE(run.err, "");
      } else {
        EXPECT_NE(run.out, plain.out);
      }
    } else if (std::find(sheet.begin(), sheet.end(), option) == sheet.end()) {
      // An option that changes the sheet, given its value where it takes one.
      std::vector<std::string> args = sheet;
      args.push_back(option);
      if (option == "--variante") args.push_back("2");
      const ProgramRun run = run_program(kInput, args);
      EXPECT_EQ(run.exit_status, 0);
      EXPECT_NE(run.out, plain_sheet.out);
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

  // Console text: printable ASCII, lines that fit 80 columns, no blank at the end of a line; in
  // UTF-8 the same lines, in as many characters.
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_LE(line.size(), 80U);
    EXPECT_TRUE(line.empty() || line.back() != ' ');
    for (const char c : line)
      EXPECT_TRUE(c >= ' ' && c <= '~') << static_cast<int>(c);
  }
  const std::vector<std::string> utf8_lines =
      lines_of(run_program("", {"--help"}, {{"LC_ALL", "C.UTF-8"}}).out);
  ASSERT_EQ(utf8_lines.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(columns_of(utf8_lines[i]), lines[i].size()) << utf8_lines[i];
}

// `text` with its minus signs escaped for troff.
std::string troff(const std::string& text) {
  std::string escaped;
  for (const char c : text)
    escaped += c == '-' ? std::string("\\-") : std::string(1, c);
  return escaped;
}

// The manual pages give the same synopsis as the usage, in troff: "exercitii" in bold, then the
// options, each group in brackets on a line of its own; the form of a worksheet on a line of its
// own, its required options in bold and their values in italics.
TEST(CommandLine, ManualPagesGiveTheUsagesSynopsis) {
  const std::vector<std::string> lines = lines_of(run_program("", {"--help"}).out);
  std::string synopsis;
  for (std::size_t k = 0; k < 2; ++k) {
    synopsis += (k > 0 ? ".br\n" : "") + std::string(".B exercitii\n");
    for (const Group& group : groups_of(lines.at(k))) {
      if (!group.optional) {
        for (const std::string& w : group.words)
          synopsis += (w.starts_with("--") ? ".B " : ".I ") + troff(w) + "\n";
      } else if (group.words.size() == 2 && !group.words[1].starts_with("--")) {
        synopsis += ".RB [ " + troff(group.words[0]) + "\n.IR " + group.words[1] + " ]\n";
      } else {
        std::string options;
        for (const std::string& option : group.words)
          options += (options.empty() ? "" : " | ") + troff(option);
        synopsis += ".RB [ " + options + " ]\n";
      }
    }
  }
  for (const char* page : {"exercitii.1", "exercitii.ro.1"}) {
    SCOPED_TRACE(page);
    std::ifstream file(std::filesystem::path(EXERCITII_SOURCE_DIR) / page);
    ASSERT_TRUE(file) << page;
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(text.find(synopsis), std::string::npos) << synopsis;
  }
}

}  // namespace
}  // namespace exercitii::testing
