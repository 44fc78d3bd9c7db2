#include "host/common/text_screen_painter.h"

#include <algorithm>
#include <array>

#include "pc/bitmap_font.h"

namespace pastorion::host {
namespace {

// The 16 text colours through the standard palette registers and the DAC's
// power-on values (two thirds and one third of each component; brown's green
// is one third).
constexpr std::array<std::uint32_t, 16> kTextColours = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

constexpr int kColumns = kTextScreenWidth / kTextCellWidth;
constexpr int kRows = kTextScreenHeight / kTextCellHeight;
constexpr int kLineRepeat = kTextCellHeight / pc::kBitmapCellSize;
constexpr std::uint8_t kBlinkBit = 0x80;

void PaintCell(const pc::TextCell& cell, bool blink_shown, std::uint32_t* top_left, int pitch) {
  // Bit 7 blinks the character; the background has three bits.
  const std::uint32_t background = kTextColours[(cell.attribute >> 4) & 7];
  const std::uint32_t foreground = kTextColours[cell.attribute & 15];
  const bool glyph_shown = blink_shown || (cell.attribute & kBlinkBit) == 0;
  const auto& glyph = pc::BitmapGlyph(cell.character);
  for (int y = 0; y < kTextCellHeight; ++y) {
    const std::uint8_t bits = glyph_shown ? glyph[static_cast<std::size_t>(y / kLineRepeat)] : 0;
    std::uint32_t* row = top_left + y * pitch;
    for (int x = 0; x < kTextCellWidth; ++x) {
      row[x] = ((bits >> (7 - x)) & 1) != 0 ? foreground : background;
    }
  }
}

// The cursor's start and end lines count in the 8 lines of the BIOS's
// character cell; a start line after the end line hides it.
void PaintCursor(const pc::TextScreen& screen, std::uint32_t* argb, int pitch) {
  const int column = screen.cursor_column();
  const int row = screen.cursor_row();
  if (column > kColumns || row > kRows) return;
  const int first = std::max(screen.cursor_start_line(), 0);
  const int last = std::min(screen.cursor_end_line(), pc::kBitmapCellSize - 1);
  if (first > last) return;
  const std::uint32_t colour = kTextColours[screen.Cell(column, row).attribute & 15];
  std::uint32_t* cell = argb + (row - 1) * kTextCellHeight * pitch + (column - 1) * kTextCellWidth;
  for (int y = first * kLineRepeat; y < (last + 1) * kLineRepeat; ++y) {
    std::fill_n(cell + y * pitch, kTextCellWidth, colour);
  }
}

}  // namespace

void PaintTextScreen(const pc::TextScreen& screen, std::uint32_t* argb, int pitch, int frame) {
  const bool cursor_shown = (frame / kCursorBlinkFrames) % 2 == 0;
  const bool blink_shown = (frame / (2 * kCursorBlinkFrames)) % 2 == 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      std::uint32_t* top_left =
          argb + (row - 1) * kTextCellHeight * pitch + (column - 1) * kTextCellWidth;
      if (column > screen.columns() || row > screen.rows()) {
        for (int y = 0; y < kTextCellHeight; ++y) {
          std::fill_n(top_left + y * pitch, kTextCellWidth, kTextColours[0]);
        }
        continue;
      }
      PaintCell(screen.Cell(column, row), blink_shown, top_left, pitch);
    }
  }
  if (cursor_shown) PaintCursor(screen, argb, pitch);
}

}  // namespace pastorion::host
