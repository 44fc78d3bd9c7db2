// The page as the display shows it: each colour number through the palette
// and the DAC, and the pointer drawn over it while it is visible.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/frame.h"

namespace pastorion::host {

// Writes Frame::kWidth x Frame::kHeight pixels as 0xAARRGGBB; a row of the
// destination is `pitch` pixels apart from the next.
void PaintFrame(const pc::Frame& frame, std::uint32_t* argb, int pitch);

// Paints a picture a host keeps (a texture) from one frame to the next,
// repainting only the rows that look different: most changes touch a button
// or two, or only the pointer.
class FramePainter {
 public:
  struct Rows {
    int first = 0;
    int end = 0;  // one past the last
    friend bool operator==(const Rows&, const Rows&) = default;
  };

  // The rows where `frame` looks different from the frame compared last, in
  // order and apart from each other; every row the first time and after
  // Forget. The frame becomes the one compared last.
  const std::vector<Rows>& Compare(const pc::Frame& frame);

  // Paints rows of the frame compared last; `argb` is the first of them, and
  // a row is `pitch` pixels apart from the next.
  void Paint(const pc::Frame& frame, Rows rows, std::uint32_t* argb, int pitch) const;

  // The picture is lost: the next frame is painted whole.
  void Forget() { compared_any_ = false; }

 private:
  using Colours = std::array<std::uint32_t, 256>;
  void MarkPointer(bool visible, int tip_y);

  bool compared_any_ = false;
  Colours colours_{};
  std::uint64_t changes_ = 0;
  bool pointer_visible_ = false;
  int pointer_x_ = 0;
  int pointer_y_ = 0;
  std::vector<std::uint8_t> pixels_;  // the colour numbers compared last
  std::array<bool, pc::Frame::kHeight> changed_{};
  std::vector<Rows> rows_;
};

// The arrow's tip is the pointer's position.
inline constexpr int kPointerWidth = 12;
inline constexpr int kPointerHeight = 19;
inline constexpr std::uint32_t kPointerOutline = 0xFF000000;
inline constexpr std::uint32_t kPointerFill = 0xFFFFFFFF;

}  // namespace pastorion::host
