#include "pc/painter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace pc {

FillPattern FillPattern::Solid(std::uint8_t colour) {
  FillPattern pattern;
  pattern.rows.fill(0xFF);
  pattern.colour = colour;
  return pattern;
}

Painter::Painter(Frame& frame) : frame_(frame) {}

void Painter::SetPage(int width, int height) {
  width_ = std::clamp(width, 0, Frame::kWidth);
  height_ = std::clamp(height, 0, Frame::kHeight);
}

void Painter::DrawLine(int x0, int y0, int x1, int y1, std::uint8_t colour) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int step_x = x0 < x1 ? 1 : -1;
  const int step_y = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    Plot(x0, y0, colour);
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

void Painter::FillRect(int x1, int y1, int x2, int y2, const FillPattern& pattern) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_ - 1);
  y2 = std::min(y2, height_ - 1);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) frame_.SetPixel(x, y, pattern.ColourAt(x, y));
  }
}

void Painter::FloodFill(int x, int y, std::uint8_t border, const FillPattern& pattern) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || frame_.Pixel(x, y) == border) return;
  // Each fill marks what it reached with a number of its own, so no fill has
  // to clear the whole page's marks first (as WebAssembly that clearing cost
  // more than all the rest of an interview).
  reached_.resize(static_cast<std::size_t>(Frame::kWidth) * Frame::kHeight);
  if (++fill_ == 0) {
    std::fill(reached_.begin(), reached_.end(), 0);
    fill_ = 1;
  }
  seeds_.clear();
  seeds_.push_back({x, y});
  // Scanline fill: each seed grows into its whole run on its row; the runs
  // above and below it become seeds in turn.
  while (!seeds_.empty()) {
    const Seed seed = seeds_.back();
    seeds_.pop_back();
    if (!Fillable(seed.x, seed.y, border)) continue;
    int left = seed.x;
    while (left > 0 && Fillable(left - 1, seed.y, border)) --left;
    int right = seed.x;
    while (right + 1 < width_ && Fillable(right + 1, seed.y, border)) ++right;
    for (int i = left; i <= right; ++i) {
      reached_[seed.y * Frame::kWidth + i] = fill_;
      frame_.SetPixel(i, seed.y, pattern.ColourAt(i, seed.y));
    }
    if (seed.y > 0) PushRuns(left, right, seed.y - 1, border);
    if (seed.y + 1 < height_) PushRuns(left, right, seed.y + 1, border);
  }
}

void Painter::PushRuns(int left, int right, int y, std::uint8_t border) {
  bool in_run = false;
  for (int x = left; x <= right; ++x) {
    const bool fillable = Fillable(x, y, border);
    if (fillable && !in_run) seeds_.push_back({x, y});
    in_run = fillable;
  }
}

}  // namespace pc
