#include "interview/opening_dialogue.h"

#include <array>
#include <optional>
#include <string>

#include "hw/mouse_services.h"
#include "pc/crt.h"
#include "pc/dos.h"
#include "pc/graphics.h"
#include "questionnaire/statement_bank.h"
#include "run_state/run_state.h"
#include "ui/panel.h"
#include "ui/push_button.h"
#include "ui/quit_program.h"

namespace pastorion {

using namespace std::string_view_literals;

namespace {

// Full rows are 61 characters wide: doubled spaces and split words make them
// so.
constexpr std::array<ProseRow, 2> kTerribleEncouragement{{
    {7, "We  shall  take  all  the  time that we need, and together we"},
    {8, "shall find a solution to your troubles."},
}};
constexpr std::array<ProseRow, 2> kMiddlingEncouragement{{
    {7, "We  shall  take all the time we need to work out whatever may"},
    {8, "be clouding your skies."},
}};
constexpr std::array<ProseRow, 2> kFineEncouragement{{
    {7, "Even  at  the best of times it is good to take time for quiet"},
    {8, "reflection on one's calling."},
}};
constexpr std::array<ProseRow, 5> kQuestionnaireAccount{{
    {10, "Together we shall run through 100 statements, and  you are to"},
    {11, "judge  how  each one applies to your ministry on a scale from"},
    {12, "\"Very true\" to \"Not true at all\"."},
    {14, "After that I shall think it all over and highlight  any prob-"},
    {15, "lem areas for you, together with some suggested solutions."},
}};

constexpr std::array<ProseRow, 13> kInformation{{
    {5, "The question has often been posed: \"Who will be a minister to"},
    {6, "the minister?\""},
    {8, "Pastorion will analyze your response to 100 questi-"},
    {9, "ons, identify problem areas in your ministry, and offer point"},
    {10, "for point practical solutions."},
    {12, "I am a minister myself, and have spent more than twenty years"},
    {13, "in parish work.  In that time I have seen how often ministers"},
    {14, "carry their burdens alone, with nobody to turn to.  This pro-"},
    {15, "gram gathers what I have learnt from many colleagues,  in the"},
    {16, "hope that it helps you too."},
    {18, "If some of the problems dealt with in the questions seem  un-"},
    {19, "familiar  to  you,  be  assured  that  they do exist - and be"},
    {20, "thankful that you haven't got them!"},
}};

void WriteRows(std::span<const ProseRow> rows) {
  for (const ProseRow& row : rows) WriteLeftLine(row.row, row.text);
}

// Every screen but the title draws in the 8 x 8 font, left and top justified.
void UseRowTextSettings() {
  pc::SetTextJustify(pc::kLeftText, pc::kTopText);
  pc::SetTextStyle(pc::kDefaultFont, pc::kHorizDir, 1);
}

void DrawButtons(std::span<const Button> buttons) {
  for (const Button& button : buttons) MainButtons.DrawButton(button.caption, button.x, button.y);
}

// Places and shows the pointer and waits over the screen's buttons, "Quit"
// last, which leaves the run.
std::optional<std::size_t> Ask(std::span<const Button> buttons, std::int16_t pointer_x,
                               std::int16_t pointer_y) {
  MouseMoveTo(pointer_x, pointer_y);
  MouseShow();
  const std::optional<std::size_t> choice = MainButtons.WaitForChoice(buttons);
  if (choice == buttons.size() - 1) QuitProgram();
  return choice;
}

}  // namespace

void SetUpScreen() {
  SetPanelPalette();
  CheckMouse();
  RunState::Current().MainButtons.PressedLook = false;
  DrawPanel();
  pc::SetTextJustify(pc::kCenterText, pc::kTopText);
  pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, 4);
  RunState::Current().TitleText = "Pastorion"sv;
  DrawTitle(323, 66);
  UseRowTextSettings();
}

namespace {

void AskMood() {
  RunState& run = RunState::Current();
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
  pc::GetTime(hour, minute, second, hundredths);
  if (hour <= 11) {
    run.GreetingWord = "morning"sv;
  } else if (hour <= 17) {
    run.GreetingWord = "afternoon"sv;
  } else {
    run.GreetingWord = "evening"sv;
  }
  const std::string greeting = run.GreetingWord.str();
  WriteLeftLine(5, "Good " + greeting + "!");
  WriteLeftLine(7, "How's the ministry treating you this " + greeting + "?");
  WriteLeftLine(9, "Please use your left mouse button to click on the appropriate");
  WriteLeftLine(10, "box.");

  static constexpr std::array<Button, 4> kButtons{
      {{"Fine!", 170, 245}, {"Middling", 275, 245}, {"Terrible!", 400, 245}, kQuitButton}};
  DrawButtons(kButtons);
  static constexpr std::array<std::uint8_t, 3> kMoods{2, 1, 0};
  if (const auto choice = Ask(kButtons, 310, 275)) {
    StripClear(100, 225, 540, 275);
    run.Mood = kMoods[*choice];
  }
}

void AskFormOfAddress() {
  RunState& run = RunState::Current();
  if (run.Mood == 2) WriteLeftLine(12, "Excellent!");
  if (run.Mood == 1) WriteLeftLine(12, "Hmm... it has its ups and downs.");
  if (run.Mood == 0) WriteLeftLine(12, "Oh dear. Nobody said the ministry is easy.");
  pc::Delay(700);
  WriteLeftLine(14, "Tell me - since I can't see you from where I  am - are you  a");
  WriteLeftLine(15, "Brother or a Sister?");

  static constexpr std::array<Button, 3> kButtons{
      {{"Brother", 224, 323}, {"Sister", 360, 323}, kQuitButton}};
  DrawButtons(std::span(kButtons).first(2));
  if (const auto choice = Ask(kButtons, 313, 338)) {
    StripClear(150, 303, 490, 373);
    const bool sister = *choice == 1;
    run.FormOfAddress = sister ? "Sister"sv : "Brother"sv;
    run.SpouseWord = sister ? "husband"sv : "wife"sv;
  }
}

void Introduce() {
  WriteLeftLine(17, "Ah - thank you, " + RunState::Current().FormOfAddress.str() + "!");
  pc::Delay(700);
  WriteLeftLine(19, "Call me Jorim!");

  static constexpr std::array<Button, 3> kButtons{
      {{"Information", 216, 382}, {"Continue", 360, 382}, kQuitButton}};
  DrawButtons(std::span(kButtons).first(2));
  const auto choice = Ask(kButtons, 327, 402);
  if (choice == 0) {
    ClearPanel();
    ShowInformation();
  } else if (choice == 1) {
    StripClear(150, 362, 490, 412);
  }
  ClearPanel();
}

void Brief() {
  const RunState& run = RunState::Current();
  UseRowTextSettings();
  WriteLeftLine(5, "Well, " + run.FormOfAddress.str() + ", I'm here to talk about your ministry.");
  WriteRows(BriefingRows(run.Mood));
  WriteLeftLine(17, "Here we go then!...");

  static constexpr std::array<Button, 2> kButtons{{{"Continue", 288, 345}, kQuitButton}};
  DrawButtons(std::span(kButtons).first(1));
  if (Ask(kButtons, 320, 375)) StripClear(150, 295, 490, 345);
  ClearPanel();
  UseRowTextSettings();
}

}  // namespace

std::vector<ProseRow> BriefingRows(std::uint8_t mood) {
  std::vector<ProseRow> rows;
  if (mood == 0) rows.assign(kTerribleEncouragement.begin(), kTerribleEncouragement.end());
  if (mood == 1) rows.assign(kMiddlingEncouragement.begin(), kMiddlingEncouragement.end());
  if (mood == 2) rows.assign(kFineEncouragement.begin(), kFineEncouragement.end());
  rows.insert(rows.end(), kQuestionnaireAccount.begin(), kQuestionnaireAccount.end());
  return rows;
}

std::span<const ProseRow> InformationRows() { return kInformation; }

void ShowInformation() {
  UseRowTextSettings();
  WriteRows(InformationRows());
  RunState::Current().MainButtons.PressedLook = false;

  static constexpr std::array<Button, 2> kButtons{{{"Continue", 340, 389}, kQuitButton}};
  DrawButtons(std::span(kButtons).first(1));
  if (Ask(kButtons, 299, 399)) StripClear(150, 362, 490, 412);
}

void RunOpeningDialogue() {
  SetUpScreen();
  AskMood();
  AskFormOfAddress();
  FillStatementBank();
  Introduce();
  Brief();
}

}  // namespace pastorion
