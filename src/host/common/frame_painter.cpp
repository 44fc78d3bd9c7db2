#include "host/common/frame_painter.h"

#include <array>

namespace pastorion::host {
namespace {

// 'B' outline, 'W' fill, '.' the page shows through.
constexpr std::array<const char*, kPointerHeight> kArrow = {
    "B...........", "BB..........", "BWB.........", "BWWB........", "BWWWB.......",
    "BWWWWB......", "BWWWWWB.....", "BWWWWWWB....", "BWWWWWWWB...", "BWWWWWWWWB..",
    "BWWWWWWWWWB.", "BWWWWWWBBBBB", "BWWWBWWB....", "BWWBBWWB....", "BWB..BWWB...",
    "BB...BWWB...", "B.....BWWB..", "......BWWB..", ".......BB...",
};

std::uint32_t Argb(pc::Rgb8 rgb) {
  return 0xFF000000u | (std::uint32_t{rgb.r} << 16) | (std::uint32_t{rgb.g} << 8) | rgb.b;
}

void DrawPointer(int tip_x, int tip_y, std::uint32_t* argb, int pitch) {
  for (int row = 0; row < kPointerHeight; ++row) {
    const int y = tip_y + row;
    if (y < 0 || y >= pc::Frame::kHeight) continue;
    for (int column = 0; column < kPointerWidth; ++column) {
      const int x = tip_x + column;
      const char dot = kArrow[static_cast<std::size_t>(row)][column];
      if (x < 0 || x >= pc::Frame::kWidth || dot == '.') continue;
      argb[y * pitch + x] = dot == 'B' ? kPointerOutline : kPointerFill;
    }
  }
}

}  // namespace

void PaintFrame(const pc::Frame& frame, std::uint32_t* argb, int pitch) {
  std::array<std::uint32_t, 256> shown{};
  for (int colour = 0; colour < 256; ++colour) {
    shown[static_cast<std::size_t>(colour)] = Argb(frame.ColourRgb(static_cast<std::uint8_t>(colour)));
  }
  for (int y = 0; y < pc::Frame::kHeight; ++y) {
    std::uint32_t* row = argb + y * pitch;
    for (int x = 0; x < pc::Frame::kWidth; ++x) row[x] = shown[frame.Pixel(x, y)];
  }
  if (frame.pointer_visible) DrawPointer(frame.pointer_x, frame.pointer_y, argb, pitch);
}

}  // namespace pastorion::host
