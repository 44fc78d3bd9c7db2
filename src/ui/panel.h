// The panel every screen is drawn on: palette, bevelled panel and banner,
// the title, shadowed text rows and clearing.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/short_string.h"

namespace pastorion {

struct PanelState {
  pc::ShortString<255> TitleText;
};
extern PanelState Panel;

void SetPanelPalette();
void DrawPanel();
void DrawTitle(std::int16_t x, std::int16_t y);
// Shadowed text on a panel row (top at 15 * row + 54), left column x = 77,
// right column x = 269.
void WriteLeftLine(std::uint16_t row, std::string_view text);
void WriteRightLine(std::uint16_t row, std::string_view text);
// Repaints the working area in the face colour; the banner and "Quit" stay.
void ClearPanel();
// A solid fill in the face colour over one rectangle, edges included.
void StripClear(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);

}  // namespace pastorion
