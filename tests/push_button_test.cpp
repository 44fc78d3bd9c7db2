#include "ui/push_button.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "hw/mouse_services.h"
#include "program_fixture.h"
#include "ui/panel.h"

namespace {

using pastorion::Button;
using pastorion::MainButtons;
using pastorion_test::kMs;
using pastorion_test::ProgramFixture;
using pastorion_test::Render;
using pastorion_test::ShowsShadowedText;
using pastorion_test::SpeakerHz;

// Longer than any test here runs: a script that ends with it leaves the hand
// resting instead of running out.
constexpr int kIdle_ms = 600'000;

struct Outer {
  int left, top, right, bottom;
};

class PushButtonTest : public ProgramFixture {
 protected:
  void SetUp() override {
    StartGraphics();
    pastorion::SetPanelPalette();
    pastorion::StripClear(0, 0, 639, 479);  // the whole page in the face colour
  }

  // Speaker changes from `from` on, with times relative to the first of them.
  std::vector<pc::SpeakerChange> SoundsSince(std::size_t from) const {
    std::vector<pc::SpeakerChange> changes(host.speaker_timeline().begin() + long(from),
                                           host.speaker_timeline().end());
    const pc::ProgramTime start = changes.empty() ? 0 : changes.front().at;
    for (pc::SpeakerChange& change : changes) change.at -= start;
    return changes;
  }
};

TEST_F(PushButtonTest, ButtonCoversExactlyItsOuterRectangle) {
  struct Case {
    const char* caption;
    int x, y;
    Outer outer;
  };
  const Case cases[] = {
      {"Quit", 530, 397, {514, 385, 573, 415}},
      {"Fine!", 170, 245, {154, 233, 221, 263}},
      {"Information", 216, 382, {202, 370, 317, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    pastorion::StripClear(0, 0, 639, 479);
    MainButtons.DrawButton(c.caption, std::int16_t(c.x), std::int16_t(c.y));
    const Outer o = c.outer;
    // No look of a button uses the face colour 7, so the page tells exactly
    // which pixels it covered.
    int uncovered = 0;
    for (int y = o.top; y <= o.bottom; ++y) {
      for (int x = o.left; x <= o.right; ++x) uncovered += Pixel(x, y) == 7;
    }
    EXPECT_EQ(uncovered, 0);
    for (int x = o.left - 1; x <= o.right + 1; ++x) {
      EXPECT_EQ(Pixel(x, o.top - 1), 7);
      EXPECT_EQ(Pixel(x, o.bottom + 1), 7);
    }
    for (int y = o.top; y <= o.bottom; ++y) {
      EXPECT_EQ(Pixel(o.left - 1, y), 7);
      EXPECT_EQ(Pixel(o.right + 1, y), 7);
    }
  }
}

TEST_F(PushButtonTest, PressedLookSwapsTheBevelsAndDimsTheCaption) {
  // "Fine!" at (170, 245): outer 154..221 by 233..263.
  struct Look {
    bool pressed;
    int top, right, bottom, left, caption;
  };
  for (const Look look : {Look{false, 15, 1, 8, 9, 14}, Look{true, 8, 9, 15, 1, 13}}) {
    SCOPED_TRACE(look.pressed ? "pressed" : "raised");
    state.MainButtons.PressedLook = look.pressed;
    MainButtons.DrawButton("Fine!", 170, 245);
    EXPECT_EQ(Pixel(190, 233), look.top);
    EXPECT_EQ(Pixel(190, 236), look.top);
    EXPECT_EQ(Pixel(221, 248), look.right);
    EXPECT_EQ(Pixel(218, 248), look.right);
    EXPECT_EQ(Pixel(190, 263), look.bottom);
    EXPECT_EQ(Pixel(190, 260), look.bottom);
    EXPECT_EQ(Pixel(154, 248), look.left);
    EXPECT_EQ(Pixel(157, 248), look.left);
    EXPECT_EQ(Pixel(154, 233), look.left) << "the left bevel is drawn last";
    EXPECT_EQ(Pixel(221, 263), look.bottom) << "the bottom bevel covers the right one";
    EXPECT_EQ(Pixel(158, 237), 12) << "the face";
    const pc::Frame reference = Render([] {
      pc::SetColor(15);
      pc::OutTextXY(169, 245, "Fine!");
    });
    EXPECT_TRUE(
        ShowsShadowedText(page(), reference, look.caption, {{1, 1}}, 12, {158, 237, 217, 259}));
  }
  pastorion::SetPanelPalette();
  const auto brightness = [&](int colour) {
    const pc::Rgb8 rgb = page().ColourRgb(std::uint8_t(colour));
    return rgb.r + rgb.g + rgb.b;
  };
  EXPECT_GT(brightness(14), brightness(13)) << "a raised caption is brighter than a pressed one";
}

TEST_F(PushButtonTest, OnlyQuitItselfGetsTheStripedFace) {
  constexpr std::array<std::uint8_t, 8> kThickSlash{0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70};
  struct Case {
    const char* caption;
    bool striped;
  };
  for (const Case c : {Case{"Quit", true}, Case{"quit", false}, Case{"Quit ", false}}) {
    SCOPED_TRACE(std::string("\"") + c.caption + "\"");
    MainButtons.DrawButton(c.caption, 530, 397);
    // Face 518..569 by 389..411; the caption starts at x = 529.
    int wrong = 0;
    for (int y = 389; y <= 411; ++y) {
      for (int x = 518; x <= 528; ++x) {
        const bool set = kThickSlash[y % 8] & (0x80 >> (x % 8));
        wrong += Pixel(x, y) != (!c.striped || set ? 12 : 0);
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(PushButtonTest, ReferenceXIsTakenDownToTheTextGrid) {
  const std::string caption = "\xDB\xDB";
  MainButtons.DrawButton(caption, 528, 300);
  const pc::Frame at_528 = page();
  pastorion::StripClear(0, 0, 639, 479);
  MainButtons.DrawButton(caption, 533, 300);
  EXPECT_TRUE(page().pixels() == at_528.pixels());
  EXPECT_EQ(Pixel(528, 300), 12);
  EXPECT_EQ(Pixel(529, 300), 14) << "the caption's first column";
}

TEST_F(PushButtonTest, HitIncludesTheEdgesAndNothingBeyond) {
  // "Quit" at (530, 397): 514..573 by 385..415.
  struct Case {
    int x, y;
    bool hit;
  };
  const Case cases[] = {
      {514, 385, true},  {573, 415, true},  {514, 415, true},  {573, 385, true},
      {513, 400, false}, {574, 400, false}, {540, 384, false}, {540, 416, false},
  };
  hand().Wait(kIdle_ms);
  for (const Case c : cases) {
    pastorion::MouseMoveTo(std::int16_t(c.x), std::int16_t(c.y));
    EXPECT_EQ(MainButtons.ButtonHit("Quit", 530, 397), c.hit) << c.x << ", " << c.y;
  }
}

TEST_F(PushButtonTest, ChirpIsAHundredCyclesAndOnlyTheMainCopyPausesAfter) {
  struct Case {
    const pastorion::ButtonToolkit* toolkit;
    pc::ProgramTime length_us;
  };
  for (const Case c :
       {Case{&pastorion::MainButtons, 550 * kMs}, Case{&pastorion::AdviceButtons, 300 * kMs}}) {
    const std::size_t from = host.speaker_timeline().size();
    const pc::ProgramTime start = machine.now();
    c.toolkit->ClickChirp();
    std::vector<pc::SpeakerChange> expected;
    for (int i = 0; i < 100; ++i) {
      const pc::ProgramTime cycle = i * 3 * kMs;
      expected.push_back({cycle, SpeakerHz(1000)});
      expected.push_back({cycle + 1 * kMs, 0});
      expected.push_back({cycle + 2 * kMs, SpeakerHz(2000)});
      expected.push_back({cycle + 3 * kMs, 0});
    }
    EXPECT_EQ(SoundsSince(from), expected);
    EXPECT_EQ(machine.now() - start, c.length_us);
  }
}

TEST_F(PushButtonTest, BuzzFallsFrom600To220HzInTwentyStepsOf4Ms) {
  for (const pastorion::ButtonToolkit* toolkit :
       {&pastorion::MainButtons, &pastorion::AdviceButtons}) {
    const std::size_t from = host.speaker_timeline().size();
    toolkit->MissBuzz();
    std::vector<pc::SpeakerChange> expected;
    for (int k = 0; k < 20; ++k) expected.push_back({k * 4 * kMs, SpeakerHz(600 - 20 * k)});
    expected.push_back({80 * kMs, 0});
    EXPECT_EQ(SoundsSince(from), expected);
  }
}

// The waits below run over "Fine!" (154..221 by 233..263) and "Quit".
constexpr std::array<Button, 2> kButtons{{{"Fine!", 170, 245}, pastorion::kQuitButton}};

class WaitForChoiceTest : public PushButtonTest {
 protected:
  void SetUp() override {
    PushButtonTest::SetUp();
    for (const Button& b : kButtons) MainButtons.DrawButton(b.caption, b.x, b.y);
    pastorion::MouseMoveTo(320, 140);
    pastorion::MouseShow();
  }

  std::optional<std::size_t> Wait() { return MainButtons.WaitForChoice(kButtons); }

  // When each buzz of the timeline began.
  std::vector<pc::ProgramTime> BuzzStarts() const {
    std::vector<pc::ProgramTime> starts;
    for (const pc::SpeakerChange& change : host.speaker_timeline()) {
      if (change.freq_hz == SpeakerHz(600)) starts.push_back(change.at);
    }
    return starts;
  }
  int Chirps() const {
    int chirps = 0;
    for (const pc::SpeakerChange& change : host.speaker_timeline()) {
      chirps += change.freq_hz == SpeakerHz(1000);
    }
    return chirps / 100;
  }
};

TEST_F(WaitForChoiceTest, HitDrawsTheButtonPressedChirpsAndLeavesThePointerHidden) {
  hand().Click(180, 250);
  EXPECT_EQ(Wait(), 0u);
  EXPECT_EQ(Chirps(), 1);
  EXPECT_TRUE(BuzzStarts().empty());
  EXPECT_EQ(Pixel(190, 233), 8) << "drawn in the pressed look";
  EXPECT_FALSE(state.MainButtons.PressedLook);
  EXPECT_FALSE(machine.mouse().pointer_visible());
}

TEST_F(WaitForChoiceTest, HeldMissRepeatsTheBuzzUntilThePointerMovesOntoAButton) {
  hand().Move(320, 140).Press().Wait(600).Move(180, 250).Wait(kIdle_ms);
  EXPECT_EQ(Wait(), 0u);
  const std::vector<pc::ProgramTime> buzzes = BuzzStarts();
  ASSERT_EQ(buzzes.size(), 3u);
  for (std::size_t i = 1; i < buzzes.size(); ++i) {
    // The buzz's 80 ms and the 200 ms pause, and a few mouse calls.
    EXPECT_GE(buzzes[i] - buzzes[i - 1], 280 * kMs);
    EXPECT_LT(buzzes[i] - buzzes[i - 1], 281 * kMs);
  }
  EXPECT_EQ(Chirps(), 1);
  EXPECT_EQ(Pixel(190, 233), 8);
}

TEST_F(WaitForChoiceTest, LeftButtonStillHeldFromTheLastScreenCountsAtOnce) {
  hand().Move(180, 250).Press().Wait(5000);
  ASSERT_EQ(Wait(), 0u);
  const pc::ProgramTime first_ended = machine.now();
  // The next screen's wait, with the button still down under the pointer.
  pastorion::MouseShow();
  EXPECT_EQ(Wait(), 0u);
  EXPECT_LT(machine.now() - first_ended, 551 * kMs) << "no new press was waited for";
  EXPECT_EQ(Chirps(), 2);
}

TEST_F(WaitForChoiceTest, RightButtonWhileTheLeftIsHeldAfterAMissEndsTheWaitWithNoChoice) {
  hand()
      .Move(320, 140)
      .Press(script::kLeftButton)
      .Wait(100)
      .Press(script::kRightButton)
      .Wait(kIdle_ms);
  EXPECT_EQ(Wait(), std::nullopt);
  EXPECT_EQ(BuzzStarts().size(), 1u);
  EXPECT_EQ(Chirps(), 0);
  EXPECT_TRUE(state.MainButtons.PressedLook) << "the miss left it set";
  EXPECT_TRUE(machine.mouse().pointer_visible());
}

TEST_F(WaitForChoiceTest, PressedLookStaysAfterAMissUntilAHit) {
  hand()
      .Move(320, 140)
      .Press(script::kLeftButton)
      .Wait(100)
      .Press(script::kRightButton)
      .Wait(1)
      .ReleaseBoth()
      .Wait(10)
      .Click(180, 250);
  ASSERT_EQ(Wait(), std::nullopt);
  ASSERT_TRUE(state.MainButtons.PressedLook);
  MainButtons.DrawButton("Fine!", 170, 245);
  EXPECT_EQ(Pixel(190, 233), 8) << "the next buttons come out pressed";
  pastorion::MouseShow();
  EXPECT_EQ(Wait(), 0u);
  EXPECT_FALSE(state.MainButtons.PressedLook);
}

TEST_F(WaitForChoiceTest, QuitIsTestedLikeAnyOtherButton) {
  hand().Click(573, 415);
  EXPECT_EQ(Wait(), 1u);
}

}  // namespace
