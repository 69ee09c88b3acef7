// The text of a console window: a grid of 80 columns and 25 rows of bytes with a cursor, written
// to like a screen. A line break starts a new row, byte 7 is counted as a beep (the screen only
// counts it; the page sounds it), byte 8 moves one column back and blanks it, byte 9 advances to
// the next multiple of eight columns, and every other byte is drawn; a row longer than 80 columns
// continues on the next row, and writing below the last row scrolls the grid up by one row. The
// first rows that scroll off the top are kept, so that the page can show how a long run began.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exercitii::web {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
// The first rows scrolled off the top that the screen keeps: the 24 lines of the menu, the row of
// its prompt and the 25 rows after it.
inline constexpr int kKeptRows = 50;

// A place on the screen counted from the first row ever written, so that it stays meaningful
// when the grid scrolls.
struct Place {
  std::int64_t row = 0;
  int column = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

class Screen {
 public:
  Screen();

  void write(std::string_view bytes);
  void put(unsigned char byte);

  // The cursor on the grid: a row from 0 to 24 and a column from 0 to 80. Column 80 is the place
  // behind a full row; the next byte drawn goes to the start of the next row.
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }
  Place place() const { return {scrolled_ + row_, column_}; }

  // Moves the cursor back to `p`, which lies before it, and blanks every cell from there to the
  // cursor. The part of that stretch that has scrolled off the grid is gone; the cursor then
  // stops at the start of the top row.
  void erase_back_to(Place p);

  unsigned char cell(int row, int column) const {
    return row_at(row)[static_cast<std::size_t>(column)];
  }
  // One row as UTF-8, each byte drawn as its glyph of the IBM PC character set.
  std::string row_text(int row) const;
  // The whole grid as UTF-8: the 25 rows, each followed by a line break.
  std::string text() const;

  // How many times byte 7 has been written so far, each a beep that the page sounds, and how many
  // rows have scrolled off the top.
  std::uint64_t beeps() const { return beeps_; }
  std::int64_t scrolled() const { return scrolled_; }

  // The first rows that scrolled off the top, at most kKeptRows of them, in order, as UTF-8 as
  // row_text gives them: the first `rows_kept()` rows ever written.
  int rows_kept() const { return static_cast<int>(kept_.size()); }
  std::string kept_row_text(int row) const;

 private:
  void new_row();
  void blank(int row, int column) { row_at(row)[static_cast<std::size_t>(column)] = ' '; }

  using Row = std::array<unsigned char, kColumns>;
  static std::string text_of(const Row& row);
  // The rows of the grid in a ring: row 0 is `cells_[top_]`, so that scrolling by a row moves no
  // text, which a long paste does for each line.
  Row& row_at(int row) { return cells_[(top_ + static_cast<std::size_t>(row)) % kRows]; }
  const Row& row_at(int row) const {
    return cells_[(top_ + static_cast<std::size_t>(row)) % kRows];
  }
  std::array<Row, kRows> cells_;
  std::size_t top_ = 0;
  std::vector<Row> kept_;
  int row_ = 0;
  int column_ = 0;
  std::int64_t scrolled_ = 0;
  std::uint64_t beeps_ = 0;
};

}  // namespace exercitii::web
