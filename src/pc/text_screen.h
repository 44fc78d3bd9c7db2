// The text screen: cells of (character, attribute), a cursor with its shape,
// as the video BIOS keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct TextCell {
  std::uint8_t character = ' ';  // a byte of the active code page
  std::uint8_t attribute = 7;    // bits 0-3 foreground, 4-6 background, 7 blink
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

class TextScreen {
 public:
  TextScreen(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }

  // Columns and rows count from 1.
  const TextCell& Cell(int column, int row) const;
  // The characters of a whole row.
  std::string RowText(int row) const;

  int cursor_column() const { return cursor_column_; }
  int cursor_row() const { return cursor_row_; }
  int cursor_start_line() const { return cursor_start_; }
  int cursor_end_line() const { return cursor_end_; }

  void Clear(std::uint8_t attribute);
  void MoveCursor(int column, int row);  // outside the screen: ignored
  void SetCursorShape(int start_line, int end_line);
  // Writes at the cursor and moves it on, wrapping at the right edge and
  // scrolling at the bottom.
  void Write(std::string_view text, std::uint8_t attribute);
  // Carriage return and line feed.
  void LineEnd();

 private:
  void Scroll();

  int columns_;
  int rows_;
  std::vector<TextCell> cells_;
  int cursor_column_ = 1;
  int cursor_row_ = 1;
  int cursor_start_ = 6;
  int cursor_end_ = 7;
};

}  // namespace pc
