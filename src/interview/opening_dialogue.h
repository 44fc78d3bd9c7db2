// The screen set-up and the opening dialogue: greeting and mood, form of
// address, introduction with the information screen, and the briefing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ui/push_button.h"

namespace pastorion {

// The screen set-up: colours, the mouse check, the panel and its title, and
// the text settings every later screen draws with.
void SetUpScreen();

// Sets up the screen every later screen draws on, then runs the dialogue.
// Returns with the panel cleared and the 8 x 8 font set, left and top
// justified.
void RunOpeningDialogue();

// The information screen, entered from the introduction with the panel
// already cleared.
void ShowInformation();

// One stored row of prose and the panel row it is written on. Rows with
// consecutive numbers form a paragraph.
struct ProseRow {
  std::uint16_t row;
  std::string_view text;
};

// Rows 5 and 7 of the first screen, for the hours from `first_hour` on, and
// the GreetingWord they leave: a greeting is a whole phrase, since another
// language's greeting may agree with its word.
struct Greeting {
  std::uint8_t first_hour;
  std::string_view word;
  std::string_view salutation;  // row 5
  std::string_view question;    // row 7
};

// Every row and button of the dialogue in one edition, screen by screen.
struct DialogueWords {
  std::array<Greeting, 3> greetings;                 // morning, afternoon, evening
  std::array<std::string_view, 2> instruction;       // rows 9 and 10
  std::array<Button, 3> mood_buttons;                // Fine, Middling, Terrible
  std::array<std::string_view, 3> replies;           // row 12 for Mood 0, 1 and 2
  std::array<std::string_view, 2> address_question;  // rows 14 and 15
  std::array<Button, 2> address_buttons;             // Brother, Sister
  std::string_view thanks_lead;                      // row 17: lead, FormOfAddress, tail
  std::string_view thanks_tail;
  std::string_view introduction;               // row 19
  std::array<Button, 2> introduction_buttons;  // Information, Continue
  std::string_view briefing_lead;              // the briefing's row 5: lead,
  std::string_view briefing_tail;              // FormOfAddress, tail
  // The briefing's encouragement on rows 7 and 8, for Mood 0, 1 and 2, and
  // its account of the questionnaire on rows 10 to 15.
  std::array<std::span<const ProseRow>, 3> encouragements;
  std::span<const ProseRow> questionnaire_account;
  std::string_view send_off;  // the briefing's row 17
  Button briefing_continue;
  std::span<const ProseRow> information;  // the information screen's rows 5 to 20
  Button information_continue;
};

// The English edition's dialogue; the Spanish one's is in
// opening_dialogue_es.h.
const DialogueWords& Dialogue();

// The greeting for an hour of the clock, 0 to 23.
const Greeting& GreetingAt(const DialogueWords& words, std::uint16_t hour);

// The briefing's prose for a mood: the encouragement on rows 7 and 8 (none
// for a mood outside 0 to 2) and the account of the questionnaire on rows
// 10 to 15.
std::vector<ProseRow> BriefingRows(const DialogueWords& words, std::uint8_t mood);

}  // namespace pastorion
