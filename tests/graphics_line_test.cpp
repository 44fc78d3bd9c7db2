// LineTo against the nearest pixels of the true line, in every octant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "graphics_fixture.h"
#include "pc/graphics.h"

namespace {

using pc::Frame;

// Both ends must lie on the page, because the test uses them as indexes without a bounds check.
struct LineCase {
  int x0, y0, x1, y1;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << "(" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ")";
}
// GoogleTest takes only letters, digits and underscores in a case's name, so a negative coordinate
// would spoil it with its minus sign.
std::string CaseName(const LineCase& c) {
  return "From" + std::to_string(c.x0) + "_" + std::to_string(c.y0) + "To" + std::to_string(c.x1) +
         "_" + std::to_string(c.y1);
}

// Lines whose long side is odd never meet a tie, so each step's pixel is the
// one nearest to the true line.
class LineTest : public graphics_fixture::GraphicsTest,
                 public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, FollowsTheNearestPixelsFromEndToEnd) {
  const LineCase c = GetParam();
  pc::SetColor(14);
  pc::MoveTo(static_cast<std::int16_t>(c.x0), static_cast<std::int16_t>(c.y0));
  pc::LineTo(static_cast<std::int16_t>(c.x1), static_cast<std::int16_t>(c.y1));
  const int dx = c.x1 - c.x0, dy = c.y1 - c.y0;
  // The line takes one step per pixel of its longer side, so it has steps + 1 pixels with both
  // ends counted.
  const int steps = std::max(std::abs(dx), std::abs(dy));
  std::vector<bool> on_line(Frame::kWidth * Frame::kHeight);
  for (int i = 0; i <= steps; ++i) {
    // Gives the offset after i steps, rounded to a whole pixel. From (10, 10) to (17, 13), step 4
    // has 3 * 4 / 7 = 1.71, so the pixel is (14, 12). The single-point case has no steps, and the
    // divisor 1 keeps it from dividing by zero. The cases with an even long side are level or
    // exactly diagonal and need no rounding.
    auto nearest = [&](int delta) {
      return static_cast<int>(std::lround(static_cast<double>(delta) * i / std::max(steps, 1)));
    };
    on_line[(c.y0 + nearest(dy)) * Frame::kWidth + c.x0 + nearest(dx)] = true;
  }
  // The whole page is compared, so a stray pixel fails the test just as a missing one does.
  ExpectPage([&](int x, int y) { return on_line[y * Frame::kWidth + x]; }, 14, 0);
  pc::LineTo(static_cast<std::int16_t>(c.x1), 479);
  EXPECT_EQ(frame().Pixel(c.x1, 479), 14) << "LineTo moved the current point";
}

INSTANTIATE_TEST_SUITE_P(Octants, LineTest,
                         ::testing::Values(LineCase{10, 10, 17, 13}, LineCase{17, 13, 10, 10},
                                           LineCase{10, 10, 13, 17}, LineCase{40, 10, 31, 14},
                                           LineCase{40, 40, 36, 31}, LineCase{5, 60, 10, 51},
                                           LineCase{589, 49, 585, 53}, LineCase{49, 49, 589, 49},
                                           LineCase{589, 60, 49, 60}, LineCase{300, 200, 300, 205},
                                           LineCase{100, 100, 100, 100}),
                         case_names::ByCaseName());

}  // namespace
