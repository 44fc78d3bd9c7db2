// The graphics library's default font: 8 x 8 cells of all 256 code page 437
// characters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "pc/painter.h"

namespace pc {

inline constexpr int kBitmapCellSize = 8;

// Eight rows, top row first, most significant bit leftmost.
const std::array<std::uint8_t, 8>& BitmapGlyph(std::uint8_t character);

// Draws `text` from (left, top), each cell `scale` times 8 pixels square. Set
// bits take `colour`; clear bits leave the page as it was.
void DrawBitmapText(Painter& painter, int left, int top, std::string_view text, std::uint8_t colour,
                    int scale);

}  // namespace pc
