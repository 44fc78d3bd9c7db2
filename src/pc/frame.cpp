#include "pc/frame.h"

namespace pc {
namespace {

// The palette registers of the 16 colours in the 16-colour modes.
constexpr std::array<std::uint8_t, Frame::kPaletteRegisters> kStandardPalette = {
    0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The 64 colours of the EGA colour set: bits 0-2 add two thirds of blue,
// green and red, bits 3-5 one third.
std::array<std::uint8_t, 3> EgaColour(int index) {
  auto component = [index](int high_bit, int low_bit) {
    return static_cast<std::uint8_t>(((index >> high_bit) & 1) * 42 +
                                     ((index >> low_bit) & 1) * 21);
  };
  return {component(2, 5), component(1, 4), component(0, 3)};
}

std::uint8_t To8Bits(std::uint8_t v6) { return static_cast<std::uint8_t>((v6 << 2) | (v6 >> 4)); }

}  // namespace

Frame::Frame() { Reset(GraphicsModeKind::kVga16); }

void Frame::Reset(GraphicsModeKind mode) {
  CountChange();
  mode_ = mode;
  pixels_.fill(0);
  description = {};
  palette_ = kStandardPalette;
  for (auto& entry : dac_) entry = {0, 0, 0};
  if (mode == GraphicsModeKind::kIbm8514) {
    // Colour numbers go straight to the DAC: its first 16 registers hold the
    // 16 standard colours.
    for (int c = 0; c < kPaletteRegisters; ++c) dac_[c] = EgaColour(kStandardPalette[c]);
  } else {
    for (int d = 0; d < 64; ++d) dac_[d] = EgaColour(d);
  }
}

void Frame::set_dac(int d, std::uint8_t r6, std::uint8_t g6, std::uint8_t b6) {
  dac_[d] = {static_cast<std::uint8_t>(r6 & 0x3F), static_cast<std::uint8_t>(g6 & 0x3F),
             static_cast<std::uint8_t>(b6 & 0x3F)};
}

Rgb8 Frame::ColourRgb(std::uint8_t colour) const {
  std::array<std::uint8_t, 3> v6{};
  switch (mode_) {
    case GraphicsModeKind::kVga16:
      v6 = dac_[palette_[colour & (kPaletteRegisters - 1)]];
      break;
    case GraphicsModeKind::kIbm8514:
      v6 = dac_[colour];
      break;
    case GraphicsModeKind::kMcga2:
      // One bit a pixel on the display: every colour but 0 is the foreground.
      v6 = colour == 0 ? std::array<std::uint8_t, 3>{0, 0, 0}
                       : std::array<std::uint8_t, 3>{63, 63, 63};
      break;
  }
  return {To8Bits(v6[0]), To8Bits(v6[1]), To8Bits(v6[2])};
}

}  // namespace pc
