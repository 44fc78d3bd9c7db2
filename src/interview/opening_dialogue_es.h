// The Spanish edition's opening dialogue: its rows, buttons and words, screen
// by screen, where the English dialogue has them. Texts are code page 850
// bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "interview/opening_dialogue.h"
#include "ui/push_button.h"

namespace pastorion::es {

// Rows 5 and 7 of the first screen, for the hours from `first_hour` on. A
// Spanish greeting is a whole phrase, not a word in a fixed row.
struct Greeting {
  std::uint8_t first_hour;
  std::string_view salutation;  // row 5
  std::string_view question;    // row 7
};

struct DialogueWords {
  std::array<Greeting, 3> greetings;                 // morning, afternoon, evening
  std::array<std::string_view, 2> instruction;       // rows 9 and 10
  std::array<Button, 3> mood_buttons;                // Fine, Middling, Terrible
  std::array<std::string_view, 3> replies;           // row 12 for Mood 0, 1 and 2
  std::array<std::string_view, 2> address_question;  // rows 14 and 15
  std::array<Button, 2> address_buttons;             // Brother, Sister
  std::string_view brother;                          // the FormOfAddress words
  std::string_view sister;
  std::string_view wife;         // the SpouseWord words: a Sister's is `husband`,
  std::string_view husband;      // which selects every Sister's wording
  std::string_view thanks_lead;  // row 17: lead, FormOfAddress, tail
  std::string_view thanks_tail;
  std::string_view introduction;               // row 19
  std::array<Button, 2> introduction_buttons;  // Information, Continue
  std::string_view briefing_lead;              // the briefing's row 5: lead,
  std::string_view briefing_tail;              // FormOfAddress, tail
  std::string_view send_off;                   // the briefing's row 17
  Button briefing_continue;
  Button information_continue;
};

const DialogueWords& Dialogue();

// The greeting for an hour of the clock, 0 to 23: "tardes" runs on to 19,
// since Spanish keeps the afternoon until nightfall.
const Greeting& GreetingAt(std::uint16_t hour);

// As the English BriefingRows and InformationRows, on the same rows.
std::vector<ProseRow> BriefingRows(std::uint8_t mood);
std::span<const ProseRow> InformationRows();

}  // namespace pastorion::es
