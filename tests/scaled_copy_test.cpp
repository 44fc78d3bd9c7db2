#include "host/common/scaled_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"

namespace pastorion::host {
namespace {

constexpr std::uint32_t kUntouched = 0x12345678u;

// A framebuffer with a few spare pixels at the end of each line, as SDL's
// pitch may have, filled with a value no copy writes.
struct TestFramebuffer {
  TestFramebuffer(int width, int height)
      : pitch_pixels(width + 3),
        pixels(static_cast<std::size_t>(pitch_pixels) * height, kUntouched) {
    view = {reinterpret_cast<std::uint8_t*>(pixels.data()),
            pitch_pixels * static_cast<int>(sizeof(std::uint32_t)), width, height};
  }
  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * pitch_pixels + x];
  }
  int pitch_pixels;
  std::vector<std::uint32_t> pixels;
  Framebuffer view;
};

struct CopyCase {
  std::string what;
  int scale;
  int left;
  int top;
  std::uint32_t keep_bits;
};
void PrintTo(const CopyCase& c, std::ostream* out) {
  *out << "scale " << c.scale << " at (" << c.left << ", " << c.top << ")";
}
std::string CaseName(const CopyCase& c) { return case_names::FromWords(c.what); }

class ScaledCopy : public ::testing::TestWithParam<CopyCase> {};

// A page of 7 x 5 pixels, each its own value with a full alpha byte; rows 1
// to 3 copied into a framebuffer with room to spare on every side.
TEST_P(ScaledCopy, EachPixelBecomesASquareOfItsValueAndNothingElseIsWritten) {
  const CopyCase& c = GetParam();
  constexpr int kWidth = 7, kHeight = 5, kPitch = 9, kFirst = 1, kCount = 3;
  std::vector<std::uint32_t> page(kPitch * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) page[y * kPitch + x] = 0xFF000000u | (y << 8) | x;
  }
  TestFramebuffer target(c.left + kWidth * c.scale + 2, c.top + kHeight * c.scale + 2);
  const ScaledPlacement placement{c.left, c.top, c.scale, c.keep_bits};
  ASSERT_TRUE(FitsInside(target.view, placement, kWidth, kHeight));

  CopyScaled(page.data() + kFirst * kPitch, kPitch, kWidth, kFirst, kCount, target.view, placement);

  for (int y = 0; y < target.view.height; ++y) {
    for (int x = 0; x < target.pitch_pixels; ++x) {
      const int page_x = (x - c.left) / c.scale;
      const int page_y = (y - c.top) / c.scale;
      const bool inside = x >= c.left && y >= c.top && page_x < kWidth && page_y >= kFirst &&
                          page_y < kFirst + kCount;
      const std::uint32_t expected =
          inside ? page[page_y * kPitch + page_x] & c.keep_bits : kUntouched;
      ASSERT_EQ(target.At(x, y), expected) << "at (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, ScaledCopy,
    ::testing::Values(CopyCase{"whole size in the corner", 1, 0, 0, 0xFFFFFFFFu},
                      CopyCase{"twice letterboxed", 2, 3, 1, 0xFFFFFFFFu},
                      CopyCase{"three times without alpha", 3, 1, 2, 0x00FFFFFFu},
                      CopyCase{"four times letterboxed", 4, 5, 3, 0x00FFFFFFu},
                      CopyCase{"five times, beyond the usual", 5, 2, 0, 0xFFFFFFFFu}),
    case_names::ByCaseName());

TEST(ScaledCopyFit, TheWholePageMustLieInsideTheFramebuffer) {
  TestFramebuffer target(20, 10);
  struct Case {
    ScaledPlacement placement;
    bool fits;
  };
  // A page of 5 x 5.
  const Case cases[] = {
      {{0, 0, 2, 0xFFFFFFFFu}, true},    // 10 x 10 from the corner
      {{10, 0, 2, 0xFFFFFFFFu}, true},   // to the right edge exactly
      {{11, 0, 2, 0xFFFFFFFFu}, false},  // one pixel beyond it
      {{0, 1, 2, 0xFFFFFFFFu}, false},   // one line below the bottom
      {{-1, 0, 1, 0xFFFFFFFFu}, false},  // left of the framebuffer
      {{0, 0, 3, 0xFFFFFFFFu}, false},   // 15 lines into 10
      {{0, 0, 0, 0xFFFFFFFFu}, false},   // no scale
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitsInside(target.view, c.placement, 5, 5), c.fits)
        << "left " << c.placement.left << ", top " << c.placement.top << ", scale "
        << c.placement.scale;
  }
  EXPECT_FALSE(FitsInside(Framebuffer{}, {0, 0, 1, 0xFFFFFFFFu}, 5, 5));
}

}  // namespace
}  // namespace pastorion::host
