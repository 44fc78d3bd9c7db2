// Drawing on the page: bars and patterns, lines, flood fills, text, the
// palette, and the way back to text mode.
#include "pc/graphics.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "graphics_fixture.h"
#include "pc/dos.h"

namespace {

using graphics_fixture::GraphicsTest;

TEST_F(GraphicsTest, StartsOnABlackPageDrawingInWhite) {
  EXPECT_TRUE(machine_->graphics_on());
  EXPECT_TRUE(host_.graphics_mode);
  EXPECT_EQ(frame().mode(), pc::GraphicsModeKind::kVga16);
  ExpectPage([](int, int) { return false; }, 0, 0);
  pc::LineTo(3, 0);
  pc::Bar(10, 10, 11, 11);
  EXPECT_EQ(frame().Pixel(3, 0), 15);
  EXPECT_EQ(frame().Pixel(11, 11), 15);
}

TEST_F(GraphicsTest, BarIncludesItsEdgesInEitherCornerOrder) {
  pc::SetFillStyle(pc::kSolidFill, 7);
  pc::Bar(70, 375, 30, 120);
  ExpectPage([](int x, int y) { return x >= 30 && x <= 70 && y >= 120 && y <= 375; }, 7, 0);
}

TEST_F(GraphicsTest, BarIsClippedToThePage) {
  pc::SetFillStyle(pc::kSolidFill, 9);
  pc::Bar(-20, 470, 5, 900);
  ExpectPage([](int x, int y) { return x <= 5 && y >= 470; }, 9, 0);
}

TEST_F(GraphicsTest, ThickSlashLiesOnTheScreensGrid) {
  constexpr std::array<std::uint8_t, 8> kRows = {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70};
  pc::SetFillStyle(pc::kSolidFill, 7);
  pc::Bar(500, 380, 600, 420);
  pc::SetFillStyle(pc::kThickSlashFill, 12);
  pc::Bar(517, 388, 570, 412);  // not on a multiple of 8
  for (int y = 388; y <= 412; ++y) {
    for (int x = 517; x <= 570; ++x) {
      const bool set = (kRows[y % 8] >> (7 - x % 8)) & 1;
      ASSERT_EQ(frame().Pixel(x, y), set ? 12 : 0) << x << ", " << y;
      if (x + 8 <= 570 && y + 8 <= 412) {
        ASSERT_EQ(frame().Pixel(x, y), frame().Pixel(x + 8, y + 8));
      }
    }
  }
  EXPECT_EQ(frame().Pixel(520, 396), 0) << "row 0x0E: clear at x % 8 == 0";
  EXPECT_EQ(frame().Pixel(524, 396), 12) << "row 0x0E: set at x % 8 == 4";
  EXPECT_EQ(frame().Pixel(516, 392), 7) << "nothing outside the bar";
}

TEST_F(GraphicsTest, LineOffThePageIsClippedPixelByPixel) {
  pc::MoveTo(-10, -10);
  pc::LineTo(5, 5);
  ExpectPage([](int x, int y) { return x == y && x <= 5; }, 15, 0);
}

// The top bevel of the panel: outlined with lines, filled in the same colour.
TEST_F(GraphicsTest, FloodFillFillsTheBevelWithoutLeakingPastItsDiagonals) {
  pc::SetFillStyle(pc::kSolidFill, 7);
  pc::Bar(49, 49, 589, 429);
  pc::SetColor(15);
  pc::MoveTo(49, 49);
  pc::LineTo(589, 49);
  pc::LineTo(585, 53);
  pc::LineTo(53, 53);
  pc::LineTo(49, 49);
  pc::SetFillStyle(pc::kSolidFill, 15);
  pc::FloodFill(51, 50, 15);
  auto in_bevel = [](int x, int y) {
    const int depth = y - 49;
    return depth >= 0 && depth <= 4 && x >= 49 + depth && x <= 589 - depth;
  };
  auto in_face = [](int x, int y) { return x >= 49 && x <= 589 && y >= 49 && y <= 429; };
  ExpectPage([&](int x, int y) { return in_bevel(x, y) ? 15 : in_face(x, y) ? 7 : 0; });
}

TEST_F(GraphicsTest, FloodFillHoldsAtADiagonalOnePixelOutline) {
  // A diamond of single diagonal steps: 4-connected filling stays inside.
  pc::SetColor(9);
  pc::MoveTo(100, 80);
  pc::LineTo(120, 100);
  pc::LineTo(100, 120);
  pc::LineTo(80, 100);
  pc::LineTo(100, 80);
  pc::SetFillStyle(pc::kSolidFill, 12);
  pc::FloodFill(100, 100, 9);
  ExpectPage([](int x, int y) {
    const int distance = std::abs(x - 100) + std::abs(y - 100);
    return distance < 20 ? 12 : distance == 20 ? 9 : 0;
  });
}

TEST_F(GraphicsTest, FloodFillWithAPatternThatPaintsTheBorderColourStaysInside) {
  pc::SetFillStyle(pc::kSolidFill, 12);
  pc::Bar(200, 200, 260, 240);
  pc::SetFillStyle(pc::kSolidFill, 0);
  pc::Bar(202, 202, 258, 238);
  pc::SetFillStyle(pc::kThickSlashFill, 12);
  pc::FloodFill(230, 220, 12);
  constexpr std::array<std::uint8_t, 8> kRows = {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70};
  ExpectPage(
      [&](int x, int y) {
        const bool frame_pixel = x >= 200 && x <= 260 && y >= 200 && y <= 240 &&
                                 !(x >= 202 && x <= 258 && y >= 202 && y <= 238);
        const bool inside = x >= 202 && x <= 258 && y >= 202 && y <= 238;
        return frame_pixel || (inside && ((kRows[y % 8] >> (7 - x % 8)) & 1));
      },
      12, 0);
}

TEST_F(GraphicsTest, FloodFillFromABorderPixelFillsNothing) {
  pc::MoveTo(0, 10);
  pc::LineTo(639, 10);
  pc::SetFillStyle(pc::kSolidFill, 4);
  pc::FloodFill(300, 10, 15);
  ExpectPage([](int, int y) { return y == 10; }, 15, 0);
  pc::FloodFill(300, 300, 15);
  ExpectPage([](int, int y) { return y < 10 ? 0 : y == 10 ? 15 : 4; });
}

TEST_F(GraphicsTest, BitmapTextSetsItsGlyphBitsAndLeavesTheRestAlone) {
  pc::SetFillStyle(pc::kSolidFill, 7);
  pc::Bar(70, 120, 570, 375);
  pc::SetColor(15);
  pc::OutTextXY(77, 129, "A");
  constexpr std::array<std::uint8_t, 8> kA = {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00};
  ExpectPage([&](int x, int y) {
    const bool set = x >= 77 && x < 85 && y >= 129 && y < 137 && ((kA[y - 129] >> (84 - x)) & 1);
    const bool face = x >= 70 && x <= 570 && y >= 120 && y <= 375;
    return set ? 15 : face ? 7 : 0;
  });
}

TEST_F(GraphicsTest, BitmapTextDrawsTheGlyphsOfTheCodePageActiveWhenItIsDrawn) {
  pc::OutTextXY(8, 8, "\xB5");  // code page 437's box-drawing character
  pc::Registers r;
  r.ax = 0x6602;
  r.bx = 850;
  pc::Intr(0x21, r);
  pc::OutTextXY(24, 8, "\xB5\xA4\xA8");  // code page 850's capital A with an acute, then ñ and ¿
  constexpr std::array<std::array<std::uint8_t, 8>, 4> kGlyphs = {{
      {0x18, 0x18, 0x18, 0x18, 0xF8, 0x18, 0x18, 0x18},
      {0x30, 0x60, 0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x00},
      {0x76, 0xDC, 0x00, 0xDC, 0x66, 0x66, 0x66, 0x00},
      {0x18, 0x00, 0x18, 0x18, 0x30, 0x63, 0x3E, 0x00},
  }};
  ExpectPage(
      [&](int x, int y) {
        if (y < 8 || y >= 16 || x < 8 || x >= 48 || (x >= 16 && x < 24)) return false;
        const auto& glyph = kGlyphs[x < 16 ? 0 : 1 + (x - 24) / 8];
        return ((glyph[y - 8] >> (7 - x % 8)) & 1) != 0;
      },
      15, 0);
}

TEST_F(GraphicsTest, BitmapRowOf61CharactersEndsAtColumn564) {
  pc::OutTextXY(77, 129, std::string(61, '\xDB'));  // full blocks
  ExpectPage([](int x, int y) { return x >= 77 && x <= 564 && y >= 129 && y <= 136; }, 15, 0);
}

TEST_F(GraphicsTest, BitmapTextFollowsTheJustification) {
  pc::SetTextJustify(pc::kCenterText, pc::kTopText);
  pc::OutTextXY(100, 10, "\xDB\xDB");
  pc::SetTextJustify(pc::kRightText, pc::kBottomText);
  pc::OutTextXY(300, 50, "\xDB");
  ExpectPage(
      [](int x, int y) {
        return (x >= 92 && x <= 107 && y >= 10 && y <= 17) ||
               (x >= 293 && x <= 300 && y >= 43 && y <= 50);
      },
      15, 0);
}

TEST_F(GraphicsTest, TitleIsCentredWithCapitals25PixelsHigh) {
  pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, 4);
  pc::SetTextJustify(pc::kCenterText, pc::kTopText);
  pc::SetColor(15);
  pc::OutTextXY(323, 66, "Pastorion");
  ASSERT_EQ(pc::GraphResult(), pc::grOk);
  const Box text = PixelsOf(15);
  // The cell keeps 8 rows above the capitals, which sets the title in the
  // middle of the banner's inside (rows 70..106).
  EXPECT_EQ(text.top, 73) << "the dot of the i rises a row above the capitals";
  EXPECT_NEAR((text.left + text.right) / 2.0, 323, 3);
  EXPECT_GT(text.left, 180) << "inside the title banner";
  EXPECT_LT(text.right, 460);
  // The P is the leftmost glyph; its stem its leftmost column.
  const Box p = PixelsOf(15, text.left, text.left + 3);
  EXPECT_EQ(p.top, 74);
  EXPECT_EQ(p.bottom - p.top + 1, 25);
  EXPECT_EQ(text.bottom, 98) << "no descenders: the baseline is the last row";
}

TEST_F(GraphicsTest, StrokedTextScalesWithItsSizeAndDescends7Rows) {
  struct SizeCase {
    std::uint16_t size;
    int capital_rows;
    int space_rows;
  };
  for (const SizeCase c : {SizeCase{4, 25, 8}, SizeCase{8, 49, 16}, SizeCase{2, 13, 4}}) {
    pc::SetFillStyle(pc::kSolidFill, 0);
    pc::Bar(0, 0, 639, 479);
    pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, c.size);
    pc::OutTextXY(100, 100, "H");
    const Box h = PixelsOf(15);
    EXPECT_EQ(h.top, 100 + c.space_rows) << "size " << c.size;
    EXPECT_EQ(h.bottom - h.top + 1, c.capital_rows) << "size " << c.size;
  }
  pc::Bar(0, 0, 639, 479);
  pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, 4);
  pc::OutTextXY(100, 100, "Hg");
  EXPECT_EQ(PixelsOf(15).bottom, 100 + 8 + 24 + 7);
}

TEST_F(GraphicsTest, SetRGBPaletteKeepsTheLowSixBits) {
  pc::SetRGBPalette(61, 246, 246, 29);
  EXPECT_EQ(frame().dac(61), (std::array<std::uint8_t, 3>{54, 54, 29}));
  EXPECT_EQ(frame().ColourRgb(13), (pc::Rgb8{219, 219, 117}));
  pc::SetRGBPalette(7, 165, 157, 157);
  EXPECT_EQ(frame().dac(7), (std::array<std::uint8_t, 3>{37, 29, 29}));
}

TEST_F(GraphicsTest, RestoreCrtModeLeavesAnEmptyTextScreen) {
  machine_->ConsoleGoto(10, 5);
  machine_->ConsoleWrite("left over");
  pc::RestoreCrtMode();
  EXPECT_FALSE(machine_->graphics_on());
  EXPECT_FALSE(host_.graphics_mode);
  EXPECT_EQ(machine_->text_screen().cursor_column(), 1);
  EXPECT_EQ(machine_->text_screen().cursor_row(), 1);
  EXPECT_EQ(machine_->text_screen().RowText(5), std::string(80, ' '));
}

}  // namespace
