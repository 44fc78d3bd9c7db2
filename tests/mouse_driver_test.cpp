#include "pc/mouse_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pc::MouseDriver;
using pc::PointerEvent;
using Kind = PointerEvent::Kind;

// When the first status call after a busy spell began.
constexpr pc::ProgramTime kWaitBegan = 1'000'000;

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

TEST(MouseDriverTest, CatchingUpReportsTheButtonsAsTheWaitFoundThem) {
  struct Case {
    const char* what;
    std::vector<PointerEvent> queued;
    std::uint16_t held_before;
    std::uint16_t held_after;
  };
  const Case cases[] = {
      {"a click made and released",
       {{Kind::kButtonDown, 7, 8, 1}, {Kind::kButtonUp, 9, 10, 1}},
       0,
       0},
      {"a press still held", {{Kind::kButtonDown, 7, 8, 1}}, 0, 1},
      {"a release and a new press",
       {{Kind::kButtonUp, 7, 8, 1}, {Kind::kButtonDown, 9, 10, 1}},
       1,
       1},
      {"the left released, the right pressed",
       {{Kind::kButtonUp, 7, 8, 1}, {Kind::kButtonDown, 9, 10, 2}},
       1,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseDriver mouse(true, 2);
    mouse.Reset();
    if (c.held_before != 0) {
      mouse.Queue({Kind::kButtonDown, 0, 0, 1});
      mouse.ApplyPending();
    }
    ASSERT_EQ(mouse.buttons_held(), c.held_before);
    for (const PointerEvent& event : c.queued) mouse.Queue(event);
    mouse.CatchUp(kWaitBegan);
    EXPECT_EQ(mouse.buttons_held(), c.held_after);
    EXPECT_EQ(mouse.x(), c.queued.back().x);
    EXPECT_EQ(mouse.y(), c.queued.back().y);
    mouse.ApplyPending();
    EXPECT_EQ(mouse.buttons_held(), c.held_after) << "nothing was kept for later";
  }
}

TEST(MouseDriverTest, AChangeCaughtUpWithIsSeenByAWholePass) {
  MouseDriver mouse(true, 2);
  mouse.Reset();
  mouse.Queue({Kind::kButtonDown, 5, 5, 1});
  mouse.CatchUp(kWaitBegan);
  mouse.Queue({Kind::kButtonUp, 5, 5, 1});
  for (int poll = 1; poll < MouseDriver::kSightingsPerChange; ++poll) {
    mouse.ApplyPending();
    EXPECT_EQ(mouse.buttons_held(), 1) << "poll " << poll;
  }
  mouse.ApplyPending();
  EXPECT_EQ(mouse.buttons_held(), 0);
}

TEST(MouseDriverTest, APositionCaughtUpWithIsClippedToTheRange) {
  MouseDriver mouse(true, 2);
  mouse.Reset();
  mouse.SetHorizontalRange(10, 630);
  mouse.SetVerticalRange(10, 460);
  mouse.Queue({Kind::kMotion, 300, 300, 0, kWaitBegan - 20'000});
  mouse.Queue({Kind::kMotion, -40, 900, 0, kWaitBegan - 10'000});
  mouse.CatchUp(kWaitBegan);
  EXPECT_EQ(mouse.x(), 10);
  EXPECT_EQ(mouse.y(), 460);
}

TEST(MouseDriverTest, WhatWasDoneSinceTheWaitBeganIsTakenInOrder) {
  // The buttons each status call reports: the first catches up, the rest
  // poll on.
  struct Case {
    const char* what;
    std::uint16_t held_before;
    std::vector<PointerEvent> queued;
    std::vector<std::uint16_t> reported;
  };
  constexpr pc::ProgramTime kBefore = kWaitBegan - 10'000;
  constexpr pc::ProgramTime kAfter = kWaitBegan + 1'000;
  const Case cases[] = {
      {"a click with no time between press and release, at the moment the wait began",
       0,
       {{Kind::kButtonDown, 5, 6, 1, kWaitBegan}, {Kind::kButtonUp, 5, 6, 1, kWaitBegan}},
       {1, 1, 1, 0, 0}},
      {"a click released before, another after",
       0,
       {{Kind::kButtonDown, 5, 6, 1, kBefore},
        {Kind::kButtonUp, 5, 6, 1, kBefore},
        {Kind::kButtonDown, 5, 6, 1, kAfter},
        {Kind::kButtonUp, 5, 6, 1, kAfter}},
       {1, 1, 1, 0, 0}},
      {"a click released before",
       0,
       {{Kind::kButtonDown, 5, 6, 1, kBefore}, {Kind::kButtonUp, 5, 6, 1, kBefore}},
       {0, 0, 0, 0}},
      {"a press before, released after",
       0,
       {{Kind::kButtonDown, 5, 6, 1, kBefore}, {Kind::kButtonUp, 5, 6, 1, kAfter}},
       {1, 1, 1, 0}},
      {"both pressed before",
       0,
       {{Kind::kButtonDown, 5, 6, 1, kBefore}, {Kind::kButtonDown, 5, 6, 2, kBefore}},
       {3, 3, 3}},
      {"the right, then the left, after",
       0,
       {{Kind::kButtonDown, 5, 6, 2, kAfter}, {Kind::kButtonDown, 5, 6, 1, kAfter}},
       {2, 3, 3}},
      {"the left released before, the right pressed after",
       1,
       {{Kind::kButtonUp, 5, 6, 1, kBefore}, {Kind::kButtonDown, 5, 6, 2, kAfter}},
       {0, 2, 2}},
      {"the left released after, pressed again after",
       1,
       {{Kind::kButtonUp, 5, 6, 1, kAfter}, {Kind::kButtonDown, 5, 6, 1, kAfter}},
       {0, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MouseDriver mouse(true, 2);
    mouse.Reset();
    if (c.held_before != 0) {
      // Held long since: seen by every status call there was.
      mouse.Queue({Kind::kButtonDown, 0, 0, 1, 0});
      for (int poll = 0; poll < MouseDriver::kSightingsPerChange; ++poll) mouse.ApplyPending();
    }
    ASSERT_EQ(mouse.buttons_held(), c.held_before);
    for (const PointerEvent& event : c.queued) mouse.Queue(event);
    std::vector<std::uint16_t> reported;
    mouse.CatchUp(kWaitBegan);
    reported.push_back(mouse.buttons_held());
    while (reported.size() < c.reported.size()) {
      mouse.ApplyPending();
      reported.push_back(mouse.buttons_held());
    }
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(mouse.x(), 5);
    EXPECT_EQ(mouse.y(), 6);
  }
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
