// The graphics page and the colour hardware behind it: what a host shows.
#pragma once

#include <array>
#include <cstdint>

#include "pc/screen_description.h"

namespace pc {

struct Rgb8 {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// How the page's colour numbers become colours in the mode the library is
// in. Every mode is 640 pixels wide; its 200, 350, 400 or 480 lines are the
// top lines of the page, which is always kWidth x kHeight.
enum class GraphicsModeKind : std::uint8_t {
  kVga16,    // 16 colours through 16 palette registers and the DAC
  kMcga2,    // 2 colours
  kIbm8514,  // 256 colours straight through the DAC
};

class Frame {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kPaletteRegisters = 16;
  static constexpr int kDacRegisters = 256;

  Frame();

  // Back to the state the graphics library starts a mode with: a black page,
  // the standard 16-colour palette.
  void Reset(GraphicsModeKind mode);

  GraphicsModeKind mode() const { return mode_; }

  std::uint8_t Pixel(int x, int y) const { return pixels_[y * kWidth + x]; }
  void SetPixel(int x, int y, std::uint8_t colour) { pixels_[y * kWidth + x] = colour; }
  // Row y's kWidth pixels, left to right, for painting a span at once.
  std::uint8_t* row(int y) { return pixels_.data() + y * kWidth; }
  const std::uint8_t* row(int y) const { return pixels_.data() + y * kWidth; }
  const std::array<std::uint8_t, kWidth * kHeight>& pixels() const { return pixels_; }

  // Palette register p (0..15) selects a DAC register; DAC registers hold
  // 6-bit red, green and blue.
  std::uint8_t palette_register(int p) const { return palette_[p]; }
  void set_palette_register(int p, std::uint8_t dac) { palette_[p] = dac; }
  const std::array<std::uint8_t, 3>& dac(int d) const { return dac_[d]; }
  void set_dac(int d, std::uint8_t r6, std::uint8_t g6, std::uint8_t b6);

  // The colour a colour number shows as on the display, 8 bits a component:
  // v6 to 8 bits is (v << 2) | (v >> 4).
  Rgb8 ColourRgb(std::uint8_t colour) const;

  // Grows with every change of the page, its palette or its mode, so that a
  // host that remembers the count it showed can tell whether the page changed
  // without reading it. Whoever draws into the page counts the change; the
  // pointer is told apart by its own fields.
  std::uint64_t changes() const { return changes_; }
  void CountChange() { ++changes_; }

  // The pointer is not part of the page: hosts draw it over the frame.
  bool pointer_visible = false;
  int pointer_x = 0;
  int pointer_y = 0;

  // What the program has said of the screen; the page itself does not show it.
  ScreenDescription description;

 private:
  GraphicsModeKind mode_ = GraphicsModeKind::kVga16;
  std::uint64_t changes_ = 0;
  std::array<std::uint8_t, kWidth * kHeight> pixels_{};
  std::array<std::uint8_t, kPaletteRegisters> palette_{};
  std::array<std::array<std::uint8_t, 3>, kDacRegisters> dac_{};
};

}  // namespace pc
