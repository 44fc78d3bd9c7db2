// The rasterisers of the graphics library: pixels, lines, filled rectangles,
// flood fills and 8 x 8 bitmaps, painted into a Frame and clipped to
// the mode's page.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "pc/frame.h"

namespace pc {

// An 8 x 8 fill pattern on the screen's absolute grid: row y & 7, bit
// 7 - (x & 7). Set bits take `colour`, clear bits the background colour 0.
struct FillPattern {
  std::array<std::uint8_t, 8> rows{};
  std::uint8_t colour = 0;

  static FillPattern Solid(std::uint8_t colour);
};

class Painter {
 public:
  explicit Painter(Frame& frame);

  // The page of the current mode: columns 0..width-1, rows 0..height-1 of
  // the frame. Everything painted is clipped to it.
  void SetPage(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  bool OnPage(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  void Plot(int x, int y, std::uint8_t colour) {
    if (OnPage(x, y)) frame_.SetPixel(x, y, colour);
  }

  // Bresenham from (x0, y0) to (x1, y1), both end points included.
  void DrawLine(int x0, int y0, int x1, int y1, std::uint8_t colour);

  // Corners in either order, edges included.
  void FillRect(int x1, int y1, int x2, int y2, const FillPattern& pattern);

  // Paints the 4-connected region around the seed that holds no pixel of the
  // border colour. A seed on the border colour or outside the page paints
  // nothing.
  void FloodFill(int x, int y, std::uint8_t border, const FillPattern& pattern);

  // Paints an 8 x 8 bitmap from (left, top), one byte a row, most
  // significant bit leftmost: set bits take `colour`, clear bits leave the
  // page as it was.
  void PaintBitmap8x8(int left, int top, const std::array<std::uint8_t, 8>& rows,
                      std::uint8_t colour) {
    if (left < 0 || top < 0 || left + 8 > width_ || top + 8 > height_) {
      PaintBitmap8x8Clipped(left, top, rows, colour);
      return;
    }
    StoreBitmap8x8(frame_.row(top) + left, rows, colour);
  }

  // Paints `count` 8 x 8 bitmaps side by side from (left, top), the i-th of
  // them bitmap_at(i), as PaintBitmap8x8 would one after another.
  template <typename BitmapAt>
  void PaintBitmapRow8x8(int left, int top, int count, BitmapAt bitmap_at, std::uint8_t colour) {
    if (left < 0 || top < 0 || left + 8 * count > width_ || top + 8 > height_) {
      for (int i = 0; i < count; ++i) PaintBitmap8x8(left + 8 * i, top, bitmap_at(i), colour);
      return;
    }
    std::uint8_t* pixels = frame_.row(top) + left;
    for (int i = 0; i < count; ++i, pixels += 8) StoreBitmap8x8(pixels, bitmap_at(i), colour);
  }

 private:
  struct Seed {
    int x, y;
  };

  // For each byte value, the 8 pixels it covers: 0xFF under a set bit, most
  // significant bit first.
  static const std::array<std::array<std::uint8_t, 8>, 256> kBitMasks;

  // Each row of the bitmap one masked 8-byte store, from `pixels` down.
  static void StoreBitmap8x8(std::uint8_t* pixels, const std::array<std::uint8_t, 8>& rows,
                             std::uint8_t colour) {
    const std::uint64_t ink = 0x0101010101010101 * colour;
    for (const std::uint8_t bits : rows) {
      std::uint64_t mask, page;
      std::memcpy(&mask, kBitMasks[bits].data(), sizeof mask);
      std::memcpy(&page, pixels, sizeof page);
      page = (page & ~mask) | (ink & mask);
      std::memcpy(pixels, &page, sizeof page);
      pixels += Frame::kWidth;
    }
  }

  // Columns left..right of row y, all on the page.
  void FillSpan(int y, int left, int right, const FillPattern& pattern);
  void PaintBitmap8x8Clipped(int left, int top, const std::array<std::uint8_t, 8>& rows,
                             std::uint8_t colour);
  // Stamped or not, as FloodFill decides.
  template <bool kStamped>
  void FillRegion(int x, int y, std::uint8_t border, const FillPattern& pattern);
  void NextStamp();

  Frame& frame_;
  int width_ = Frame::kWidth;
  int height_ = Frame::kHeight;
  // Flood fill scratch, kept between calls. A pattern that paints other
  // colours than the border's leaves painted pixels that look open, so such
  // a fill stamps what it paints with its own number; the map is cleared
  // only when the numbers wrap.
  std::vector<std::uint8_t> stamps_;
  std::uint8_t stamp_ = 0;
  std::vector<Seed> seeds_;
};

}  // namespace pc
