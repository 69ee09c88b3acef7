#include "web/screen.h"

#include <algorithm>

#include "console/cp437.h"

namespace exercitii::web {

Screen::Screen() {
  for (Row& r : cells_)
    r.fill(' ');
}

void Screen::write(std::string_view bytes) {
  for (const char c : bytes)
    put(static_cast<unsigned char>(c));
}

void Screen::new_row() {
  column_ = 0;
  if (row_ < kRows - 1) {
    ++row_;
    return;
  }
  if (kept_.size() < static_cast<std::size_t>(kKeptRows)) kept_.push_back(row_at(0));
  // The top row leaves the grid and comes back, blank, as its last row.
  row_at(0).fill(' ');
  top_ = (top_ + 1) % kRows;
  ++scrolled_;
}

void Screen::put(unsigned char byte) {
  switch (byte) {
    case '\n':
      new_row();
      return;
    case 7:
      ++beeps_;
      return;
    case 8:
      // Back over the start of a row does nothing: a console's backspace stays on its row.
      if (column_ > 0) {
        --column_;
        blank(row_, column_);
      }
      return;
    case '\t':
      if (column_ == kColumns) new_row();
      column_ = std::min(kColumns, (column_ / 8 + 1) * 8);
      return;
    default:
      if (column_ == kColumns) new_row();
      row_at(row_)[static_cast<std::size_t>(column_)] = byte;
      ++column_;
      return;
  }
}

void Screen::erase_back_to(Place p) {
  Place at = place();
  // What scrolled off the top cannot be erased; the stretch starts at the top row.
  if (p.row < scrolled_) p = {scrolled_, 0};
  while (at.row > p.row || (at.row == p.row && at.column > p.column)) {
    if (at.column == 0) {
      --at.row;
      // One past the last cell, so the next turn blanks column 79.
      at.column = kColumns;
      continue;
    }
    --at.column;
    blank(static_cast<int>(at.row - scrolled_), at.column);
  }
  row_ = static_cast<int>(p.row - scrolled_);
  column_ = p.column;
}

std::string Screen::text_of(const Row& row) {
  std::string out;
  for (const unsigned char b : row) {
    out += cp437_utf8(b);
  }
  return out;
}

std::string Screen::row_text(int row) const {
  return text_of(row_at(row));
}

std::string Screen::kept_row_text(int row) const {
  return text_of(kept_[static_cast<std::size_t>(row)]);
}

std::string Screen::text() const {
  std::string out;
  for (int r = 0; r < kRows; ++r) {
    out += row_text(r);
    out += '\n';
  }
  return out;
}

}  // namespace exercitii::web
