// The screen set-up and the opening dialogue: greeting and mood, form of
// address, introduction with the information screen, and the briefing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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

// The briefing's prose for a mood: the encouragement on rows 7 and 8 (none
// for a mood outside 0 to 2) and the account of the questionnaire on rows
// 10 to 15.
std::vector<ProseRow> BriefingRows(std::uint8_t mood);

// The information screen's rows 5 to 20.
std::span<const ProseRow> InformationRows();

}  // namespace pastorion
