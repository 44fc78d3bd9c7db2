/*
 * Checks how writing, line ends, clearing and cursor moves change a text screen's cells and
 * cursor. Columns and rows count from 1, and each test builds its own screen, so no state passes
 * between them.
 */
#include "pc/text_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(TextScreenTest, WriteGoesToTheCursorAndMovesIt) {
  pc::TextScreen screen(80, 25);
  screen.MoveCursor(13, 25);
  screen.Write("Pastorion", 0x87);
  EXPECT_EQ(screen.Cell(13, 25).character, 'P');
  EXPECT_EQ(screen.Cell(13, 25).attribute, 0x87);
  // Nine characters written from column 13 leave the cursor at 13 + 9 = 22.
  EXPECT_EQ(screen.cursor_column(), 22);
  EXPECT_EQ(screen.cursor_row(), 25);
}

TEST(TextScreenTest, LineEndOnTheLastRowScrolls) {
  pc::TextScreen screen(80, 25);
  screen.MoveCursor(1, 25);
  screen.Write("bottom", 7);
  screen.LineEnd();
  EXPECT_EQ(screen.RowText(24).substr(0, 6), "bottom");
  EXPECT_EQ(screen.RowText(25), std::string(80, ' '));
  EXPECT_EQ(screen.cursor_row(), 25);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(TextScreenTest, ClearFillsWithTheAttributeAndHomesTheCursor) {
  pc::TextScreen screen(80, 25);
  screen.MoveCursor(40, 10);
  screen.Write("x", 7);
  screen.Clear(0x1E);
  EXPECT_EQ(screen.Cell(40, 10), (pc::TextCell{' ', 0x1E}));
  EXPECT_EQ(screen.cursor_column(), 1);
  EXPECT_EQ(screen.cursor_row(), 1);
}

TEST(TextScreenTest, CursorOutsideTheScreenIsIgnored) {
  pc::TextScreen screen(80, 25);
  screen.MoveCursor(5, 5);
  // The whole move is dropped, not clamped: the valid row 1 is not taken either.
  screen.MoveCursor(81, 1);
  screen.MoveCursor(1, 26);
  EXPECT_EQ(screen.cursor_column(), 5);
  EXPECT_EQ(screen.cursor_row(), 5);
}

}  // namespace
