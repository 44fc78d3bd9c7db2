// The rasterisers of the graphics library: pixels, lines, filled rectangles
// and flood fills, painted into a Frame and clipped to the mode's page.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pc/frame.h"

namespace pc {

// An 8 x 8 fill pattern on the screen's absolute grid: row y & 7, bit
// 7 - (x & 7). Set bits take `colour`, clear bits the background colour 0.
struct FillPattern {
  std::array<std::uint8_t, 8> rows{};
  std::uint8_t colour = 0;

  static FillPattern Solid(std::uint8_t colour);
  std::uint8_t ColourAt(int x, int y) const {
    return (rows[y & 7] >> (7 - (x & 7))) & 1 ? colour : 0;
  }
};

class Painter {
 public:
  explicit Painter(Frame& frame);

  // The page of the current mode: columns 0..width-1, rows 0..height-1 of
  // the frame. Everything painted is clipped to it.
  void SetPage(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  void Plot(int x, int y, std::uint8_t colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) frame_.SetPixel(x, y, colour);
  }

  // Bresenham from (x0, y0) to (x1, y1), both end points included.
  void DrawLine(int x0, int y0, int x1, int y1, std::uint8_t colour);

  // Corners in either order, edges included.
  void FillRect(int x1, int y1, int x2, int y2, const FillPattern& pattern);

  // Paints the 4-connected region around the seed that holds no pixel of the
  // border colour. A seed on the border colour or outside the page paints
  // nothing.
  void FloodFill(int x, int y, std::uint8_t border, const FillPattern& pattern);

 private:
  struct Seed {
    int x, y;
  };

  bool Fillable(int x, int y, std::uint8_t border) const {
    return reached_[y * Frame::kWidth + x] != fill_ && frame_.Pixel(x, y) != border;
  }
  void PushRuns(int left, int right, int y, std::uint8_t border);

  Frame& frame_;
  int width_ = Frame::kWidth;
  int height_ = Frame::kHeight;
  // Flood fill scratch, kept between calls: pixels already painted (a pattern
  // may paint the border colour, so the page alone cannot tell), marked with
  // the number of the fill that painted them, and the seeds still to visit.
  std::vector<std::uint32_t> reached_;
  std::uint32_t fill_ = 0;
  std::vector<Seed> seeds_;
};

}  // namespace pc
