#include "host/common/text_screen_painter.h"

#include <array>

#include "pc/bitmap_font.h"

namespace pastorion::host {
namespace {

// The sixteen colours of a colour text mode, attribute nibble order.
constexpr std::array<std::uint32_t, 16> kTextColours = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

}  // namespace

void PaintTextScreen(const pc::TextScreen& screen, pc::CodePage code_page, std::uint32_t* argb,
                     int pitch) {
  constexpr int kLinesPerGlyphRow = kTextCellHeight / pc::kBitmapCellSize;
  for (int row = 1; row <= screen.rows(); ++row) {
    for (int column = 1; column <= screen.columns(); ++column) {
      const pc::TextCell& cell = screen.Cell(column, row);
      const std::uint32_t foreground = kTextColours[cell.attribute & 0x0F];
      const std::uint32_t background = kTextColours[(cell.attribute >> 4) & 0x07];
      const auto& glyph = pc::BitmapGlyph(cell.character, code_page);
      std::uint32_t* cell_origin =
          argb + (row - 1) * kTextCellHeight * pitch + (column - 1) * kTextCellWidth;
      for (int line = 0; line < kTextCellHeight; ++line) {
        const std::uint8_t bits = glyph[static_cast<std::size_t>(line / kLinesPerGlyphRow)];
        std::uint32_t* out = cell_origin + line * pitch;
        for (int x = 0; x < kTextCellWidth; ++x) {
          out[x] = (bits & (0x80 >> x)) != 0 ? foreground : background;
        }
      }
    }
  }
}

}  // namespace pastorion::host
