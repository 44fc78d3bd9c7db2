#include "pc/painter.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace pc {
namespace {

// The word-at-a-time scans below read column x + i from byte i of a word.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = kEveryByte * 0x80;

std::uint64_t Load8(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The high bit of each byte of `word` that is zero, and no other bit (exact,
// so it serves a scan in either direction).
std::uint64_t ZeroBytes(std::uint64_t word) {
  constexpr std::uint64_t kLowBits = ~kHighBits;
  return ~(((word & kLowBits) + kLowBits) | word | kLowBits);
}

// One row as a flood fill sees it: a column is closed when it holds the
// border colour or, for a fill that stamps what it paints, carries this
// fill's stamp.
template <bool kStamped>
struct FillRow {
  const std::uint8_t* pixels;
  const std::uint8_t* stamps;
  std::uint8_t border, stamp;

  bool Closed(int x) const { return pixels[x] == border || (kStamped && stamps[x] == stamp); }
  // The high bit of each byte of columns x..x+7 that is closed.
  std::uint64_t ClosedBytes(int x) const {
    std::uint64_t closed = ZeroBytes(Load8(pixels + x) ^ (kEveryByte * border));
    if constexpr (kStamped) closed |= ZeroBytes(Load8(stamps + x) ^ (kEveryByte * stamp));
    return closed;
  }

  // The first column from x on, up to `last`, that is closed (or open, when
  // `closed` is false); last + 1 when there is none.
  int FindRight(int x, int last, bool closed) const {
    for (; x + 7 <= last; x += 8) {
      const std::uint64_t found = closed ? ClosedBytes(x) : ClosedBytes(x) ^ kHighBits;
      if (found != 0) return x + std::countr_zero(found) / 8;
    }
    for (; x <= last; ++x) {
      if (Closed(x) == closed) return x;
    }
    return last + 1;
  }
  // The first closed column from x leftwards, down to `first`; first - 1
  // when there is none.
  int FindClosedLeft(int x, int first) const {
    for (; x - 7 >= first; x -= 8) {
      const std::uint64_t found = ClosedBytes(x - 7);
      if (found != 0) return x - 7 + (63 - std::countl_zero(found)) / 8;
    }
    for (; x >= first; --x) {
      if (Closed(x)) return x;
    }
    return first - 1;
  }
};

// Calls plot(x, y) for each point of the line from (x0, y0) to (x1, y1),
// both ends included.
template <typename PlotFunction>
void Bresenham(int x0, int y0, int x1, int y1, PlotFunction plot) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int step_x = x0 < x1 ? 1 : -1;
  const int step_y = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    plot(x0, y0);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y0 += step_y;
    }
  }
}

// Whether every pixel the pattern paints takes the colour `colour`.
bool PaintsOnly(const FillPattern& pattern, std::uint8_t colour) {
  return std::all_of(pattern.rows.begin(), pattern.rows.end(), [&](std::uint8_t bits) {
    return (bits == 0x00 || pattern.colour == colour) && (bits == 0xFF || colour == 0);
  });
}

}  // namespace

FillPattern FillPattern::Solid(std::uint8_t colour) {
  FillPattern pattern;
  pattern.rows.fill(0xFF);
  pattern.colour = colour;
  return pattern;
}

constexpr std::array<std::array<std::uint8_t, 8>, 256> Painter::kBitMasks = [] {
  std::array<std::array<std::uint8_t, 8>, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int i = 0; i < 8; ++i) masks[bits][i] = (bits >> (7 - i)) & 1 ? 0xFF : 0;
  }
  return masks;
}();

Painter::Painter(Frame& frame) : frame_(frame) {}

void Painter::SetPage(int width, int height) {
  width_ = std::clamp(width, 0, Frame::kWidth);
  height_ = std::clamp(height, 0, Frame::kHeight);
}

void Painter::DrawLine(int x0, int y0, int x1, int y1, std::uint8_t colour) {
  if (y0 == y1) {
    if (y0 < 0 || y0 >= height_) return;
    const int left = std::max(std::min(x0, x1), 0);
    const int right = std::min(std::max(x0, x1), width_ - 1);
    if (left <= right) std::memset(frame_.row(y0) + left, colour, right - left + 1);
    return;
  }
  // The page is a rectangle: a line whose ends are on it lies on it whole.
  if (OnPage(x0, y0) && OnPage(x1, y1)) {
    std::uint8_t* const pixels = frame_.row(0);
    Bresenham(x0, y0, x1, y1, [&](int x, int y) { pixels[y * Frame::kWidth + x] = colour; });
  } else {
    Bresenham(x0, y0, x1, y1, [&](int x, int y) { Plot(x, y, colour); });
  }
}

void Painter::FillSpan(int y, int left, int right, const FillPattern& pattern) {
  std::uint8_t* span = frame_.row(y) + left;
  const int count = right - left + 1;
  const std::uint8_t bits = pattern.rows[y & 7];
  if (bits == 0x00 || bits == 0xFF) {
    std::memset(span, bits ? pattern.colour : 0, static_cast<std::size_t>(count));
    return;
  }
  // The row's eight colours twice over: any eight columns in a row are eight
  // bytes of it, starting at the first column's place on the grid.
  std::array<std::uint8_t, 16> cycle{};
  for (int i = 0; i < 16; ++i) cycle[i] = (bits >> (7 - (i & 7))) & 1 ? pattern.colour : 0;
  const std::uint8_t* phase = cycle.data() + (left & 7);
  int done = 0;
  for (; done + 8 <= count; done += 8) std::memcpy(span + done, phase, 8);
  std::memcpy(span + done, phase, static_cast<std::size_t>(count - done));
}

void Painter::FillRect(int x1, int y1, int x2, int y2, const FillPattern& pattern) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_ - 1);
  y2 = std::min(y2, height_ - 1);
  if (x1 > x2 || y1 > y2) return;
  // Whole rows lie end to end in the frame: of one colour, they are one store.
  const std::uint8_t ink = pattern.rows[0] == 0 ? 0 : pattern.colour;
  if (x1 == 0 && x2 == Frame::kWidth - 1 && PaintsOnly(pattern, ink)) {
    std::memset(frame_.row(y1), ink, static_cast<std::size_t>(y2 - y1 + 1) * Frame::kWidth);
    return;
  }
  for (int y = y1; y <= y2; ++y) FillSpan(y, x1, x2, pattern);
}

void Painter::NextStamp() {
  if (stamps_.empty()) stamps_.assign(static_cast<std::size_t>(Frame::kWidth) * Frame::kHeight, 0);
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    stamp_ = 1;
  }
}

void Painter::FloodFill(int x, int y, std::uint8_t border, const FillPattern& pattern) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || frame_.Pixel(x, y) == border) return;
  // A fill that paints only the border colour closes what it has painted by
  // itself; any other needs its painted pixels stamped.
  if (PaintsOnly(pattern, border)) {
    FillRegion<false>(x, y, border, pattern);
  } else {
    NextStamp();
    FillRegion<true>(x, y, border, pattern);
  }
}

template <bool kStamped>
void Painter::FillRegion(int x, int y, std::uint8_t border, const FillPattern& pattern) {
  auto row_of = [&](int row_y) {
    const std::uint8_t* stamps =
        kStamped ? stamps_.data() + static_cast<std::size_t>(row_y) * Frame::kWidth : nullptr;
    return FillRow<kStamped>{frame_.row(row_y), stamps, border, stamp_};
  };
  // Each run of open columns of row_y between left and right becomes a seed.
  auto push_runs = [&](int row_y, int left, int right) {
    const FillRow<kStamped> row = row_of(row_y);
    int run = row.FindRight(left, right, false);
    while (run <= right) {
      seeds_.push_back({run, row_y});
      run = row.FindRight(row.FindRight(run, right, true), right, false);
    }
  };
  seeds_.clear();
  seeds_.push_back({x, y});
  // Scanline fill: each seed grows into its whole run on its row; the runs
  // above and below it become seeds in turn.
  while (!seeds_.empty()) {
    const Seed seed = seeds_.back();
    seeds_.pop_back();
    const FillRow<kStamped> row = row_of(seed.y);
    if (row.Closed(seed.x)) continue;
    const int left = row.FindClosedLeft(seed.x - 1, 0) + 1;
    const int right = row.FindRight(seed.x + 1, width_ - 1, true) - 1;
    FillSpan(seed.y, left, right, pattern);
    if constexpr (kStamped) {
      std::memset(stamps_.data() + static_cast<std::size_t>(seed.y) * Frame::kWidth + left, stamp_,
                  static_cast<std::size_t>(right - left + 1));
    }
    if (seed.y > 0) push_runs(seed.y - 1, left, right);
    if (seed.y + 1 < height_) push_runs(seed.y + 1, left, right);
  }
}

void Painter::PaintBitmap8x8Clipped(int left, int top, const std::array<std::uint8_t, 8>& rows,
                                    std::uint8_t colour) {
  for (int r = 0; r < 8; ++r) {
    for (int column = 0; column < 8; ++column) {
      if ((rows[r] >> (7 - column)) & 1) Plot(left + column, top + r, colour);
    }
  }
}

}  // namespace pc
