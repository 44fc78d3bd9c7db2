#include "host/common/text_screen_painter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "pc/bitmap_font.h"

namespace pastorion::host {
namespace {

constexpr int kWidth = 80 * kTextCellWidth;

struct Painted {
  std::vector<std::uint32_t> argb;
  std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y * kWidth + x)]; }
};

Painted Paint(const pc::TextScreen& screen, pc::CodePage code_page = pc::CodePage::k437) {
  Painted painted{std::vector<std::uint32_t>(kWidth * 25 * kTextCellHeight, 0)};
  PaintTextScreen(screen, code_page, painted.argb.data(), kWidth);
  return painted;
}

TEST(TextScreenPainter, ColoursEveryCellByItsAttribute) {
  pc::TextScreen screen(80, 25);
  screen.Clear(0x07);
  screen.MoveCursor(1, 1);
  screen.Write("\xDB", 0x1E);  // a full block: yellow on blue shows only yellow
  screen.MoveCursor(80, 25);
  screen.Write(" ", 0x9F);  // blink and white on blue: a blank shows blue
  const Painted painted = Paint(screen);
  EXPECT_EQ(painted.At(0, 0), 0xFFFFFF55u);
  EXPECT_EQ(painted.At(7, 15), 0xFFFFFF55u);
  EXPECT_EQ(painted.At(8, 0), 0xFF000000u);  // the cell beside it: light grey on black, blank
  EXPECT_EQ(painted.At(kWidth - 1, 25 * kTextCellHeight - 1), 0xFF0000AAu);
  EXPECT_EQ(painted.At(kWidth - 8, 24 * kTextCellHeight), 0xFF0000AAu);
}

TEST(TextScreenPainter, DrawsEachGlyphRowTwiceWithItsLeftmostBitFirst) {
  pc::TextScreen screen(80, 25);
  screen.Clear(0x07);
  screen.MoveCursor(3, 2);
  screen.Write("A", 0x0F);
  const Painted painted = Paint(screen);
  const auto& glyph = pc::BitmapGlyph('A', pc::CodePage::k437);
  for (int line = 0; line < kTextCellHeight; ++line) {
    for (int x = 0; x < kTextCellWidth; ++x) {
      const bool lit = (glyph[static_cast<std::size_t>(line / 2)] & (0x80 >> x)) != 0;
      EXPECT_EQ(painted.At(2 * kTextCellWidth + x, kTextCellHeight + line),
                lit ? 0xFFFFFFFFu : 0xFF000000u)
          << "line " << line << " x " << x;
    }
  }
}

TEST(TextScreenPainter, DrawsTheGlyphsOfTheCodePageItIsGiven) {
  pc::TextScreen screen(80, 25);
  screen.Clear(0x07);
  screen.Write("\xB5", 0x0F);
  struct Case {
    pc::CodePage code_page;
    std::array<std::uint8_t, 8> rows;
  };
  const Case kCases[] = {
      {pc::CodePage::k437, {0x18, 0x18, 0x18, 0x18, 0xF8, 0x18, 0x18, 0x18}},  // a box's edge
      {pc::CodePage::k850, {0x30, 0x60, 0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x00}},  // A with an acute
  };
  for (const Case& c : kCases) {
    const Painted painted = Paint(screen, c.code_page);
    for (int line = 0; line < kTextCellHeight; ++line) {
      for (int x = 0; x < kTextCellWidth; ++x) {
        const bool lit = (c.rows[static_cast<std::size_t>(line / 2)] & (0x80 >> x)) != 0;
        EXPECT_EQ(painted.At(x, line), lit ? 0xFFFFFFFFu : 0xFF000000u)
            << "code page " << static_cast<int>(c.code_page) << " line " << line << " x " << x;
      }
    }
  }
}

}  // namespace
}  // namespace pastorion::host
