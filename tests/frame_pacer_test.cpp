/*
 * Checks when a page may go out, with times the tests hand in as plain numbers. Offer stands for
 * the caller: it asks the pacer for a verdict and reports the page as shown only on kShow, so
 * later verdicts rest on what really went out. Each test starts from a freshly started pacer and
 * an unchanged frame.
 */
#include "host/common/frame_pacer.h"

#include <gtest/gtest.h>

namespace pastorion::host {
namespace {

using Verdict = FramePacer::Verdict;
constexpr pc::ProgramTime kFrame_us = 16'000;

class FramePacerTest : public ::testing::Test {
 protected:
  void SetUp() override { pacer_.Start(kFrame_us); }
  // Offers the frame and, when it may go out, shows it.
  Verdict Offer(pc::ProgramTime now) {
    const Verdict verdict = pacer_.Offer(frame_, now);
    if (verdict == Verdict::kShow) pacer_.Shown(frame_, now);
    return verdict;
  }

  FramePacer pacer_;
  pc::Frame frame_;
};

TEST_F(FramePacerTest, ShowsAPageOnlyWhenItLooksDifferent) {
  EXPECT_EQ(Offer(0), Verdict::kShow);
  EXPECT_EQ(Offer(50'000), Verdict::kUnchanged);
  // Moving the pointer while it is hidden leaves the page looking the same, so the verdict stays
  // kUnchanged.
  frame_.pointer_x = 10;  // a hidden pointer is not seen
  EXPECT_EQ(Offer(100'000), Verdict::kUnchanged);
  frame_.pointer_visible = true;
  EXPECT_EQ(Offer(150'000), Verdict::kShow);
  frame_.pointer_x = 11;
  EXPECT_EQ(Offer(200'000), Verdict::kShow);
  frame_.CountChange();
  EXPECT_EQ(Offer(250'000), Verdict::kShow);
}

TEST_F(FramePacerTest, LetsTwoChangesGoOutAtOnceAndAStreamOnceAFrame) {
  EXPECT_EQ(Offer(100'000), Verdict::kShow);
  frame_.CountChange();
  EXPECT_EQ(Offer(100'500), Verdict::kShow);  // the pointer hidden, then a button pressed
  frame_.CountChange();
  EXPECT_EQ(Offer(101'000), Verdict::kLater);
  EXPECT_TRUE(pacer_.page_waiting());
  // The slot counts from the earlier of the two pages shown, 100'000, and not from 100'500, so it
  // falls at 116'000.
  EXPECT_EQ(pacer_.next_slot(), 100'000 + kFrame_us);
  EXPECT_EQ(Offer(pacer_.next_slot() - 1), Verdict::kLater);
  EXPECT_EQ(Offer(pacer_.next_slot()), Verdict::kShow);
  EXPECT_FALSE(pacer_.page_waiting());
}

TEST_F(FramePacerTest, ForgetsAWaitingPageThatIsUndoneAndWhatWasShownOnStart) {
  EXPECT_EQ(Offer(0), Verdict::kShow);
  frame_.pointer_visible = true;
  EXPECT_EQ(Offer(1'000), Verdict::kShow);
  frame_.pointer_visible = false;
  EXPECT_EQ(Offer(2'000), Verdict::kLater);
  frame_.pointer_visible = true;  // back as it was shown
  // The page equals the last one shown again, so nothing is left to wait for.
  EXPECT_EQ(Offer(3'000), Verdict::kUnchanged);
  EXPECT_FALSE(pacer_.page_waiting());
  pacer_.Start(kFrame_us);
  EXPECT_EQ(Offer(3'000), Verdict::kShow);
}

}  // namespace
}  // namespace pastorion::host
