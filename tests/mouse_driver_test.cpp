#include "pc/mouse_driver.h"

#include <gtest/gtest.h>

namespace {

using pc::MouseDriver;
using pc::PointerEvent;
using Kind = PointerEvent::Kind;

TEST(MouseDriverTest, ResetHidesThePointerAtLevelMinusOne) {
  MouseDriver mouse(true, 2);
  ASSERT_TRUE(mouse.Reset());
  EXPECT_EQ(mouse.visibility_level(), -1);
  EXPECT_FALSE(mouse.pointer_visible());
  mouse.Show();
  EXPECT_TRUE(mouse.pointer_visible());
  mouse.Show();  // a surplus show has no effect
  EXPECT_EQ(mouse.visibility_level(), 0);
  mouse.Hide();
  mouse.Hide();
  mouse.Show();
  EXPECT_FALSE(mouse.pointer_visible()) << "two hides need two shows";
  mouse.Show();
  EXPECT_TRUE(mouse.pointer_visible());
}

TEST(MouseDriverTest, AbsentDriverReportsNoMouse) {
  MouseDriver mouse(false, 0);
  EXPECT_FALSE(mouse.Reset());
}

TEST(MouseDriverTest, RangesInEitherOrderClipThePosition) {
  MouseDriver mouse(true, 2);
  mouse.Reset();
  mouse.SetHorizontalRange(630, 10);
  mouse.SetVerticalRange(460, 10);
  EXPECT_EQ(mouse.min_x(), 10);
  EXPECT_EQ(mouse.max_x(), 630);
  EXPECT_EQ(mouse.min_y(), 10);
  EXPECT_EQ(mouse.max_y(), 460);
  mouse.MoveTo(700, 2);
  EXPECT_EQ(mouse.x(), 630);
  EXPECT_EQ(mouse.y(), 10);
  mouse.SetHorizontalRange(0, 100);
  EXPECT_EQ(mouse.x(), 100) << "a new range pulls the pointer inside it";
}

TEST(MouseDriverTest, PressAndReleaseArrivingTogetherAreSeenByEveryReadOfAPass) {
  MouseDriver mouse(true, 2);
  mouse.Reset();
  mouse.SetVerticalRange(0, 479);
  mouse.Queue({Kind::kMotion, 100, 200, 0});
  mouse.Queue({Kind::kButtonDown, 101, 201, 1});
  mouse.Queue({Kind::kButtonUp, 101, 201, 1});
  for (int poll = 0; poll < MouseDriver::kSightingsPerChange; ++poll) {
    mouse.ApplyPending();
    EXPECT_EQ(mouse.buttons_held(), 1) << "poll " << poll;
  }
  EXPECT_EQ(mouse.x(), 101);
  EXPECT_EQ(mouse.y(), 201);
  mouse.ApplyPending();
  EXPECT_EQ(mouse.buttons_held(), 0);
}

TEST(MouseDriverTest, BothButtonsHeldTogether) {
  MouseDriver mouse(true, 2);
  mouse.Reset();
  mouse.Queue({Kind::kButtonDown, 5, 5, 1});
  mouse.Queue({Kind::kButtonDown, 5, 5, 2});
  mouse.ApplyPending();
  EXPECT_EQ(mouse.buttons_held(), 1) << "one change a call";
  mouse.ApplyPending();
  EXPECT_EQ(mouse.buttons_held(), 3) << "the other button need not wait";
}

TEST(MouseDriverTest, MotionIsClippedToTheRange) {
  MouseDriver mouse(true, 2);
  mouse.Reset();
  mouse.SetHorizontalRange(10, 630);
  mouse.SetVerticalRange(10, 460);
  mouse.Queue({Kind::kMotion, -40, 900, 0});
  mouse.ApplyPending();
  EXPECT_EQ(mouse.x(), 10);
  EXPECT_EQ(mouse.y(), 460);
}

}  // namespace
