/*
 * Cells lie row after row in one vector, while callers count columns and rows from 1. Write,
 * LineEnd and Clear share the cursor, and Scroll moves the cells but leaves the cursor where it
 * is. Cell checks no bounds.
 */
#include "pc/text_screen.h"

#include <algorithm>

namespace pc {

TextScreen::TextScreen(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

const TextCell& TextScreen::Cell(int column, int row) const {
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
}

std::string TextScreen::RowText(int row) const {
  std::string text;
  text.reserve(static_cast<std::size_t>(columns_));
  for (int column = 1; column <= columns_; ++column) {
    text.push_back(static_cast<char>(Cell(column, row).character));
  }
  return text;
}

void TextScreen::Clear(std::uint8_t attribute) {
  std::fill(cells_.begin(), cells_.end(), TextCell{' ', attribute});
  cursor_column_ = 1;
  cursor_row_ = 1;
}

void TextScreen::MoveCursor(int column, int row) {
  if (column < 1 || column > columns_ || row < 1 || row > rows_) return;
  cursor_column_ = column;
  cursor_row_ = row;
}

void TextScreen::SetCursorShape(int start_line, int end_line) {
  cursor_start_ = start_line;
  cursor_end_ = end_line;
}

void TextScreen::Write(std::string_view text, std::uint8_t attribute) {
  for (char c : text) {
    // The wrap waits for the next character: after 80 characters on an 80-column screen the cursor
    // rests at column 81, so filling the bottom row does not scroll by itself.
    if (cursor_column_ > columns_) {
      cursor_column_ = 1;
      if (cursor_row_ == rows_) {
        Scroll();
      } else {
        ++cursor_row_;
      }
    }
    TextCell& cell =
        cells_[static_cast<std::size_t>((cursor_row_ - 1) * columns_ + (cursor_column_ - 1))];
    cell.character = static_cast<std::uint8_t>(c);
    cell.attribute = attribute;
    ++cursor_column_;
  }
}

void TextScreen::LineEnd() {
  cursor_column_ = 1;
  if (cursor_row_ == rows_) {
    Scroll();
  } else {
    ++cursor_row_;
  }
}

void TextScreen::Scroll() {
  const auto width = static_cast<std::ptrdiff_t>(columns_);
  std::move(cells_.begin() + width, cells_.end(), cells_.begin());
  // Read after the move, when the last cell still holds its old attribute, so the new blank row
  // takes the colours of the old bottom right corner.
  const std::uint8_t attribute = cells_.back().attribute;
  std::fill(cells_.end() - width, cells_.end(), TextCell{' ', attribute});
}

}  // namespace pc
