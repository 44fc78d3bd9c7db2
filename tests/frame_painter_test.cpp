#include "host/common/frame_painter.h"

#include <gtest/gtest.h>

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
  const std::uint32_t page = At(argb, 0, 0);
  EXPECT_EQ(At(argb, 300, 200), kPointerOutline);
  EXPECT_EQ(At(argb, 301, 203), kPointerFill);
  EXPECT_EQ(At(argb, 299, 200), page);
  EXPECT_EQ(At(argb, 301, 200), page);
  EXPECT_EQ(At(argb, 300, 200 + kPointerHeight), page);
}

TEST(FramePainter, CutsThePointerAtThePageEdges) {
  Frame frame;
  frame.pointer_visible = true;
  frame.pointer_x = Frame::kWidth - 3;
  frame.pointer_y = Frame::kHeight - 2;
  const auto argb = Paint(frame);  // the sanitizers catch a stray write
  EXPECT_EQ(At(argb, Frame::kWidth - 3, Frame::kHeight - 2), kPointerOutline);
  EXPECT_EQ(At(argb, Frame::kWidth - 3, Frame::kHeight - 1), kPointerOutline);
}

}  // namespace
}  // namespace pastorion::host
