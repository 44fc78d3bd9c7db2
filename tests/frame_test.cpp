// How a colour number shows: the palette registers and the DAC of each mode.
#include "pc/frame.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using pc::Frame;

TEST(FrameTest, StandardColoursShowThroughPaletteAndDac) {
  Frame frame;
  frame.Reset(pc::GraphicsModeKind::kVga16);
  // The levels come from six-bit DAC values: 42 gives 168 | 2 = 170 and 21 gives 84 | 1 = 85.
  // Colour 6 breaks the pattern with a green of 85, which makes it brown and not dark yellow.
  const std::array<pc::Rgb8, 16> kStandard = {{
      {0, 0, 0},
      {0, 0, 170},
      {0, 170, 0},
      {0, 170, 170},
      {170, 0, 0},
      {170, 0, 170},
      {170, 85, 0},
      {170, 170, 170},
      {85, 85, 85},
      {85, 85, 255},
      {85, 255, 85},
      {85, 255, 255},
      {255, 85, 85},
      {255, 85, 255},
      {255, 255, 85},
      {255, 255, 255},
  }};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(frame.ColourRgb(c), kStandard[c]) << "colour " << c;
  // Registers need not hold their own number: colour 6 shows DAC entry 20, and colour 8 entry 56.
  EXPECT_EQ(frame.palette_register(6), 20);
  EXPECT_EQ(frame.palette_register(8), 56);

  frame.Reset(pc::GraphicsModeKind::kIbm8514);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(frame.ColourRgb(c), kStandard[c]) << "colour " << c;
  frame.set_dac(100, 63, 0, 0xFF);
  EXPECT_EQ(frame.ColourRgb(100), (pc::Rgb8{255, 0, 255})) << "straight through the DAC";

  frame.Reset(pc::GraphicsModeKind::kMcga2);
  EXPECT_EQ(frame.ColourRgb(0), (pc::Rgb8{0, 0, 0}));
  // This mode has only black and white to show, so colour 7 comes out white.
  EXPECT_EQ(frame.ColourRgb(7), (pc::Rgb8{255, 255, 255}));
}

}  // namespace
