// The panel every screen is drawn on: palette, bevelled panel and banner,
// the title, shadowed text rows and clearing.
#pragma once

#include <cstdint>
#include <string_view>

namespace pastorion {

// The grid of the text rows, in the 8 x 8 font: row r has its top 15 pixels
// below row r - 1, rows 5 to 21 being the screens' working rows.
constexpr std::int16_t PanelRowTop(int row) { return static_cast<std::int16_t>(15 * row + 54); }
inline constexpr std::int16_t kLeftColumnX = 77;
inline constexpr std::int16_t kRightColumnX = 269;

void SetPanelPalette();
void DrawPanel();
void DrawTitle(std::int16_t x, std::int16_t y);
// Shadowed text on a panel row, in the left or the right column.
void WriteLeftLine(std::uint16_t row, std::string_view text);
void WriteRightLine(std::uint16_t row, std::string_view text);
// Repaints the working area in the face colour; the banner and "Quit" stay.
void ClearPanel();
// A solid fill in the face colour over one rectangle, edges included.
void StripClear(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);

}  // namespace pastorion
