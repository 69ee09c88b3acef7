#include "web/screen.h"

#include <algorithm>

#include "web/cp437.h"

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
  std::rotate(cells_.begin(), cells_.begin() + 1, cells_.end());
  cells_.back().fill(' ');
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
      cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)] = byte;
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
      at.column = kColumns;
      continue;
    }
    --at.column;
    blank(static_cast<int>(at.row - scrolled_), at.column);
  }
  row_ = static_cast<int>(p.row - scrolled_);
  column_ = p.column;
}

void append_utf8(std::string& out, char32_t c) {
  const auto unit = [&](std::uint32_t v) { out.push_back(static_cast<char>(v)); };
  const auto v = static_cast<std::uint32_t>(c);
  if (v < 0x80) {
    unit(v);
  } else if (v < 0x800) {
    unit(0xC0 | (v >> 6));
    unit(0x80 | (v & 0x3F));
  } else if (v < 0x10000) {
    unit(0xE0 | (v >> 12));
    unit(0x80 | ((v >> 6) & 0x3F));
    unit(0x80 | (v & 0x3F));
  } else {
    unit(0xF0 | (v >> 18));
    unit(0x80 | ((v >> 12) & 0x3F));
    unit(0x80 | ((v >> 6) & 0x3F));
    unit(0x80 | (v & 0x3F));
  }
}

std::string Screen::row_text(int row) const {
  std::string out;
  for (const unsigned char b : cells_[static_cast<std::size_t>(row)]) {
    append_utf8(out, cp437_glyph(b));
  }
  return out;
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
