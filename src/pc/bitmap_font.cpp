#include "pc/bitmap_font.h"

namespace pc {
namespace {

#include "fonts/cp437_8x8.inc"
#include "fonts/cp850_8x8.inc"

}  // namespace

const std::array<std::uint8_t, 8>& BitmapGlyph(std::uint8_t character, CodePage code_page) {
  // The two code pages share their lower half.
  if (code_page == CodePage::k850 && character >= 0x80) {
    return kCp850HighGlyphs8x8[character - 0x80];
  }
  return kCp437Glyphs8x8[character];
}

void DrawBitmapText(Painter& painter, int left, int top, std::string_view text, std::uint8_t colour,
                    int scale, CodePage code_page) {
  if (scale == 1) {
    painter.PaintBitmapRow8x8(
        left, top, static_cast<int>(text.size()),
        [&](int i) -> const auto& {
          return BitmapGlyph(static_cast<std::uint8_t>(text[i]), code_page);
        },
        colour);
    return;
  }
  for (const char c : text) {
    const auto& glyph = BitmapGlyph(static_cast<std::uint8_t>(c), code_page);
    for (int row = 0; row < kBitmapCellSize; ++row) {
      for (int column = 0; column < kBitmapCellSize; ++column) {
        if (!((glyph[row] >> (7 - column)) & 1)) continue;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            painter.Plot(left + column * scale + dx, top + row * scale + dy, colour);
          }
        }
      }
    }
    left += kBitmapCellSize * scale;
  }
}

}  // namespace pc
