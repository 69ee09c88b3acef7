// The worksheets at the command line, as a teacher makes them: the same seed gives the same sheet
// and key byte for byte on every build (pinned), the inputs of each problem piped into the
// program give the answer that the key holds, and a list, a seed or a number of versions that
// cannot be read refuses the command line with a message and status 2, writing nothing else.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_runner.h"

namespace exercitii::testing {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A list of every exercise, a school problem and a trap of each.
std::string every_exercise() {
  std::string list;
  for (int choice = 1; choice <= 24; ++choice) {
    if (!list.empty()) list += ',';
    list += std::to_string(choice) + ":1+1";
  }
  return list;
}

// The sheet and key of every exercise for seed 42 in two versions, kept beside the tests. Every
// build writes the same bytes: the generator and the statements use integers alone, and the key
// is the program's own arithmetic. (Written by `exercitii --fisa LIST --samanta 42 --variante 2
// --cheie`, with LIST as every_exercise() gives it, and read through before it was kept.)
TEST(Worksheet, PinnedSheetAndKey) {
  const ProgramRun run = run_program(
      "", {"--fisa", every_exercise(), "--samanta", "42", "--variante", "2", "--cheie"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
  const std::string pinned =
      contents(std::filesystem::path(EXERCITII_SHEET_CASES) / "every-exercise-42.txt");
  ASSERT_FALSE(pinned.empty());
  EXPECT_EQ(run.out, pinned);
}

// The lines typed for each problem, for seeds at both ends of their range.
TEST(Worksheet, PinnedInputs) {
  struct Case {
    std::string seed;
    std::string inputs;
  };
  const Case cases[] = {
      {"0", "18\n48\n4\n\n18\n15\n11\n\n18\n374\n0\n"},
      {"1", "18\n19\n10\n\n18\n208\n9\n\n18\n44081\n7\n"},
      {"4294967295", "18\n153\n15\n\n18\n360\n15\n\n18\n-16\n6\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    const ProgramRun run = run_program("", {"--fisa", "18:2+1", "--samanta", c.seed, "--intrari"});
    EXPECT_EQ(run.out, c.inputs);
    EXPECT_EQ(run.exit_status, 0);
  }
}

std::vector<std::string> paragraphs_of(const std::string& text) {
  std::vector<std::string> paragraphs;
  std::size_t from = 0;
  for (std::size_t blank = text.find("\n\n"); from < text.size(); blank = text.find("\n\n", from)) {
    const std::size_t end = blank == std::string::npos ? text.size() : blank + 1;
    paragraphs.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return paragraphs;
}

// The number of characters of a line of UTF-8.
std::size_t columns_of(const std::string& line) {
  std::size_t n = 0;
  for (const char c : line)
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// A problem as the key gives it: what the program writes, and how its run ends.
struct KeyEntry {
  std::string written;  // between the quotes of "programul scrie: „...”"
  std::string words;    // the rest, its lines joined by blanks
};

// The entries of the key's pages, in order: each starts with its number, "12. ", at the start of
// a line, and what the program wrote stands in quotes, its further lines under its first.
std::vector<KeyEntry> key_entries(const std::string& output) {
  std::vector<KeyEntry> entries;
  const std::size_t key = output.find("\fCheia");
  std::size_t at = key;
  bool in_key = false;
  while (at < output.size()) {
    std::size_t end = output.find('\n', at);
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line[0] == '\f') line.erase(0, 1);
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t dot = line.find(". ");
    if (line.starts_with("Cheia")) {
      in_key = false;
    } else if (first != std::string::npos && dot != std::string::npos && dot > first &&
               line.find_first_not_of("0123456789", first) == dot) {
      in_key = true;
      entries.push_back({"", line.substr(dot + 2)});
    } else if (in_key && first != std::string::npos &&
               (line.substr(first).starts_with("programul scrie: „") ||
                line.substr(first).starts_with("programul scrie întâi: „"))) {
      const std::size_t open = line.find("„") + std::string("„").size();
      const std::size_t indent = columns_of(line.substr(0, open));
      std::string written = line.substr(open);
      // Further lines stand under the first character after the opening quote.
      while (written.find("”") == std::string::npos && at < output.size()) {
        end = output.find('\n', at);
        written += '\n';
        written += output.substr(at + indent, end - at - indent);
        at = end + 1;
      }
      entries.back().written = written.substr(0, written.rfind("”"));
    } else if (in_key && first != std::string::npos) {
      entries.back().words += ' ';
      entries.back().words += line.substr(first);
    }
  }
  return entries;
}

// For ten seeds, every exercise: the lines typed for each problem, piped into the program,
// give what the key says the program writes, right after a prompt, and end as the key says: by
// the report of a real fault with status 3, by the integer divide fault, or normally.
TEST(Worksheet, EveryKeyAnswerIsWhatTheProgramWritesForItsInputs) {
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<std::string> sheet = {"--fisa", every_exercise(), "--samanta",
                                            std::to_string(seed)};
    std::vector<std::string> with_key = sheet;
    with_key.push_back("--cheie");
    std::vector<std::string> with_inputs = sheet;
    with_inputs.push_back("--intrari");
    const std::vector<KeyEntry> key = key_entries(run_program("", with_key).out);
    const std::vector<std::string> inputs = paragraphs_of(run_program("", with_inputs).out);
    ASSERT_EQ(key.size(), 48U);
    ASSERT_EQ(inputs.size(), key.size());
    for (std::size_t k = 0; k < key.size(); ++k) {
      SCOPED_TRACE(inputs[k]);
      const ProgramRun run = run_program(inputs[k]);
      const KeyEntry& entry = key[k];
      ASSERT_GT(run.out.size(), entry.written.size());
      EXPECT_TRUE(run.out.ends_with(entry.written)) << entry.written;
      EXPECT_EQ(run.out[run.out.size() - entry.written.size() - 1], '=');
      const std::size_t report = entry.words.find("programul se oprește cu mesajul „");
      if (report != std::string::npos) {
        const std::size_t from = report + std::string("programul se oprește cu mesajul „").size();
        const std::string fault = entry.words.substr(from, entry.words.find("”", from) - from);
        EXPECT_EQ(run.exit_status, 3);
        EXPECT_TRUE(run.err.ends_with("exercitii: " + fault + "\n")) << run.err;
      } else if (entry.words.find("împărțire întreagă imposibilă") != std::string::npos) {
        EXPECT_EQ(run.signal, SIGFPE);
      } else {
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.err, "");
      }
    }
  }
}

// Each refused command line of a sheet: the reason, the usage and where the help is on standard
// error, in the C locale; nothing on standard output; status 2.
TEST(Worksheet, RefusedCommandLines) {
  struct Refused {
    std::vector<std::string> args;
    std::string reason;
  };
  const std::string not_a_list =
      "din lista exercitiilor nu este de forma exercitiu:probleme sau "
      "exercitiu:probleme+capcane, ca 6:5 sau 6:3+2";
  const Refused cases[] = {
      {{"--fisa", "6:5"}, "optiunea \"--fisa\" cere si --samanta N"},
      {{"--samanta", "42"}, "optiunea \"--samanta\" cere si --fisa LISTA"},
      {{"--cheie"}, "optiunea \"--cheie\" cere si --fisa LISTA"},
      {{"--fisa", "6:5", "--samanta", "1", "--pasi"},
       "optiunile \"--pasi\" si \"--fisa\" nu merg impreuna"},
      {{"--fisa", "6:5", "--samanta", "1", "--cheie", "--intrari"},
       "optiunile \"--cheie\" si \"--intrari\" nu merg impreuna"},
      {{"--fisa", "6", "--samanta", "1"}, "\"6\" " + not_a_list},
      {{"--fisa", "6:5;7:2", "--samanta", "1"}, "\"6:5;7:2\" " + not_a_list},
      {{"--fisa", "", "--samanta", "1"}, "lista exercitiilor este goala: dati-o ca 6:5,18:3+2"},
      {{"--fisa", "25:1", "--samanta", "1"},
       "\"25:1\" din lista exercitiilor: exercitiile sunt de la 1 la 24"},
      {{"--fisa", "6:5", "--samanta", "-1"},
       "samanta \"-1\" nu este un numar intreg de la 0 la 4294967295"},
      {{"--fisa=6:5", "--samanta=4294967296"},
       "samanta \"4294967296\" nu este un numar intreg de la 0 la 4294967295"},
      {{"--fisa", "6:5", "--samanta", "1", "--variante", "27"},
       "numarul de variante \"27\" nu este un numar intreg de la 1 la 26"},
      // The list is read first, and its reason is the one given.
      {{"--fisa", "6:0", "--samanta", "x", "--variante", "0"},
       "\"6:0\" din lista exercitiilor nu cere nicio problema"},
      {{"--fisa", "6:5", "--samanta"}, "optiunea \"--samanta\" cere o valoare: --samanta N"},
      {{"--fisa", "6:5", "--samanta", "1", "x"}, "argument in plus: \"x\""},
  };
  const std::string usage =
      "Utilizare: exercitii [--pasi] [--help | --version]\n"
      "   sau: exercitii --fisa LISTA --samanta N [--variante N] [--cheie | --intrari]\n"
      "Pentru ajutor: exercitii --help\n";
  for (const Refused& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramRun run = run_program("", c.args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "exercitii: " + c.reason + "\n" + usage);
    EXPECT_EQ(run.exit_status, 2);
  }
  // An answer instead of a run asks nothing of the sheet's options.
  const ProgramRun help = run_program("", {"--fisa", "6:0", "--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.out, run_program("", {"--help"}).out);
}

// The reason is in Romanian with diacritics where the locale is UTF-8; the sheet is UTF-8 text in
// every locale, the same bytes.
TEST(Worksheet, LocaleChangesTheMessagesNotTheSheet) {
  const ProgramRun refused =
      run_program("", {"--fisa", "6:5", "--samanta", "ab"}, {{"LC_ALL", "C.UTF-8"}});
  EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
            "exercitii: sămânța „ab” nu este un număr întreg de la 0 la 4294967295");
  const std::vector<std::string> args = {"--fisa", "6:1+1,18:1", "--samanta", "9", "--cheie"};
  const ProgramRun plain = run_program("", args);
  EXPECT_NE(plain.out.find("Fișă de lucru · varianta A\n"), std::string::npos);
  EXPECT_EQ(run_program("", args, {{"LC_ALL", "C.UTF-8"}}).out, plain.out);
}

}  // namespace
}  // namespace exercitii::testing
