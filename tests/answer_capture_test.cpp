#include "questionnaire/answer_capture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "questionnaire/statement_bank.h"
#include "screen_run.h"

namespace pastorion {
namespace {

using screen_run::ButtonCentre;
using screen_run::MissBuzzes;
using screen_run::ScreenRun;

struct Place {
  const char* caption;
  int x;
  int y;
};
constexpr std::array<Place, 4> kBars = {{
    {"Very true", 294, 177},
    {"Fairly true", 286, 217},
    {"Not so true", 286, 257},
    {"Not true at all", 270, 297},
}};
constexpr Place kBackUp{"Back up", 296, 382};
// Inside the panel and beside every button of the screen.
constexpr pc::PagePoint kBeside{150, 300};

class AnswerCaptureTest : public ::testing::Test {
 protected:
  RunState& state() { return run_.state(); }

  // The questionnaire over the statements filled for a Brother; `prepare`
  // may change them first.
  std::optional<int> RunQuestionnaireScreen(const std::function<void()>& prepare = [] {}) {
    return run_.Run([&] {
      FillStatementBank();
      prepare();
      RunQuestionnaire();
      returned_ = true;
    });
  }

  void Click(const Place& place) { run_.ClickButton(place.caption, place.x, place.y); }
  void Answer(int bar) { Click(kBars[bar]); }

  // The statements shown, in turn, as the polls saw them.
  void WatchStatements() {
    run_.host().on_poll = [this] {
      if (shown_.empty() || shown_.back() != state().CurrentStatement)
        shown_.push_back(state().CurrentStatement);
    };
  }

  bool BackUpShown() {
    // A pixel of the face beside the caption.
    return run_.frame().Pixel(291, 382) == 12;
  }

  ScreenRun run_;
  bool returned_ = false;
  std::vector<int> shown_;
};

TEST_F(AnswerCaptureTest, EachBarScoresByTheStatementsPolarity) {
  struct Case {
    char polarity;
    int bar;
    int score;
  };
  const Case cases[] = {
      {'-', 0, 3}, {'-', 1, 2}, {'-', 2, 1}, {'-', 3, 0},  //
      {'+', 0, 0}, {'+', 1, 1}, {'+', 2, 2}, {'+', 3, 3},  //
      {'?', 0, 0}, {'?', 3, 3},
  };
  for (const Case& c : cases) Answer(c.bar);
  RunQuestionnaireScreen([&] {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      state().StatementBank[i + 1].Polarity = cases[i].polarity;
      // A score the answer must overwrite.
      state().StatementBank[i + 1].Score = static_cast<std::uint8_t>((cases[i].score + 1) % 4);
    }
  });
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(state().StatementBank[i + 1].Score, cases[i].score)
        << "statement " << i + 1 << ", polarity " << cases[i].polarity << ", bar " << cases[i].bar;
  }
  EXPECT_EQ(state().CurrentStatement, std::size(cases) + 1);
}

TEST_F(AnswerCaptureTest, BackUpIsAMissOnStatementOneAndIsErasedWhenBackingUpToIt) {
  std::vector<std::pair<int, bool>> seen;
  run_.host().on_poll = [&] {
    const std::pair<int, bool> now{state().CurrentStatement, BackUpShown()};
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  };
  Click(kBackUp);
  Answer(0);
  Click(kBackUp);
  Answer(0);
  EXPECT_EQ(RunQuestionnaireScreen(), std::nullopt);
  const std::vector<std::pair<int, bool>> expected = {{1, false}, {2, true}, {1, false}, {2, true}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(MissBuzzes(run_.host().speaker_timeline()), 1);
}

TEST_F(AnswerCaptureTest, BackingUpFromFiftyToFortyFiveKeepsScoresUntilAnsweredAnew) {
  WatchStatements();
  for (int n = 1; n <= 49; ++n) Answer(0);
  for (int i = 0; i < 5; ++i) Click(kBackUp);
  Answer(3);
  RunQuestionnaireScreen([this] {
    for (int n = 1; n <= kStatementCount; ++n) state().StatementBank[n].Polarity = '-';
  });

  std::vector<int> expected;
  for (int n = 1; n <= 50; ++n) expected.push_back(n);
  for (int n = 49; n >= 45; --n) expected.push_back(n);
  expected.push_back(46);
  EXPECT_EQ(shown_, expected);
  EXPECT_EQ(state().StatementBank[45].Score, 0) << "answered anew";
  for (int n = 46; n <= 49; ++n) EXPECT_EQ(state().StatementBank[n].Score, 3) << "statement " << n;
  EXPECT_EQ(state().StatementBank[50].Score, 0) << "never answered";
  EXPECT_TRUE(BackUpShown());
}

TEST_F(AnswerCaptureTest, AnsweringStatementOneHundredEndsTheQuestionnaireAtOnce) {
  WatchStatements();
  for (int n = 1; n <= 100; ++n) Answer(n % 4);
  EXPECT_EQ(RunQuestionnaireScreen(), 0);
  EXPECT_TRUE(returned_);
  EXPECT_EQ(state().CurrentStatement, 101);
  EXPECT_EQ(shown_.back(), 100) << "no poll after the last answer";
  for (int n = 1; n <= 100; ++n) {
    const int bar = n % 4;
    EXPECT_EQ(state().StatementBank[n].Score,
              state().StatementBank[n].Polarity == '-' ? 3 - bar : bar)
        << n;
  }
}

TEST_F(AnswerCaptureTest, AButtonStillHeldAnswersTheNextStatementToo) {
  // One answer takes the chirp and its pause, 550 ms: a 700 ms hold is seen
  // again by statement 2, and is over by statement 3.
  const pc::PagePoint bar = ButtonCentre(kBars[1].caption, kBars[1].x, kBars[1].y);
  run_.hand().Move(bar.x, bar.y).Hold(script::kLeftButton, 700);
  RunQuestionnaireScreen([this] {
    state().StatementBank[1].Polarity = '-';
    state().StatementBank[2].Polarity = '+';
  });
  EXPECT_EQ(state().StatementBank[1].Score, 2);
  EXPECT_EQ(state().StatementBank[2].Score, 1);
  EXPECT_EQ(state().CurrentStatement, 3);
}

TEST_F(AnswerCaptureTest, BothButtonsAfterAHeldLeftButtonAreClicksNotAPass) {
  // The left button goes down first, so every poll's first read finds it
  // held: beside the buttons that is one miss after another.
  run_.hand()
      .Move(kBeside.x, kBeside.y)
      .Press(script::kLeftButton)
      .Wait(20)
      .Press(script::kRightButton)
      .Wait(1000)
      .ReleaseBoth();
  EXPECT_EQ(RunQuestionnaireScreen(), std::nullopt);
  EXPECT_EQ(state().CurrentStatement, 1);
  EXPECT_GE(MissBuzzes(run_.host().speaker_timeline()), 3);
}

TEST_F(AnswerCaptureTest, BothButtonsPassTheStatementWhenTheRightGoesDownFirst) {
  // While the screen waits, right and left go down together, the right one
  // first: the first read of a pass finds the left button still up, the
  // second finds both held, and the statement is passed. The buttons stay
  // held into statement 2, where they are clicks beside the buttons.
  run_.hand()
      .Move(kBeside.x, kBeside.y)
      .Wait(100)
      .Press(script::kRightButton)
      .Press(script::kLeftButton)
      .Wait(400)
      .ReleaseBoth();
  EXPECT_EQ(RunQuestionnaireScreen([this] { state().StatementBank[1].Score = 2; }), std::nullopt);
  EXPECT_EQ(state().CurrentStatement, 2);
  EXPECT_EQ(state().StatementBank[1].Score, 2) << "a passed statement keeps its score";
  EXPECT_EQ(state().StatementBank[2].Score, 0);
  EXPECT_GE(MissBuzzes(run_.host().speaker_timeline()), 1);
}

TEST_F(AnswerCaptureTest, WhatTheHandDoesWhileTheNextStatementComesIsNotAnAnswer) {
  // An answer takes the chirp and its pause, 550 ms, before the next
  // statement is shown and polled for. A click made meanwhile and released
  // is gone; a button still held counts; while the screen waits, however
  // short a click is, it is an answer.
  struct Case {
    const char* what;
    std::function<void(script::ScriptedHand&, pc::PagePoint)> hand;
    int answers;
  };
  const auto double_click = [](int apart_ms) {
    return [apart_ms](script::ScriptedHand& hand, pc::PagePoint bar) {
      hand.DoubleClick(bar.x, bar.y, apart_ms);
    };
  };
  const Case cases[] = {
      {"double click 80 ms apart", double_click(80), 1},
      {"double click 150 ms apart", double_click(150), 1},
      {"double click 300 ms apart", double_click(300), 1},
      {"double click 450 ms apart", double_click(450), 1},
      // The second click comes 150 ms after statement 2 is shown.
      {"double click 700 ms apart", double_click(700), 2},
      {"a press held through the pause",
       [](script::ScriptedHand& hand, pc::PagePoint bar) {
         hand.Move(bar.x, bar.y).Hold(script::kLeftButton, 700);
       },
       2},
      {"a 5 ms click while the screen waits",
       [](script::ScriptedHand& hand, pc::PagePoint bar) {
         hand.Move(bar.x, bar.y).Wait(1000).Hold(script::kLeftButton, 5);
       },
       1},
      {"a press and release within one poll",
       [](script::ScriptedHand& hand, pc::PagePoint bar) {
         hand.Move(bar.x, bar.y).Wait(1000).Press().Release();
       },
       1},
  };
  const pc::PagePoint bar = ButtonCentre(kBars[2].caption, kBars[2].x, kBars[2].y);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenRun run;
    c.hand(run.hand(), bar);
    // Then the hand rests for a second, and the screen waits on.
    run.hand().Wait(1000);
    EXPECT_EQ(run.Run([] {
      FillStatementBank();
      RunQuestionnaire();
    }),
              std::nullopt);
    EXPECT_EQ(run.state().CurrentStatement, c.answers + 1) << "answers recorded";
    for (int n = 1; n <= c.answers; ++n) {
      EXPECT_EQ(run.state().StatementBank[n].Score,
                run.state().StatementBank[n].Polarity == '-' ? 1 : 2)
          << n;
    }
    EXPECT_EQ(run.state().StatementBank[c.answers + 1].Score, 0) << "the statement shown waits";
  }
}

TEST_F(AnswerCaptureTest, APointerTakenOffThePanelDuringThePauseComesBackInsideItsRange) {
  // The hand goes to the window's corner while the answer's chirp sounds:
  // statement 2 finds it there, and the driver holds it to x 10..630,
  // y 10..460.
  Answer(1);
  run_.hand().Move(639, 479).Wait(100);
  RunQuestionnaireScreen();
  EXPECT_EQ(state().CurrentStatement, 2);
  EXPECT_TRUE(run_.frame().pointer_visible);
  EXPECT_EQ(run_.frame().pointer_x, 630);
  EXPECT_EQ(run_.frame().pointer_y, 460);
}

TEST_F(AnswerCaptureTest, QuitEndsTheRunOnAnyStatement) {
  for (const int statement : {1, 2, 57, 100}) {
    SCOPED_TRACE(statement);
    ScreenRun run;
    for (int n = 1; n < statement; ++n) {
      run.ClickButton(kBars[0].caption, kBars[0].x, kBars[0].y);
    }
    run.ClickButton(kQuitButton);
    bool returned = false;
    EXPECT_EQ(run.Run([&] {
      FillStatementBank();
      RunQuestionnaire();
      returned = true;
    }),
              0);
    EXPECT_FALSE(returned);
    EXPECT_EQ(run.state().CurrentStatement, statement);
    EXPECT_FALSE(run.machine().graphics_on());
    EXPECT_NE(run.host().transcript().find("Pastorion (c)"), std::string::npos)
        << "the closing notice";
  }
}

}  // namespace
}  // namespace pastorion
