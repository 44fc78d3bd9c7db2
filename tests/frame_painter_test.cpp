/*
 * Checks how a frame becomes ARGB pixels and which rows need painting again after a change. The
 * first tests paint whole frames through Paint and look at single pixels. The parameterised test
 * keeps one picture across two rounds of Compare and Paint, and holds it against a full painting
 * of the same frame. Compare must therefore name every row that differs, and the expected lists
 * keep it from naming more.
 */
#include "host/common/frame_painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace pastorion::host {
namespace {

using pc::Frame;

std::vector<std::uint32_t> Paint(const Frame& frame) {
  std::vector<std::uint32_t> argb(Frame::kWidth * Frame::kHeight);
  PaintFrame(frame, argb.data(), Frame::kWidth);
  return argb;
}

std::uint32_t At(const std::vector<std::uint32_t>& argb, int x, int y) {
  return argb[static_cast<std::size_t>(y * Frame::kWidth + x)];
}

TEST(FramePainter, ShowsEachColourThroughItsPaletteRegisterAndTheDac) {
  Frame frame;
  frame.SetPixel(10, 20, 14);
  frame.set_palette_register(14, 40);
  frame.set_dac(40, 63, 32, 1);
  // Colour 14 goes through register 14 to DAC entry 40: 63 becomes 252 | 3 = 255, 32 becomes 128 |
  // 2 = 130 (0x82), and 1 becomes 4, with the alpha byte full.
  const auto argb = Paint(frame);
  // 6 bits to 8: (v << 2) | (v >> 4).
  EXPECT_EQ(At(argb, 10, 20), 0xFFFF8204u);
  EXPECT_EQ(At(argb, 11, 20), 0xFF000000u);
}

TEST(FramePainter, DrawsTheArrowWithItsTipOnThePointerWhileVisible) {
  Frame frame;
  frame.pointer_x = 300;
  frame.pointer_y = 200;
  EXPECT_EQ(At(Paint(frame), 300, 200), 0xFF000000u);  // the page's black, no pointer
  frame.Reset(pc::GraphicsModeKind::kVga16);
  for (int y = 0; y < Frame::kHeight; ++y) {
    for (int x = 0; x < Frame::kWidth; ++x) frame.SetPixel(x, y, 1);
  }
  frame.pointer_visible = true;
  frame.pointer_x = 300;
  frame.pointer_y = 200;
  const auto argb = Paint(frame);
  // The corner lies far from the arrow, so its pixel serves as the page's colour in the checks
  // below.
  const std::uint32_t page = At(argb, 0, 0);
  EXPECT_EQ(At(argb, 300, 200), kPointerOutline);
  EXPECT_EQ(At(argb, 301, 203), kPointerFill);
  EXPECT_EQ(At(argb, 299, 200), page);
  // The tip is one pixel wide: its neighbours on both sides still show the page.
  EXPECT_EQ(At(argb, 301, 200), page);
  EXPECT_EQ(At(argb, 300, 200 + kPointerHeight), page);
}

TEST(FramePainter, CutsThePointerAtThePageEdges) {
  Frame frame;
  frame.pointer_visible = true;
  // Only three columns and two rows of the arrow are left on the page.
  frame.pointer_x = Frame::kWidth - 3;
  frame.pointer_y = Frame::kHeight - 2;
  const auto argb = Paint(frame);  // the sanitizers catch a stray write
  EXPECT_EQ(At(argb, Frame::kWidth - 3, Frame::kHeight - 2), kPointerOutline);
  EXPECT_EQ(At(argb, Frame::kWidth - 3, Frame::kHeight - 1), kPointerOutline);
}

// What changes between two frames, and the rows that must be painted anew.
struct ChangeCase {
  std::string name;
  std::function<void(Frame&)> change;
  // Each range runs from its first row up to, but not including, its second: {7, 8} is row 7
  // alone.
  std::vector<FramePainter::Rows> rows;
};

// GoogleTest calls this to show a failing case by its name.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class RowsRepainted : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(RowsRepainted, AreTheRowsThatLookDifferentAndPaintTheSamePicture) {
  Frame frame;
  frame.pointer_visible = true;
  frame.pointer_x = 100;
  frame.pointer_y = 100;
  FramePainter painter;
  std::vector<std::uint32_t> kept(Frame::kWidth * Frame::kHeight);
  const auto paint = [&] {
    const std::vector<FramePainter::Rows> rows = painter.Compare(frame);
    for (const FramePainter::Rows& r : rows) {
      // The painter writes a range's first row at the pointer it is given, so the pointer is moved
      // on to that row of the kept picture.
      painter.Paint(frame, r, kept.data() + r.first * Frame::kWidth, Frame::kWidth);
    }
    return rows;
  };
  // Nothing has been compared yet, so the whole page is due. This round also sets the picture the
  // change is measured against.
  ASSERT_EQ(paint(), (std::vector<FramePainter::Rows>{{0, Frame::kHeight}}));
  GetParam().change(frame);
  EXPECT_EQ(paint(), GetParam().rows);
  EXPECT_EQ(kept, Paint(frame));  // the rows not painted were right already
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RowsRepainted,
    ::testing::Values(
        ChangeCase{"Nothing", [](Frame&) {}, {}},
        ChangeCase{"CountedButTheSame", [](Frame& f) { f.CountChange(); }, {}},
        // The count says whether to look, the pixels where.
        ChangeCase{"TwoPixels",
                   [](Frame& f) {
                     // Changes far apart give separate ranges, and the rows between them are not
                     // painted.
                     f.SetPixel(5, 7, 3);
                     f.SetPixel(639, 300, 3);
                     f.CountChange();
                   },
                   {{7, 8}, {300, 301}}},
        ChangeCase{
            "PointerMoved", [](Frame& f) { f.pointer_y = 110; }, {{100, 110 + kPointerHeight}}},
        ChangeCase{"PointerMovedFar",
                   [](Frame& f) {
                     // The arrow's old place must be restored and its new one drawn. When the two
                     // overlap, as in the case before, they come back as one range.
                     f.pointer_x = 400;
                     f.pointer_y = 300;
                   },
                   {{100, 100 + kPointerHeight}, {300, 300 + kPointerHeight}}},
        ChangeCase{"PointerHidden",
                   [](Frame& f) { f.pointer_visible = false; },
                   {{100, 100 + kPointerHeight}}},
        ChangeCase{"PointerAtTheBottom",
                   [](Frame& f) { f.pointer_y = Frame::kHeight - 3; },
                   {{100, 100 + kPointerHeight}, {Frame::kHeight - 3, Frame::kHeight}}},
        ChangeCase{"ADacRegister",
                   [](Frame& f) {
                     // The blank page shows colour 0 everywhere, so a new colour there touches
                     // every row.
                     f.set_dac(0, 10, 20, 30);
                     f.CountChange();
                   },
                   {{0, Frame::kHeight}}},
        ChangeCase{"AnUnusedDacRegister",
                   [](Frame& f) {
                     // No pixel shows through entry 200, so the page looks the same although the
                     // change was counted.
                     f.set_dac(200, 10, 20, 30);
                     f.CountChange();
                   },
                   {}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST(FramePainter, PaintsWholeAgainAfterForgetting) {
  Frame frame;
  FramePainter painter;
  painter.Compare(frame);
  // Without this the second Compare would find the same frame and return no rows.
  painter.Forget();
  EXPECT_EQ(painter.Compare(frame), (std::vector<FramePainter::Rows>{{0, Frame::kHeight}}));
}

}  // namespace
}  // namespace pastorion::host
