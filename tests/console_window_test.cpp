// The console window of the web page, natively: the grid and its control bytes, wrapping and
// scrolling, the IBM PC glyphs, and the line editing of what the user types.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "menu/menu.h"
#include "session.h"
#include "web/screen.h"
#include "web/window.h"

namespace exercitii::web {
namespace {

// A row of the grid without its trailing blanks.
std::string row(const Screen& s, int r) {
  std::string text = s.row_text(r);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The rows from the top down to the last one that is not blank.
std::vector<std::string> rows(const Screen& s) {
  std::vector<std::string> out;
  for (int r = 0; r < kRows; ++r)
    out.push_back(row(s, r));
  while (!out.empty() && out.back().empty())
    out.pop_back();
  return out;
}

struct OutputCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> rows;
  int cursor_row;
  int cursor_column;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
  *os << c.name;
}

class ScreenOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ScreenOutput, DrawsTheBytes) {
  Screen s;
  s.write(GetParam().bytes);
  EXPECT_EQ(rows(s), GetParam().rows);
  EXPECT_EQ(s.cursor_row(), GetParam().cursor_row);
  EXPECT_EQ(s.cursor_column(), GetParam().cursor_column);
}

const std::string k80(80, 'x');

INSTANTIATE_TEST_SUITE_P(
    ControlBytes, ScreenOutput,
    ::testing::Values(OutputCase{"LineBreakStartsARow", "ab\ncd", {"ab", "cd"}, 1, 2},
                      OutputCase{"EmptyLines", "a\n\n\nb", {"a", "", "", "b"}, 3, 1},
                      OutputCase{"BackspaceBlanksTheColumnBefore", "abc\b", {"ab"}, 0, 2},
                      OutputCase{"BackspaceThenOverwrite", "abc\b\bX", {"aX"}, 0, 2},
                      OutputCase{"BackspaceStopsAtTheRowStart", "a\n\b\bb", {"a", "b"}, 1, 1},
                      OutputCase{"TabToTheNextMultipleOfEight", "a\tb", {"a       b"}, 0, 9},
                      OutputCase{
                          "TabFromAMultipleOfEight", "12345678\tx", {"12345678        x"}, 0, 17},
                      OutputCase{"CarriageReturnIsDrawn", "a\rb", {"a\u266Ab"}, 0, 3},
                      OutputCase{"NulIsBlank", std::string("a\0b", 3), {"a b"}, 0, 3}));

INSTANTIATE_TEST_SUITE_P(
    Wrap, ScreenOutput,
    ::testing::Values(
        // A full row keeps the cursor behind it; only a further byte goes to the next row.
        OutputCase{"FullRowWaitsBehindItsEnd", k80, {k80}, 0, 80},
        OutputCase{"EightyFirstByteStartsTheNextRow", k80 + "y", {k80, "y"}, 1, 1},
        OutputCase{"LineBreakAfterAFullRowLeavesNoBlankRow", k80 + "\ny", {k80, "y"}, 1, 1},
        OutputCase{
            "TabAtTheEndOfARow", std::string(76, 'x') + "\ty", {std::string(76, 'x'), "y"}, 1, 1},
        OutputCase{"TabBehindAFullRow", k80 + "\ty", {k80, "        y"}, 1, 9},
        OutputCase{"BackspaceBehindAFullRow", k80 + "\b", {std::string(79, 'x')}, 0, 79},
        OutputCase{"LongRowOverThreeRows",
                   std::string(170, 'z'),
                   {std::string(80, 'z'), std::string(80, 'z'), std::string(10, 'z')},
                   2,
                   10}));

std::string numbered_lines(int first, int last) {
  std::string out;
  for (int i = first; i <= last; ++i) {
    out += 'L';
    out += std::to_string(i);
    out += '\n';
  }
  return out;
}

TEST(ScreenScroll, WritingBelowTheLastRowScrollsUp) {
  Screen s;
  s.write(numbered_lines(0, 24));  // the 25th line break scrolls once
  s.write("end");
  EXPECT_EQ(s.scrolled(), 1);
  EXPECT_EQ(row(s, 0), "L1");
  EXPECT_EQ(row(s, 23), "L24");
  EXPECT_EQ(row(s, 24), "end");
  EXPECT_EQ(s.cursor_row(), 24);
}

TEST(ScreenScroll, WrapOnTheLastRowScrolls) {
  Screen s;
  s.write(numbered_lines(0, 23));
  s.write(std::string(80, 'a') + "b");
  EXPECT_EQ(s.scrolled(), 1);
  EXPECT_EQ(row(s, 22), "L23");
  EXPECT_EQ(row(s, 23), std::string(80, 'a'));
  EXPECT_EQ(row(s, 24), "b");
}

TEST(ScreenScroll, ManyRowsKeepOnlyTheLastTwentyFive) {
  Screen s;
  s.write(numbered_lines(0, 999));
  EXPECT_EQ(s.scrolled(), 976);
  EXPECT_EQ(row(s, 0), "L976");
  EXPECT_EQ(row(s, 23), "L999");
  EXPECT_EQ(row(s, 24), "");
}

// The rows kept as they scrolled off: the first kKeptRows, the later ones gone.
std::vector<std::string> kept(const Screen& s) {
  std::vector<std::string> out;
  for (int r = 0; r < s.rows_kept(); ++r) {
    std::string text = s.kept_row_text(r);
    text.erase(text.find_last_not_of(' ') + 1);
    out.push_back(text);
  }
  return out;
}

TEST(ScreenScroll, TheFirstRowsScrolledOffAreKept) {
  Screen s;
  s.write(numbered_lines(0, 23));
  EXPECT_EQ(kept(s), std::vector<std::string>{});
  s.write(std::string(80, 'a') + "b");
  EXPECT_EQ(kept(s), (std::vector<std::string>{"L0"}));
  s.write("\n" + numbered_lines(1000, 1999));
  const std::vector<std::string> first = kept(s);
  ASSERT_EQ(first.size(), static_cast<std::size_t>(exercitii::web::kKeptRows));
  EXPECT_EQ(first[23], "L23");
  EXPECT_EQ(first[24], std::string(80, 'a'));
  EXPECT_EQ(first[25], "b");
  EXPECT_EQ(first[26], "L1000");
  EXPECT_EQ(first.back(), "L1023");
  EXPECT_EQ(row(s, 23), "L1999");
}

TEST(ScreenBeep, EachBellByteCounts) {
  Screen s;
  s.write("\a\a");
  s.write("x\a");
  EXPECT_EQ(s.beeps(), 3U);
  EXPECT_EQ(rows(s), std::vector<std::string>{"x"});
}

TEST(Glyphs, ControlAndHighBytesHaveTheirPictures) {
  Screen s;
  s.write("\x01\x02\x03\x0e\x1b\x7f\x80\xb0\xdb\xe1\xfe");
  EXPECT_EQ(row(s, 0), "\u263A\u263B\u2665\u266B\u2190\u2302\u00C7\u2591\u2588\u00DF\u25A0");
}

TEST(Glyphs, EveryByteButNulComesBackFromItsGlyph) {
  for (unsigned b = 1; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    EXPECT_EQ(cp437_byte(cp437_glyph(c)), c) << b;
  }
  EXPECT_EQ(cp437_glyph(0), U' ');
  EXPECT_EQ(cp437_byte(U' '), 32);
  EXPECT_FALSE(cp437_byte(U'\u0103').has_value());  // a-breve is not in the set
}

// Keys handed in one after the other; when they run out, no key will ever come.
class ScriptedKeys : public KeySource {
 public:
  explicit ScriptedKeys(std::vector<Key> keys) : keys_(keys.begin(), keys.end()) {}
  bool next(Key& key) override {
    if (keys_.empty()) return false;
    key = keys_.front();
    keys_.pop_front();
    return true;
  }
  std::size_t left() const { return keys_.size(); }

 private:
  std::deque<Key> keys_;
};

// The keys of a text; '\n' is Enter, '\b' Backspace and '\x1a' Ctrl+Z.
std::vector<Key> keys(std::u32string_view text) {
  std::vector<Key> out;
  for (const char32_t c : text) {
    switch (c) {
      case U'\n':
        out.push_back(Key::from_code(Key::code(Key::Kind::enter)));
        break;
      case U'\b':
        out.push_back(Key::from_code(Key::code(Key::Kind::backspace)));
        break;
      case U'\x1a':
        out.push_back(Key::from_code(Key::code(Key::Kind::end_of_input)));
        break;
      default:
        out.push_back(Key::from_code(static_cast<std::int32_t>(c)));
    }
  }
  return out;
}

struct TypedCase {
  const char* name;
  std::string prompt;
  std::u32string typed;
  std::vector<std::string> lines;  // what successive fills give, until the first that fails
  std::vector<std::string> rows;
  int cursor_row;
  int cursor_column;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.name;
}

class LineEditing : public ::testing::TestWithParam<TypedCase> {};

TEST_P(LineEditing, EchoesAndDeliversLines) {
  const TypedCase& c = GetParam();
  Window w("T");
  w.output(c.prompt);
  ScriptedKeys source(keys(c.typed));
  WindowInput in(w, source);
  std::vector<std::string> lines;
  std::string buffer;
  while (in.fill(buffer))
    lines.push_back(buffer);
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(rows(w.screen()), c.rows);
  EXPECT_EQ(w.screen().cursor_row(), c.cursor_row);
  EXPECT_EQ(w.screen().cursor_column(), c.cursor_column);
}

const std::string k79(79, 'p');

INSTANTIATE_TEST_SUITE_P(
    Typing, LineEditing,
    ::testing::Values(
        TypedCase{"EnterEndsEachLine", "a=", U"12\n-3\n", {"12\n", "-3\n"}, {"a=12", "-3"}, 2, 0},
        TypedCase{"EmptyLine", "a=", U"\n5\n", {"\n", "5\n"}, {"a=", "5"}, 2, 0},
        TypedCase{"BlanksAndTabsAreTyped", "a=", U" 1\t2\n", {" 1\t2\n"}, {"a= 1    2"}, 1, 0},
        TypedCase{"LettersOfThePcSetAreTyped",
                  "a=",
                  U"\u00e9\u00df\n",
                  {"\x82\xe1\n"},
                  {"a=\u00e9\u00df"},
                  1,
                  0},
        // Characters outside the set, and those of control bytes, are not typed at all.
        TypedCase{"OtherCharactersAreNotTyped",
                  "a=",
                  U"\u0103\u263A\x01\u2022\x7\n",
                  {"\n"},
                  {"a="},
                  1,
                  0},
        TypedCase{"NoKeysEndTheInput", "a=", U"", {}, {"a="}, 0, 2}));

INSTANTIATE_TEST_SUITE_P(
    Backspace, LineEditing,
    ::testing::Values(
        TypedCase{"DeletesTheLastCharacterTyped", "a=", U"123\b4\n", {"124\n"}, {"a=124"}, 1, 0},
        TypedCase{"DeletesAllThatWasTyped", "a=", U"12\b\b\b\b7\n", {"7\n"}, {"a=7"}, 1, 0},
        // On an empty line there is nothing to delete: the prompt stays whole.
        TypedCase{"OnAnEmptyLineDoesNothing", "a=", U"\b\b5\n", {"5\n"}, {"a=5"}, 1, 0},
        TypedCase{
            "CannotReachALineAlreadyEnded", "a=", U"1\n\b2\n", {"1\n", "2\n"}, {"a=1", "2"}, 2, 0},
        TypedCase{"DeletesATabAsAWhole", "a=", U"1\t\b5\n", {"15\n"}, {"a=15"}, 1, 0},
        TypedCase{"GoesBackOverTheWrap", k79, U"xy\b\b", {}, {k79}, 0, 79},
        TypedCase{"GoesBackOverTheWrapAndTypesAgain",
                  k79,
                  U"xyz\b\bq\n",
                  {"xq\n"},
                  {k79 + "x", "q"},
                  2,
                  0}));

INSTANTIATE_TEST_SUITE_P(
    CtrlZ, LineEditing,
    ::testing::Values(
        TypedCase{"OnAnEmptyLineEndsTheInput", "a=", U"\x1a", {}, {"a="}, 0, 2},
        // What was typed before it is still read, like the last bytes of piped input.
        TypedCase{"AfterTextDeliversItWithoutALineBreak", "a=", U"5\x1a", {"5"}, {"a=5"}, 0, 3},
        // Nothing is typed after it; the keys are not echoed.
        TypedCase{"LaterKeysAreNotTyped",
                  "a=",
                  U"1\n\x1a"
                  U"2\n",
                  {"1\n"},
                  {"a=1"},
                  1,
                  0}));

TEST(LineEditing, EveryFillAfterCtrlZFails) {
  Window w("T");
  ScriptedKeys source(
      keys(U"\x1a"
           U"7\n8\n"));
  WindowInput in(w, source);
  std::string buffer = "old";
  EXPECT_FALSE(in.fill(buffer));
  EXPECT_EQ(buffer, "");
  EXPECT_FALSE(in.fill(buffer));
  EXPECT_TRUE(w.input_ended());
}

// The page's codes of the keys: a character from 0 up, each other kind by its negative code, and
// a negative code that no kind has refused loudly rather than typed as some character.
TEST(KeyCodes, EachKindComesBackFromItsCodeAndAnUnknownCodeThrows) {
  for (const Key::Row& row : Key::kKinds) {
    if (row.kind == Key::Kind::character) continue;
    EXPECT_LT(row.code, 0) << row.name;
    EXPECT_EQ(Key::from_code(row.code).kind, row.kind) << row.name;
  }
  EXPECT_EQ(Key::from_code(0).kind, Key::Kind::character);
  EXPECT_EQ(Key::from_code(0x263A).character, U'\u263A');
  for (const std::int32_t unknown : {-4, -5, -1000, INT32_MIN})
    EXPECT_THROW(Key::from_code(unknown), std::out_of_range) << unknown;
}

TEST(ConsoleWindow, CreatedAtTheFirstOutput) {
  Window w("/x/exercitii.html");
  EXPECT_FALSE(w.created());
  w.output("");
  EXPECT_FALSE(w.created());
  w.output("a");
  EXPECT_TRUE(w.created());
  EXPECT_EQ(w.title(), "/x/exercitii.html");
}

TEST(ConsoleWindow, NormalEndKeepsTheTextAndMarksTheTitleInactive) {
  Window w("/x/exercitii.html");
  w.output("x1=1x2=2");
  w.end_run();
  w.end_run();
  EXPECT_EQ(w.title(), "(Inactive /x/exercitii.html)");
  EXPECT_EQ(row(w.screen(), 0), "x1=1x2=2");
  w.press(Key::from_code('5'));
  EXPECT_EQ(row(w.screen(), 0), "x1=1x2=2");
}

// A whole run in the window: the menu and its prompt fill the 25 rows exactly, and each typed
// line scrolls the grid by one row.
TEST(ConsoleWindow, WholeRunOfChoiceSix) {
  Window w("T");
  ScriptedKeys source(keys(U"6\n1\n-3\n2\n"));
  WindowInput in(w, source);
  WindowOutput out(w);
  testing::RecordingBox box;
  Console con(in, out, box);
  const Outcome outcome = run_session(con);
  EXPECT_EQ(outcome.ending, Ending::normal);
  const Screen& s = w.screen();
  EXPECT_EQ(s.scrolled(), 4);
  EXPECT_EQ(row(s, 19), "Pt a afla cel mai mare raport dintre 2numere al unui raport(24)");
  EXPECT_EQ(row(s, 20), "Ce doriti?=6");
  EXPECT_EQ(row(s, 21), "a=1");
  EXPECT_EQ(row(s, 22), "b=-3");
  EXPECT_EQ(row(s, 23), "c=2");
  EXPECT_EQ(row(s, 24), "x1=1x2=2");
  EXPECT_EQ(s.cursor_column(), 8);
}

TEST(ConsoleWindow, MenuAndPromptFillTheRows) {
  Window w("T");
  ScriptedKeys source({});
  WindowInput in(w, source);
  WindowOutput out(w);
  testing::RecordingBox box;
  Console con(in, out, box);
  run_session(con);
  const Screen& s = w.screen();
  EXPECT_EQ(s.scrolled(), 0);
  EXPECT_EQ(row(s, 0), "Pt aflarea daca trei nr date pot fi laturi ale triungiului(1)");
  EXPECT_EQ(row(s, 24), "Ce doriti?=");
  EXPECT_EQ(s.cursor_row(), 24);
  EXPECT_EQ(s.cursor_column(), 11);
}

}  // namespace
}  // namespace exercitii::web
