// The page as the display shows it: each colour number through the palette
// and the DAC, and the pointer drawn over it while it is visible.
#pragma once

#include <cstdint>

#include "pc/frame.h"

namespace pastorion::host {

// Writes Frame::kWidth x Frame::kHeight pixels as 0xAARRGGBB; a row of the
// destination is `pitch` pixels apart from the next.
void PaintFrame(const pc::Frame& frame, std::uint32_t* argb, int pitch);

// The arrow's tip is the pointer's position.
inline constexpr int kPointerWidth = 12;
inline constexpr int kPointerHeight = 19;
inline constexpr std::uint32_t kPointerOutline = 0xFF000000;
inline constexpr std::uint32_t kPointerFill = 0xFFFFFFFF;

}  // namespace pastorion::host
