// The desktop host's choices about the window, the pointer and the display.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"
#include "host/sdl/page_window.h"
#include "host/sdl/pointer_input.h"
#include "host/sdl/video_probe.h"

namespace pastorion::sdl {
namespace {

using Kind = pc::PointerEvent::Kind;

struct ScaleCase {
  int width, height, scale;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type.
void PrintTo(const ScaleCase& c, std::ostream* out) {
  *out << c.width << " x " << c.height << " scales by " << c.scale;
}
// The expected scale is not part of the name, so two rows of the same size would clash: GoogleTest
// wants parameter names unique within a suite.
std::string CaseName(const ScaleCase& c) {
  return std::to_string(c.width) + "x" + std::to_string(c.height);
}

class WindowScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WindowScale, IsTheLargestWholeFactorThatFits) {
  EXPECT_EQ(WholeScaleToFit(GetParam().width, GetParam().height), GetParam().scale);
}

// The smaller of the two axis factors wins: 2560 x 1440 holds a 640 x 480 page four times across
// but three times down, so 3. One pixel short of 1280 drops 1279 x 960 from 2 to 1, and 320 x 200,
// smaller than the page, still gives 1 and not 0.
INSTANTIATE_TEST_SUITE_P(Desktops, WindowScale,
                         ::testing::Values(ScaleCase{640, 480, 1}, ScaleCase{1024, 768, 1},
                                           ScaleCase{1280, 960, 2}, ScaleCase{1279, 960, 1},
                                           ScaleCase{1920, 1040, 2}, ScaleCase{2560, 1400, 2},
                                           ScaleCase{2560, 1440, 3}, ScaleCase{3840, 2100, 4},
                                           ScaleCase{320, 200, 1}),
                         case_names::ByCaseName());

struct SizeCase {
  int desktop_width, desktop_height;
  int width, height;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
  *out << "a usable " << c.desktop_width << " x " << c.desktop_height << " opens " << c.width
       << " x " << c.height;
}
std::string CaseName(const SizeCase& c) {
  return std::to_string(c.desktop_width) + "x" + std::to_string(c.desktop_height);
}

class OpeningWindow : public ::testing::TestWithParam<SizeCase> {};

TEST_P(OpeningWindow, IsThePageAtItsScaleWithinTheUsableArea) {
  const SizeCase& c = GetParam();
  const WindowSize size = OpeningSize(c.desktop_width, c.desktop_height);
  EXPECT_EQ(size.width, c.width);
  EXPECT_EQ(size.height, c.height);
}

// At 1920 x 1040 the scale is 2, which gives 1280 x 960. At 800 x 440 the scale stays 1 and the
// height is cut to 440. The last row sets a floor of 320 x 240, which holds even where the usable
// area is smaller.
INSTANTIATE_TEST_SUITE_P(
    Desktops, OpeningWindow,
    ::testing::Values(SizeCase{1920, 1040, 1280, 960}, SizeCase{1280, 1000, 1280, 960},
                      SizeCase{1024, 740, 640, 480}, SizeCase{800, 440, 640, 440},
                      SizeCase{600, 400, 600, 400}, SizeCase{300, 200, 320, 240}),
    case_names::ByCaseName());

struct PointerCase {
  int x, y;  // as SDL's renderer mapped them onto the page
  int page_x, page_y;
};

void PrintTo(const PointerCase& c, std::ostream* out) {
  *out << "(" << c.x << ", " << c.y << ") to (" << c.page_x << ", " << c.page_y << ")";
}
// Coordinates may be negative, and GoogleTest allows no minus sign in a parameter name, so they go
// through FromNumber instead of std::to_string.
std::string CaseName(const PointerCase& c) {
  return "At" + case_names::FromNumber(c.x) + "_" + case_names::FromNumber(c.y);
}

class PointerOnThePage : public ::testing::TestWithParam<PointerCase> {};

// Motion and press must clip alike, each axis on its own: (700, 500) becomes (639, 479), while
// (-40, 200) changes only x.
TEST_P(PointerOnThePage, IsClippedWhenADragLeavesTheWindow) {
  const PointerCase c = GetParam();
  const pc::PointerEvent motion = PointerMotion(c.x, c.y);
  EXPECT_EQ(motion.kind, Kind::kMotion);
  EXPECT_EQ(motion.x, c.page_x);
  EXPECT_EQ(motion.y, c.page_y);
  const auto press = PointerButton(true, 1, c.x, c.y);
  // ASSERT rather than EXPECT, since the lines below dereference the optional.
  ASSERT_TRUE(press.has_value());
  EXPECT_EQ(press->x, c.page_x);
  EXPECT_EQ(press->y, c.page_y);
}

INSTANTIATE_TEST_SUITE_P(Positions, PointerOnThePage,
                         ::testing::Values(PointerCase{530, 397, 530, 397}, PointerCase{0, 0, 0, 0},
                                           PointerCase{639, 479, 639, 479},
                                           PointerCase{700, 500, 639, 479},
                                           PointerCase{-40, 200, 0, 200},
                                           PointerCase{320, -3, 320, 0}),
                         case_names::ByCaseName());

TEST(PointerButtons, AreTheLeftAndTheRightOnly) {
  const auto left_down = PointerButton(true, 1, 10, 20);  // SDL_BUTTON_LEFT
  ASSERT_TRUE(left_down.has_value());
  EXPECT_EQ(left_down->kind, Kind::kButtonDown);
  EXPECT_EQ(left_down->button, 1);
  const auto right_up = PointerButton(false, 3, 10, 20);  // SDL_BUTTON_RIGHT
  ASSERT_TRUE(right_up.has_value());
  EXPECT_EQ(right_up->kind, Kind::kButtonUp);
  // SDL numbers the right button 3, but the event carries 2, so the number is translated and not
  // passed through.
  EXPECT_EQ(right_up->button, 2);
  EXPECT_FALSE(PointerButton(true, 2, 10, 20).has_value());  // the middle one
  EXPECT_FALSE(PointerButton(true, 4, 10, 20).has_value());
}

// Both strings must be non-null; an empty `requested` means that no driver was asked for.
struct DriverCase {
  const char* driver;
  const char* requested;
  bool real;
};

void PrintTo(const DriverCase& c, std::ostream* out) {
  *out << c.driver << ", ";
  if (*c.requested == '\0') {
    *out << "none asked for";
  } else {
    *out << "\"" << c.requested << "\" asked for";
  }
}
std::string CaseName(const DriverCase& c) {
  std::string name = c.driver;
  // The suffix keeps rows with the same driver apart: dummy stands three times in the table below.
  if (*c.requested != '\0') name += "_Asked" + case_names::FromWords(c.requested);
  return name;
}

class DisplayDriver : public ::testing::TestWithParam<DriverCase> {};

TEST_P(DisplayDriver, CountsAsADisplayUnlessItDrawsNowhereUnasked) {
  EXPECT_EQ(IsRealDisplay(GetParam().driver, GetParam().requested), GetParam().real);
}

// The offscreen and dummy drivers count only when the request names the one in use. "x11,Dummy"
// covers dummy, so the request is read as a comma-separated list without regard to case; "x11"
// alone does not, and asking for dummy does not cover offscreen.
INSTANTIATE_TEST_SUITE_P(
    Drivers, DisplayDriver,
    ::testing::Values(DriverCase{"x11", "", true}, DriverCase{"wayland", "", true},
                      DriverCase{"KMSDRM", "", true}, DriverCase{"offscreen", "", false},
                      DriverCase{"dummy", "", false}, DriverCase{"evdev", "", false},
                      DriverCase{"offscreen", "offscreen", true},
                      DriverCase{"dummy", "x11,Dummy", true}, DriverCase{"dummy", "x11", false},
                      DriverCase{"offscreen", "dummy", false}),
    case_names::ByCaseName());

}  // namespace
}  // namespace pastorion::sdl
