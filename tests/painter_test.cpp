// The painter's span, word and masked-store paths against plain per-pixel
// references, on pages full of other colours so that every pixel a path must
// leave alone is checked too.
#include "pc/painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "pc/frame.h"

namespace {

using pc::FillPattern;
using pc::Frame;
using Page = std::array<std::uint8_t, Frame::kWidth * Frame::kHeight>;

constexpr std::array<std::uint8_t, 8> kThickSlash = {0xE0, 0xC1, 0x83, 0x07,
                                                     0x0E, 0x1C, 0x38, 0x70};
// Eight different rows, none of them symmetric, so a wrong phase on either
// axis shows.
constexpr std::array<std::uint8_t, 8> kLopsided = {0x80, 0x01, 0xC0, 0x35, 0xFE, 0x00, 0x9B, 0x7F};

// Every pixel a colour of its own choosing: 0..15 at random.
void Scatter(Frame& frame, unsigned seed) {
  std::minstd_rand random(seed);
  for (int y = 0; y < Frame::kHeight; ++y) {
    for (int x = 0; x < Frame::kWidth; ++x) {
      frame.SetPixel(x, y, static_cast<std::uint8_t>(random() % 16));
    }
  }
}

std::uint8_t PatternColour(const FillPattern& pattern, int x, int y) {
  return (pattern.rows[y % 8] >> (7 - x % 8)) & 1 ? pattern.colour : 0;
}

// The first few pixels where the frame differs from the expected page.
std::string Differences(const Frame& frame, const Page& expected) {
  std::string found;
  int count = 0;
  for (int y = 0; y < Frame::kHeight; ++y) {
    for (int x = 0; x < Frame::kWidth; ++x) {
      const std::uint8_t want = expected[y * Frame::kWidth + x];
      if (frame.Pixel(x, y) == want || ++count > 5) continue;
      found += "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
               std::to_string(frame.Pixel(x, y)) + ", expected " + std::to_string(want) + "; ";
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ: " + found;
}

struct Rect {
  int x1, y1, x2, y2;
};

struct BarCase {
  const char* name;
  Rect rect;
  FillPattern pattern;
  int page_width = Frame::kWidth, page_height = Frame::kHeight;
};

TEST(PainterTest, BarMatchesThePatternPixelByPixel) {
  const BarCase cases[] = {
      {"whole page, solid", {0, 0, 639, 479}, FillPattern::Solid(9)},
      {"whole page, pattern", {0, 0, 639, 479}, {kLopsided, 12}},
      {"odd start, every phase", {1, 3, 250, 40}, {kLopsided, 5}},
      {"narrower than a cycle", {13, 7, 17, 30}, {kLopsided, 11}},
      {"one column", {7, 2, 7, 20}, {kThickSlash, 12}},
      {"corners swapped", {300, 200, 291, 187}, {kThickSlash, 3}},
      {"over the left and top edges", {-21, -9, 10, 12}, {kLopsided, 14}},
      {"over the right and bottom edges", {627, 470, 700, 900}, {kLopsided, 6}},
      {"wholly off the page", {640, 10, 700, 20}, FillPattern::Solid(2)},
      {"empty pattern", {30, 30, 90, 50}, FillPattern{}},
      {"whole rows, empty pattern", {-5, 17, 700, 40}, FillPattern{}},
      {"whole rows of a short page", {0, 300, 639, 479}, FillPattern::Solid(8), 640, 350},
      {"clipped to a short page", {100, 340, 221, 360}, {kLopsided, 10}, 640, 350},
      {"clipped to a narrow page", {290, 0, 311, 9}, {kThickSlash, 13}, 301, 480},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame;
    Scatter(frame, 1);
    Page expected = frame.pixels();
    const auto [left, right] = std::minmax(c.rect.x1, c.rect.x2);
    const auto [top, bottom] = std::minmax(c.rect.y1, c.rect.y2);
    for (int y = std::max(top, 0); y <= std::min(bottom, c.page_height - 1); ++y) {
      for (int x = std::max(left, 0); x <= std::min(right, c.page_width - 1); ++x) {
        expected[y * Frame::kWidth + x] = PatternColour(c.pattern, x, y);
      }
    }
    pc::Painter painter(frame);
    painter.SetPage(c.page_width, c.page_height);
    painter.FillRect(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2, c.pattern);
    EXPECT_EQ(Differences(frame, expected), "");
  }
}

// The 4-connected pixels around the seed that are on the page and not of the
// border colour, found one pixel at a time on the page as it was.
std::vector<bool> Region(const Frame& frame, int seed_x, int seed_y, std::uint8_t border,
                         int page_width, int page_height) {
  std::vector<bool> inside(Frame::kWidth * Frame::kHeight);
  std::vector<std::array<int, 2>> todo = {{seed_x, seed_y}};
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= page_width || y >= page_height) continue;
    if (inside[y * Frame::kWidth + x] || frame.Pixel(x, y) == border) continue;
    inside[y * Frame::kWidth + x] = true;
    todo.insert(todo.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
  }
  return inside;
}

// Pages to flood, each with the border colour 15 drawn into it.
enum class Shape {
  kBoxOnBlack,   // a box outline on an empty page: the fill reaches all four page edges
  kComb,         // teeth hanging from the top edge and rising from the bottom one
  kSpeckled,     // a third of the pixels border at random, the rest other colours
  kEdgeColumns,  // regions one and three pixels wide against the left and right edges
};

void DrawShape(Frame& frame, Shape shape) {
  pc::Painter painter(frame);
  switch (shape) {
    case Shape::kBoxOnBlack:
      painter.FillRect(0, 0, 639, 479, FillPattern::Solid(0));
      painter.FillRect(200, 100, 400, 100, FillPattern::Solid(15));
      painter.FillRect(200, 300, 400, 300, FillPattern::Solid(15));
      painter.FillRect(200, 100, 200, 300, FillPattern::Solid(15));
      painter.FillRect(400, 100, 400, 300, FillPattern::Solid(15));
      break;
    case Shape::kComb:
      painter.FillRect(0, 0, 639, 479, FillPattern::Solid(7));
      for (int x = 3; x < 640; x += 11) {
        painter.FillRect(x, 0, x + 1, 400, FillPattern::Solid(15));
        painter.FillRect(x + 5, 60, x + 6, 479, FillPattern::Solid(15));
      }
      break;
    case Shape::kSpeckled: {
      std::minstd_rand random(11);
      for (int y = 0; y < Frame::kHeight; ++y) {
        for (int x = 0; x < Frame::kWidth; ++x) {
          frame.SetPixel(x, y, static_cast<std::uint8_t>(random() % 3 == 0 ? 15 : random() % 15));
        }
      }
      break;
    }
    case Shape::kEdgeColumns:
      painter.FillRect(0, 0, 639, 479, FillPattern::Solid(15));
      painter.FillRect(0, 10, 0, 470, FillPattern::Solid(2));
      painter.FillRect(0, 470, 300, 470, FillPattern::Solid(2));
      painter.FillRect(637, 0, 639, 479, FillPattern::Solid(3));
      painter.FillRect(301, 479, 639, 479, FillPattern::Solid(3));
      painter.FillRect(300, 470, 301, 479, FillPattern::Solid(3));
      break;
  }
}

struct FloodCase {
  const char* name;
  Shape shape;
  int seed_x, seed_y;
  FillPattern pattern;
  int page_height = Frame::kHeight;
};

TEST(PainterTest, FloodFillPaintsExactlyTheRegionFoundPixelByPixel) {
  const FloodCase cases[] = {
      {"around a box, in the border colour", Shape::kBoxOnBlack, 5, 5, FillPattern::Solid(15)},
      {"around a box, in another colour", Shape::kBoxOnBlack, 639, 479, FillPattern::Solid(9)},
      {"inside a box, patterned", Shape::kBoxOnBlack, 300, 200, {kLopsided, 15}},
      {"between the teeth, in the border colour", Shape::kComb, 1, 470, FillPattern::Solid(15)},
      {"between the teeth, patterned", Shape::kComb, 1, 470, {kThickSlash, 15}},
      {"speckled, in the border colour", Shape::kSpeckled, 320, 240, FillPattern::Solid(15)},
      {"speckled, patterned", Shape::kSpeckled, 320, 240, {kLopsided, 6}},
      {"speckled, with the empty pattern", Shape::kSpeckled, 100, 50, FillPattern{}},
      {"along both side edges", Shape::kEdgeColumns, 0, 200, FillPattern::Solid(15)},
      {"along both side edges, patterned", Shape::kEdgeColumns, 638, 3, {kLopsided, 15}},
      {"held by a short page", Shape::kComb, 1, 300, FillPattern::Solid(15), 350},
  };
  for (const FloodCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame;
    DrawShape(frame, c.shape);
    ASSERT_NE(frame.Pixel(c.seed_x, c.seed_y), 15) << "the seed must be open";
    const std::vector<bool> region =
        Region(frame, c.seed_x, c.seed_y, 15, Frame::kWidth, c.page_height);
    Page expected = frame.pixels();
    for (int y = 0; y < Frame::kHeight; ++y) {
      for (int x = 0; x < Frame::kWidth; ++x) {
        if (region[y * Frame::kWidth + x]) {
          expected[y * Frame::kWidth + x] = PatternColour(c.pattern, x, y);
        }
      }
    }
    pc::Painter painter(frame);
    painter.SetPage(Frame::kWidth, c.page_height);
    painter.FloodFill(c.seed_x, c.seed_y, 15, c.pattern);
    EXPECT_EQ(Differences(frame, expected), "");
  }
}

// A fill that paints other colours than the border's marks what it has
// painted, and the marks come round again after a few hundred fills: a region
// filled once and then again after about that many other fills must fill
// whole.
TEST(PainterTest, AFillIsNotHeldByWhatAnEarlierFillPainted) {
  Frame frame;
  pc::Painter painter(frame);
  painter.FillRect(0, 0, 639, 479, FillPattern::Solid(15));
  painter.FillRect(10, 10, 13, 13, FillPattern::Solid(0));
  painter.FillRect(20, 10, 23, 13, FillPattern::Solid(0));
  std::uint8_t colour = 1;
  auto fill = [&](int seed_x) {
    colour = colour == 1 ? 2 : 1;
    painter.FloodFill(seed_x, 10, 15, FillPattern::Solid(colour));
  };
  fill(10);
  for (int fills_between = 250; fills_between <= 260; ++fills_between) {
    for (int i = 1; i < fills_between; ++i) fill(20);
    fill(10);
    for (int y = 10; y <= 13; ++y) {
      for (int x = 10; x <= 13; ++x) {
        ASSERT_EQ(frame.Pixel(x, y), colour) << fills_between << " fills between, at " << x;
      }
    }
  }
}

struct GlyphCase {
  const char* name;
  int left, top;
  int page_height = Frame::kHeight;
};

TEST(PainterTest, BitmapsPaintTheirSetBitsOnlyAndOnlyOnThePage) {
  constexpr std::array<std::uint8_t, 8> kRows = {0xFF, 0x81, 0x00, 0xA5, 0x7E, 0x01, 0x80, 0xC3};
  const GlyphCase cases[] = {
      {"inside, odd column", 101, 37},
      {"against the top left corner", 0, 0},
      {"against the bottom right corner", 632, 472},
      {"over the left edge", -3, 100},
      {"over the right edge", 636, 100},
      {"over the top edge", 50, -5},
      {"over the bottom edge", 50, 476},
      {"wholly off the page", -8, 200},
      {"over the bottom of a short page", 50, 346, 350},
  };
  for (const GlyphCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame;
    Scatter(frame, 3);
    Page expected = frame.pixels();
    for (int r = 0; r < 8; ++r) {
      for (int column = 0; column < 8; ++column) {
        const int x = c.left + column, y = c.top + r;
        const bool on_page = x >= 0 && y >= 0 && x < Frame::kWidth && y < c.page_height;
        if (on_page && ((kRows[r] >> (7 - column)) & 1)) expected[y * Frame::kWidth + x] = 14;
      }
    }
    pc::Painter painter(frame);
    painter.SetPage(Frame::kWidth, c.page_height);
    painter.PaintBitmap8x8(c.left, c.top, kRows, 14);
    EXPECT_EQ(Differences(frame, expected), "");
  }
}

// Text draws its glyphs as one row of bitmaps, stored without a check each
// when the whole row is on the page.
TEST(PainterTest, ARowOfBitmapsIsTheBitmapsOneAfterAnother) {
  std::array<std::array<std::uint8_t, 8>, 5> bitmaps{};
  for (int i = 0; i < 5; ++i) {
    for (int r = 0; r < 8; ++r) bitmaps[i][r] = static_cast<std::uint8_t>(0x9D * (8 * i + r + 1));
  }
  const GlyphCase cases[] = {
      {"inside, odd column", 77, 129},
      {"ending on the last column", 600, 20},
      {"three columns over the right edge", 603, 20},
      {"over the left edge", -11, 20},
      {"over the bottom edge", 300, 475},
      {"over the bottom of a short page", 300, 345, 350},
  };
  for (const GlyphCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame row, one_by_one;
    Scatter(row, 9);
    Scatter(one_by_one, 9);
    pc::Painter row_painter(row), single_painter(one_by_one);
    row_painter.SetPage(Frame::kWidth, c.page_height);
    single_painter.SetPage(Frame::kWidth, c.page_height);
    row_painter.PaintBitmapRow8x8(
        c.left, c.top, 5, [&](int i) -> const auto& { return bitmaps[i]; }, 10);
    for (int i = 0; i < 5; ++i)
      single_painter.PaintBitmap8x8(c.left + 8 * i, c.top, bitmaps[i], 10);
    EXPECT_EQ(Differences(row, one_by_one.pixels()), "");
  }
}

struct LineCase {
  int x0, y0, x1, y1;
};

// On a page cut down to its top left corner, a line is the same line as on
// the whole page, clipped: lines with both ends on the page and rows are
// drawn without clipping each pixel, the others pixel by pixel.
TEST(PainterTest, LinesClipToThePageAsTheWholeLineWouldShow) {
  constexpr int kPageWidth = 301, kPageHeight = 201;
  const LineCase cases[] = {{10, 10, 290, 190},   {290, 190, 10, 10},   {250, 150, 350, 160},
                            {350, 160, 250, 150}, {150, 150, 160, 260}, {20, 250, 30, 150},
                            {0, 200, 400, 200},   {400, 200, 0, 200},   {280, 5, 320, 5},
                            {310, 5, 330, 5},     {300, 0, 300, 300},   {-1, 100, 5, 100},
                            {310, 210, 300, 200}, {300, 200, 300, 200}};
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << ", " << c.y0 << " to " << c.x1 << ", " << c.y1);
    Frame whole, cut;
    Scatter(cut, 5);
    Page expected = cut.pixels();
    pc::Painter whole_painter(whole), cut_painter(cut);
    cut_painter.SetPage(kPageWidth, kPageHeight);
    // A line with an end off the left edge is drawn one column to the right
    // on the whole page, so that all of it is there.
    const int shift = std::min({c.x0, c.x1, 0}) < 0 ? 1 : 0;
    whole_painter.DrawLine(c.x0 + shift, c.y0, c.x1 + shift, c.y1, 14);
    cut_painter.DrawLine(c.x0, c.y0, c.x1, c.y1, 14);
    for (int y = 0; y < kPageHeight; ++y) {
      for (int x = 0; x < kPageWidth; ++x) {
        if (whole.Pixel(x + shift, y) == 14) expected[y * Frame::kWidth + x] = 14;
      }
    }
    EXPECT_EQ(Differences(cut, expected), "");
  }
}

}  // namespace
