// The graphics library's default font: 8 x 8 cells of the 256 characters of
// code page 437 or 850, as the machine's active code page says, and the text
// screen's glyphs under either.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "pc/host.h"
#include "pc/painter.h"

namespace pc {

inline constexpr int kBitmapCellSize = 8;

// Eight rows, top row first, most significant bit leftmost.
const std::array<std::uint8_t, 8>& BitmapGlyph(std::uint8_t character, CodePage code_page);

// Draws `text` from (left, top), each cell `scale` times 8 pixels square. Set
// bits take `colour`; clear bits leave the page as it was.
void DrawBitmapText(Painter& painter, int left, int top, std::string_view text, std::uint8_t colour,
                    int scale, CodePage code_page);

}  // namespace pc
