// An 80 x 25 text screen as a VGA shows it in colour text mode, painted with
// the machine's own 8 x 8 glyphs.
//
// The picture is 640 x 400: cells 8 pixels wide and 16 high, each glyph line
// drawn twice, as the VGA scans the 200-line text modes. Its width is the
// graphics page's, so a host scales it by the page's own whole factor. Cells
// beyond 80 x 25 are not shown.
#pragma once

#include <cstdint>

#include "pc/text_screen.h"

namespace pastorion::host {

inline constexpr int kTextScreenWidth = 640;
inline constexpr int kTextScreenHeight = 400;
inline constexpr int kTextCellWidth = 8;
inline constexpr int kTextCellHeight = 16;

// The text mode's refresh: the cursor changes phase every 8 frames, blinking
// characters every 16, so a host that repaints every 8 frames shows both.
inline constexpr int kTextFrames_hz = 70;
inline constexpr int kCursorBlinkFrames = 8;

// Writes kTextScreenWidth x kTextScreenHeight pixels as 0xAARRGGBB; a row of
// the destination is `pitch` pixels apart from the next. `frame` counts the
// frames since the screen was first shown; frame 0 shows the cursor and the
// blinking characters.
void PaintTextScreen(const pc::TextScreen& screen, std::uint32_t* argb, int pitch, int frame = 0);

}  // namespace pastorion::host
