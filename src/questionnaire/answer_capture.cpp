#include "questionnaire/answer_capture.h"

#include <array>
#include <vector>

#include "hw/mouse_services.h"
#include "pc/crt.h"
#include "pc/graphics.h"
#include "questionnaire/answer_capture_es.h"
#include "questionnaire/answer_score.h"
#include "run_state/edition.h"
#include "run_state/run_state.h"
#include "ui/panel.h"
#include "ui/push_button.h"
#include "ui/quit_program.h"

namespace pastorion {
namespace {

constexpr AnswerScreenWords kAnswerScreen{
    .bars = {{
        {"Very true", 294, 177},
        {"Fairly true", 286, 217},
        {"Not so true", 286, 257},
        {"Not true at all", 270, 297},
    }},
    .back_up = {"Back up", 296, 382},
    .instruction = "     Please click on the bar that reflects your choice.",
};

const AnswerScreenWords& Words() { return InEdition(kAnswerScreen, es::AnswerScreen()); }

constexpr std::uint8_t kLastStatement = 100;
constexpr std::uint16_t kStatementRow = 5;
constexpr std::uint16_t kInstructionRow = 19;
constexpr std::uint16_t kMissPause_ms = 200;

void Draw(const Button& button) { MainButtons.DrawButton(button.caption, button.x, button.y); }
bool Hit(const Button& button) { return MainButtons.ButtonHit(button.caption, button.x, button.y); }

void SetUpAnswerScreen() {
  ClearPanel();
  pc::SetTextJustify(pc::kLeftText, pc::kTopText);
  pc::SetTextStyle(pc::kDefaultFont, pc::kHorizDir, 1);
  for (const Button& bar : Words().bars) Draw(bar);
  RunState::Current().CurrentStatement = 1;
  WriteLeftLine(kInstructionRow, Words().instruction);
  MouseMoveTo(410, 240);
  MouseShow();
}

void ShowStatement() {
  const RunState& run = RunState::Current();
  if (run.CurrentStatement == 2) Draw(Words().back_up);
  // Clears panel rows 5 and 6.
  StripClear(70, 120, 570, 155);
  const Statement& statement = run.StatementBank[run.CurrentStatement];
  WriteLeftLine(kStatementRow, statement.FirstRow);
  WriteLeftLine(kStatementRow + 1, statement.SecondRow);
}

// The buttons a click is tested against, in that order; "Back up" only once
// it is on the screen.
void OfferAnswerChoices() {
  const AnswerScreenWords& words = Words();
  std::vector<Button> choices(words.bars.begin(), words.bars.end());
  if (RunState::Current().CurrentStatement >= 2) choices.push_back(words.back_up);
  choices.push_back(QuitButtonInEdition());
  OfferChoices(choices);
}

// Acts on a click; true when it moved the questionnaire on (an answer or
// "Back up"), false for a miss.
bool HandleClick() {
  RunState& run = RunState::Current();
  const AnswerScreenWords& words = Words();
  MouseHide();
  run.MainButtons.PressedLook = true;
  for (int bar = 0; bar < static_cast<int>(words.bars.size()); ++bar) {
    if (!Hit(words.bars[bar])) continue;
    WithdrawChoices();
    Draw(words.bars[bar]);
    MainButtons.ClickChirp();
    Statement& statement = run.StatementBank[run.CurrentStatement];
    statement.Score = AnswerScore(statement.Polarity, bar);
    run.MainButtons.PressedLook = false;
    Draw(words.bars[bar]);
    return true;
  }
  // On statement 1 the button is not on the screen, so its place is a miss.
  if (run.CurrentStatement >= 2 && Hit(words.back_up)) {
    WithdrawChoices();
    Draw(words.back_up);
    MainButtons.ClickChirp();
    // Two back, as the advance that follows adds one again.
    run.CurrentStatement = static_cast<std::uint8_t>(run.CurrentStatement - 2);
    run.MainButtons.PressedLook = false;
    if (run.CurrentStatement != 0) {
      Draw(words.back_up);
    } else {
      StripClear(280, 362, 370, 412);
    }
    return true;
  }
  if (Hit(QuitButtonInEdition())) {
    WithdrawChoices();
    Draw(QuitButtonInEdition());
    MainButtons.ClickChirp();
    QuitProgram();
  }
  MainButtons.MissBuzz();
  pc::Delay(kMissPause_ms);
  MouseShow();
  return false;
}

// Polls until a click moves the questionnaire on or both buttons pass the
// statement. Unlike the other screens' wait, a held left button is taken as
// a click before both buttons are looked at, so holding both on into the
// next statement clicks there instead of passing it.
void WaitForAnswer() {
  OfferAnswerChoices();
  for (;;) {
    if (!MouseReleased(1)) {
      if (HandleClick()) return;
      continue;
    }
    if (!MouseReleased(1) && !MouseReleased(2)) {
      WithdrawChoices();
      return;
    }
  }
}

}  // namespace

void RunQuestionnaire() {
  RunState& run = RunState::Current();
  SetUpAnswerScreen();
  while (run.CurrentStatement <= kLastStatement) {
    ShowStatement();
    MouseShow();
    WaitForAnswer();
    ++run.CurrentStatement;
  }
}

}  // namespace pastorion
