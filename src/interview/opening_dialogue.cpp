#include "interview/opening_dialogue.h"

#include <array>
#include <optional>
#include <string>

#include "hw/mouse_services.h"
#include "interview/opening_dialogue_es.h"
#include "pc/crt.h"
#include "pc/dos.h"
#include "pc/graphics.h"
#include "questionnaire/statement_bank.h"
#include "run_state/edition.h"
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

constexpr DialogueWords kDialogue{
    .greetings = {{
        {0, "morning", "Good morning!", "How's the ministry treating you this morning?"},
        {12, "afternoon", "Good afternoon!", "How's the ministry treating you this afternoon?"},
        {18, "evening", "Good evening!", "How's the ministry treating you this evening?"},
    }},
    .instruction = {"Please use your left mouse button to click on the appropriate", "box."},
    .mood_buttons = {{{"Fine!", 170, 245}, {"Middling", 275, 245}, {"Terrible!", 400, 245}}},
    .replies = {"Oh dear. Nobody said the ministry is easy.", "Hmm... it has its ups and downs.",
                "Excellent!"},
    .address_question = {"Tell me - since I can't see you from where I  am - are you  a",
                         "Brother or a Sister?"},
    .address_buttons = {{{kAddressWords.brother, 224, 323}, {kAddressWords.sister, 360, 323}}},
    .thanks_lead = "Ah - thank you, ",
    .thanks_tail = "!",
    .introduction = "Call me Jorim!",
    .introduction_buttons = {{{"Information", 216, 382}, {"Continue", 360, 382}}},
    .briefing_lead = "Well, ",
    .briefing_tail = ", I'm here to talk about your ministry.",
    .encouragements = {kTerribleEncouragement, kMiddlingEncouragement, kFineEncouragement},
    .questionnaire_account = kQuestionnaireAccount,
    .send_off = "Here we go then!...",
    .briefing_continue = {"Continue", 288, 345},
    .information = kInformation,
    .information_continue = {"Continue", 340, 389},
};

const DialogueWords& Words() { return InEdition(kDialogue, es::Dialogue()); }

void WriteRows(std::span<const ProseRow> rows) {
  for (const ProseRow& row : rows) WriteLeftLine(row.row, row.text);
}

// Every screen but the title draws in the 8 x 8 font, left and top justified.
void UseRowTextSettings() {
  pc::SetTextJustify(pc::kLeftText, pc::kTopText);
  pc::SetTextStyle(pc::kDefaultFont, pc::kHorizDir, 1);
}

// A screen's own buttons and the Quit button after them, as its wait tests
// them.
template <std::size_t N>
std::array<Button, N + 1> WithQuit(const std::array<Button, N>& own) {
  std::array<Button, N + 1> buttons{};
  for (std::size_t i = 0; i < N; ++i) buttons[i] = own[i];
  buttons[N] = QuitButtonInEdition();
  return buttons;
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

const DialogueWords& Dialogue() { return kDialogue; }

const Greeting& GreetingAt(const DialogueWords& words, std::uint16_t hour) {
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < words.greetings.size(); ++i) {
    if (hour >= words.greetings[i].first_hour) chosen = i;
  }
  return words.greetings[chosen];
}

std::vector<ProseRow> BriefingRows(const DialogueWords& words, std::uint8_t mood) {
  std::vector<ProseRow> rows;
  if (mood < words.encouragements.size()) {
    rows.assign(words.encouragements[mood].begin(), words.encouragements[mood].end());
  }
  rows.insert(rows.end(), words.questionnaire_account.begin(), words.questionnaire_account.end());
  return rows;
}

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
  const DialogueWords& words = Words();
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
  pc::GetTime(hour, minute, second, hundredths);
  const Greeting& greeting = GreetingAt(words, hour);
  run.GreetingWord = greeting.word;
  WriteLeftLine(5, greeting.salutation);
  WriteLeftLine(7, greeting.question);
  WriteLeftLine(9, words.instruction[0]);
  WriteLeftLine(10, words.instruction[1]);

  const auto buttons = WithQuit(words.mood_buttons);
  DrawButtons(buttons);
  static constexpr std::array<std::uint8_t, 3> kMoods{2, 1, 0};
  if (const auto choice = Ask(buttons, 310, 275)) {
    StripClear(100, 225, 540, 275);
    run.Mood = kMoods[*choice];
  }
}

void AskFormOfAddress() {
  RunState& run = RunState::Current();
  const DialogueWords& words = Words();
  // A mood outside 0 to 2 has no reply.
  if (run.Mood < words.replies.size()) WriteLeftLine(12, words.replies[run.Mood]);
  pc::Delay(700);
  WriteLeftLine(14, words.address_question[0]);
  WriteLeftLine(15, words.address_question[1]);

  const auto buttons = WithQuit(words.address_buttons);
  DrawButtons(std::span(buttons).first(2));
  if (const auto choice = Ask(buttons, 313, 338)) {
    StripClear(150, 303, 490, 373);
    const bool sister = *choice == 1;
    const AddressWords& address = AddressWordsInEdition();
    run.FormOfAddress = sister ? address.sister : address.brother;
    run.SpouseWord = sister ? address.husband : address.wife;
  }
}

void Introduce() {
  const DialogueWords& words = Words();
  WriteLeftLine(17, std::string(words.thanks_lead) + RunState::Current().FormOfAddress.str() +
                        std::string(words.thanks_tail));
  pc::Delay(700);
  WriteLeftLine(19, words.introduction);

  const auto buttons = WithQuit(words.introduction_buttons);
  DrawButtons(std::span(buttons).first(2));
  const auto choice = Ask(buttons, 327, 402);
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
  const DialogueWords& words = Words();
  UseRowTextSettings();
  WriteLeftLine(5, std::string(words.briefing_lead) + run.FormOfAddress.str() +
                       std::string(words.briefing_tail));
  WriteRows(BriefingRows(words, run.Mood));
  WriteLeftLine(17, words.send_off);

  const auto buttons = WithQuit(std::array{words.briefing_continue});
  DrawButtons(std::span(buttons).first(1));
  if (Ask(buttons, 320, 375)) StripClear(150, 295, 490, 345);
  ClearPanel();
  UseRowTextSettings();
}

}  // namespace

void ShowInformation() {
  const DialogueWords& words = Words();
  UseRowTextSettings();
  WriteRows(words.information);
  RunState::Current().MainButtons.PressedLook = false;

  const auto buttons = WithQuit(std::array{words.information_continue});
  DrawButtons(std::span(buttons).first(1));
  if (Ask(buttons, 299, 399)) StripClear(150, 362, 490, 412);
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
