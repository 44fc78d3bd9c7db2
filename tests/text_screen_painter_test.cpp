#include "host/common/text_screen_painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc/bitmap_font.h"

namespace pastorion::host {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kBlue = 0xFF0000AA;
constexpr std::uint32_t kBrown = 0xFFAA5500;
constexpr std::uint32_t kLightGrey = 0xFFAAAAAA;
constexpr std::uint32_t kYellow = 0xFFFFFF55;

// A screen painted with a margin of a sentinel colour around it, so that a
// stray write beside the picture shows.
class Painted {
 public:
  static constexpr int kPitch = kTextScreenWidth + 3;
  static constexpr std::uint32_t kSentinel = 0x12345678;

  explicit Painted(const pc::TextScreen& screen, int frame = 0)
      : argb_(static_cast<std::size_t>(kPitch * kTextScreenHeight), kSentinel) {
    PaintTextScreen(screen, argb_.data(), kPitch, frame);
  }
  std::uint32_t At(int x, int y) const { return argb_[static_cast<std::size_t>(y * kPitch + x)]; }

 private:
  std::vector<std::uint32_t> argb_;
};

pc::TextScreen ScreenWith(int column, int row, std::string_view text, std::uint8_t attribute) {
  pc::TextScreen screen(80, 25);
  screen.Clear(7);
  screen.MoveCursor(column, row);
  screen.Write(text, attribute);
  screen.SetCursorShape(6, 7);
  screen.MoveCursor(1, 1);
  return screen;
}

// True when the cell at (column, row) shows `character`'s glyph, each line
// twice, in `foreground` on `background`.
bool CellShows(const Painted& painted, int column, int row, std::uint8_t character,
               std::uint32_t foreground, std::uint32_t background) {
  const auto& glyph = pc::BitmapGlyph(character);
  for (int y = 0; y < kTextCellHeight; ++y) {
    for (int x = 0; x < kTextCellWidth; ++x) {
      const bool set = ((glyph[static_cast<std::size_t>(y / 2)] >> (7 - x)) & 1) != 0;
      const std::uint32_t shown =
          painted.At((column - 1) * kTextCellWidth + x, (row - 1) * kTextCellHeight + y);
      if (shown != (set ? foreground : background)) return false;
    }
  }
  return true;
}

TEST(TextScreenPainter, DrawsEachCellsGlyphWithLinesDoubledInItsColours) {
  const Painted painted(ScreenWith(80, 25, "A", 0x1E));
  EXPECT_TRUE(CellShows(painted, 80, 25, 'A', kYellow, kBlue));
  EXPECT_TRUE(CellShows(painted, 79, 25, ' ', kLightGrey, kBlack));
  EXPECT_EQ(painted.At(kTextScreenWidth, kTextScreenHeight - 1), Painted::kSentinel);
}

TEST(TextScreenPainter, DrawsTheWholeCodePage) {
  pc::TextScreen screen(80, 25);
  screen.Clear(0x06);
  std::string all(256, ' ');
  for (int c = 0; c < 256; ++c) all[static_cast<std::size_t>(c)] = static_cast<char>(c);
  screen.Write(all, 0x06);
  const Painted painted(screen);
  for (int c = 0; c < 256; ++c) {
    EXPECT_TRUE(
        CellShows(painted, c % 80 + 1, c / 80 + 1, static_cast<std::uint8_t>(c), kBrown, kBlack))
        << "character " << c;
  }
}

struct BlinkCase {
  int frame;
  bool character_shown;
  bool cursor_shown;
};

TEST(TextScreenPainter, BlinksTheCursorEvery8FramesAndBlinkingTextEvery16) {
  // Bit 7 blinks: the background stays black, never dark grey.
  pc::TextScreen screen = ScreenWith(2, 1, "X", 0x87);
  screen.MoveCursor(5, 3);
  const BlinkCase cases[] = {
      {0, true, true},   {7, true, true},    {8, true, false}, {15, true, false},
      {16, false, true}, {24, false, false}, {32, true, true},
  };
  for (const BlinkCase& c : cases) {
    const Painted painted(screen, c.frame);
    EXPECT_EQ(CellShows(painted, 2, 1, 'X', kLightGrey, kBlack), c.character_shown)
        << "frame " << c.frame;
    EXPECT_TRUE(c.character_shown || CellShows(painted, 2, 1, ' ', kLightGrey, kBlack));
    // Cursor lines 6 and 7 of the BIOS's 8 are pixel rows 12 to 15 of the cell.
    const int left = 4 * kTextCellWidth;
    const int top = 2 * kTextCellHeight;
    EXPECT_EQ(painted.At(left, top + 11), kBlack);
    EXPECT_EQ(painted.At(left, top + 12), c.cursor_shown ? kLightGrey : kBlack)
        << "frame " << c.frame;
    EXPECT_EQ(painted.At(left + 7, top + 15), c.cursor_shown ? kLightGrey : kBlack);
  }
}

TEST(TextScreenPainter, HidesTheCursorWhoseStartLineIsAfterItsEnd) {
  pc::TextScreen screen = ScreenWith(1, 1, "", 7);
  screen.SetCursorShape(0, 0);
  EXPECT_EQ(Painted(screen).At(0, 0), kLightGrey);
  EXPECT_EQ(Painted(screen).At(0, 2), kBlack);
  screen.SetCursorShape(7, 6);
  const Painted hidden(screen);
  for (int y = 0; y < kTextCellHeight; ++y) EXPECT_EQ(hidden.At(3, y), kBlack);
}

TEST(TextScreenPainter, LeavesCellsBeyondASmallerScreenBlack) {
  pc::TextScreen screen(40, 10);
  screen.Clear(0x70);
  screen.SetCursorShape(7, 6);
  const Painted painted(screen);
  EXPECT_EQ(painted.At(39 * kTextCellWidth, 9 * kTextCellHeight), kLightGrey);
  EXPECT_EQ(painted.At(40 * kTextCellWidth, 0), kBlack);
  EXPECT_EQ(painted.At(0, 10 * kTextCellHeight), kBlack);
  EXPECT_EQ(painted.At(kTextScreenWidth - 1, kTextScreenHeight - 1), kBlack);
}

}  // namespace
}  // namespace pastorion::host
