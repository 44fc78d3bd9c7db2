// The text screen as a colour display shows it: every cell's character in the
// 8 x 8 glyphs of the active code page, in its foreground colour on its
// background, each glyph row shown on two lines as a VGA shows the short font.
#pragma once

#include <cstdint>

#include "pc/host.h"
#include "pc/text_screen.h"

namespace pastorion::host {

inline constexpr int kTextCellWidth = 8;
inline constexpr int kTextCellHeight = 16;

// Writes columns x 8 by rows x 16 pixels as 0xAARRGGBB; a row of the
// destination is `pitch` pixels apart from the next. The blink bit shows as
// the character lit, the way a still picture catches it.
void PaintTextScreen(const pc::TextScreen& screen, pc::CodePage code_page, std::uint32_t* argb,
                     int pitch);

}  // namespace pastorion::host
