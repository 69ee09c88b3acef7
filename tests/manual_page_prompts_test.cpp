// The manual pages name, for every choice of the menu, the prompts that the choice writes before
// its reads, in their order. A prompt changed in an exercise must change both pages: each page's
// list is read out of its troff source and compared with the prompts the program itself writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/events.h"
#include "menu/choices.h"
#include "session.h"

namespace exercitii::testing {
namespace {

using Prompts = std::vector<std::string>;

// A piece of an entry's text: bold (the program's own words), or anything else.
struct Piece {
  bool bold;
  std::string text;
};

// The few escapes the entries use: \- is a minus, \& a zero-width mark, \fX a font change.
std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
    } else if (s[i + 1] == '-') {
      out += '-';
      ++i;
    } else if (s[i + 1] == '&') {
      ++i;
    } else if (s[i + 1] == 'f' && i + 2 < s.size()) {
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The arguments of a macro line, a quoted argument kept whole.
std::vector<std::string> arguments(const std::string& rest) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < rest.size()) {
    if (rest[i] == ' ') {
      ++i;
    } else if (rest[i] == '"') {
      const std::size_t end = rest.find('"', i + 1);
      args.push_back(rest.substr(i + 1, end - i - 1));
      i = end == std::string::npos ? rest.size() : end + 1;
    } else {
      const std::size_t end = std::min(rest.find(' ', i), rest.size());
      args.push_back(rest.substr(i, end - i));
      i = end;
    }
  }
  return args;
}

// One line of troff as pieces: `.B` sets its words in bold, `.BR` and `.IR` alternate their
// arguments between bold (or italic) and roman, `.I` is italic; a text line is roman.
std::vector<Piece> pieces_of_line(const std::string& line) {
  if (line.empty() || line[0] != '.') return {{false, unescape(line)}};
  const std::size_t space = line.find(' ');
  const std::string macro = line.substr(1, space == std::string::npos ? space : space - 1);
  const std::vector<std::string> args =
      arguments(space == std::string::npos ? "" : line.substr(space + 1));
  std::vector<Piece> pieces;
  if (macro == "B" || macro == "I") {
    std::string words;
    for (const std::string& a : args)
      words += (words.empty() ? "" : " ") + a;
    // Italic names a variable of the exercise, never the program's text: it counts as roman.
    pieces.push_back({macro == "B", unescape(words)});
  } else if (macro == "BR" || macro == "IR") {
    for (std::size_t i = 0; i < args.size(); ++i) {
      pieces.push_back({macro == "BR" && i % 2 == 0, unescape(args[i])});
    }
  }
  return pieces;
}

// The words that end a run of text before the prompts ("after a=, b= and c="), and those that
// may stand between two prompts of one run.
struct Language {
  std::string section;   // the heading of the section of the exercises
  std::string after;     // the last word before the prompts
  std::string and_word;  // the word between the last two prompts
  std::string same_as;   // the words before the number of another exercise an entry reads as
};

const Language kEnglish{"EXERCISES", "after", "and", "as exercise "};
const Language kRomanian{"EXERCIȚII", "după", "și", "ca exercițiul "};

// The number that follows `words` in `text`, or 0 where none does.
int number_after(const std::string& text, const std::string& words) {
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
    std::size_t digits = at + words.size();
    std::size_t end = digits;
    while (end < text.size() && end - digits < 3 && text[end] >= '0' && text[end] <= '9')
      ++end;
    if (end > digits) return std::stoi(text.substr(digits, end - digits));
  }
  return 0;
}

bool ends_with_word(const std::string& text, const std::string& word) {
  std::istringstream words(text);
  std::string last;
  for (std::string w; words >> w;)
    last = w;
  return last == word;
}

bool only_joins(const std::string& text, const std::string& and_word) {
  std::istringstream words(text);
  for (std::string w; words >> w;) {
    if (w != "," && w != and_word) return false;
  }
  return true;
}

// The prompts each entry of the section of the exercises names: the bold words that follow
// `after`, joined by commas and `and`. An entry that names none and reads as another exercise
// does gets that one's prompts.
std::map<int, Prompts> prompts_named_in(const std::filesystem::path& page, const Language& lang) {
  std::ifstream file(page);
  std::map<int, std::vector<Piece>> entries;
  bool in_section = false;
  bool after_tp = false;
  int entry = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind(".SH", 0) == 0) {
      in_section = line == ".SH " + lang.section;
      entry = 0;
      continue;
    }
    if (!in_section) continue;
    if (line == ".TP") {
      after_tp = true;
      continue;
    }
    if (line == ".PP") entry = 0;
    if (after_tp && line.rfind(".B ", 0) == 0) {
      entry = std::stoi(line.substr(3));
      entries[entry];
    } else if (entry != 0) {
      for (Piece& p : pieces_of_line(line))
        entries[entry].push_back(std::move(p));
    }
    after_tp = false;
  }

  std::map<int, Prompts> named;
  std::map<int, int> same_as;
  for (const auto& [number, pieces] : entries) {
    Prompts prompts;
    std::string text;
    bool listing = false;
    for (const Piece& p : pieces) {
      if (p.bold) {
        if (listing) prompts.push_back(p.text);
      } else {
        listing =
            (listing && only_joins(p.text, lang.and_word)) || ends_with_word(p.text, lang.after);
      }
      text += p.text + " ";
    }
    if (int other = number_after(text, lang.same_as); prompts.empty() && other != 0) {
      same_as[number] = other;
    }
    named[number] = prompts;
  }
  for (const auto& [number, other] : same_as)
    named[number] = named[other];
  return named;
}

class PromptRecorder : public ConsoleObserver {
 public:
  void on_event(const ConsoleEvent& e) override {
    if (e.kind == EventKind::prompt && (prompts.empty() || prompts.back() != e.text)) {
      prompts.push_back(e.text);
    }
  }
  Prompts prompts;
};

// The prompts a choice writes, each run of the same prompt once: the choice is answered, then
// every read gets 2, so that a count asks for two numbers and no division is by zero.
Prompts prompts_written_by(int choice) {
  std::string input = std::to_string(choice) + "\n";
  for (int i = 0; i < 10; ++i)
    input += "2\n";
  StringInput in(input);
  StringOutput out;
  RecordingBox box;
  Console con(in, out, box);
  PromptRecorder recorder;
  con.set_observer(&recorder);
  const Outcome outcome = run_session(con);
  EXPECT_EQ(outcome.ending, Ending::normal) << "choice " << choice;
  // The first prompt is the menu's own, which the pages name once for all choices.
  EXPECT_EQ(recorder.prompts.at(0), "Ce doriti?=");
  return Prompts(recorder.prompts.begin() + 1, recorder.prompts.end());
}

struct Page {
  const char* file;
  const Language* language;
};

void PrintTo(const Page& p, std::ostream* os) {
  *os << p.file;
}

class ManualPage : public ::testing::TestWithParam<Page> {};

TEST_P(ManualPage, NamesThePromptsOfEveryChoice) {
  const std::filesystem::path page = std::filesystem::path(EXERCITII_SOURCE_DIR) / GetParam().file;
  ASSERT_TRUE(std::filesystem::exists(page)) << page;
  const std::map<int, Prompts> named = prompts_named_in(page, *GetParam().language);
  std::vector<int> listed;
  for (const Choice& c : kChoices) {
    if (c.line.empty()) continue;
    listed.push_back(c.number);
    SCOPED_TRACE("choice " + std::to_string(c.number));
    const auto entry = named.find(c.number);
    ASSERT_NE(entry, named.end());
    EXPECT_EQ(entry->second, prompts_written_by(c.number));
  }
  // No entry for a choice that the menu does not list.
  std::vector<int> entries;
  for (const auto& [number, prompts] : named)
    entries.push_back(number);
  EXPECT_EQ(entries, listed);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ManualPage,
                         ::testing::Values(Page{"exercitii.1", &kEnglish},
                                           Page{"exercitii.ro.1", &kRomanian}));

}  // namespace
}  // namespace exercitii::testing
