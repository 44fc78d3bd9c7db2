#include "host/common/frame_painter.h"

#include <algorithm>
#include <cstring>

namespace pastorion::host {
namespace {

using pc::Frame;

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

std::array<std::uint32_t, 256> ColoursOf(const Frame& frame) {
  std::array<std::uint32_t, 256> shown{};
  for (int colour = 0; colour < 256; ++colour) {
    shown[static_cast<std::size_t>(colour)] =
        Argb(frame.ColourRgb(static_cast<std::uint8_t>(colour)));
  }
  return shown;
}

// Paints page rows [first, end); argb holds row `first`.
void PaintRows(const Frame& frame, const std::array<std::uint32_t, 256>& colours, int first,
               int end, std::uint32_t* argb, int pitch) {
  const std::uint8_t* page = frame.pixels().data();
  // A table of our own, which no store to the rows can alias, so that it is
  // not read again after each store; eight colour numbers are read at once.
  const std::array<std::uint32_t, 256> shown = colours;
  static_assert(Frame::kWidth % 8 == 0);
  for (int y = first; y < end; ++y) {
    std::uint32_t* row = argb + (y - first) * pitch;
    const std::uint8_t* numbers = page + y * Frame::kWidth;
    for (int x = 0; x < Frame::kWidth; x += 8) {
      std::array<std::uint8_t, 8> eight;
      std::memcpy(eight.data(), numbers + x, eight.size());
      for (int i = 0; i < 8; ++i) row[x + i] = shown[eight[i]];
    }
  }
  if (!frame.pointer_visible) return;
  for (int y = std::max(first, frame.pointer_y);
       y < std::min(end, frame.pointer_y + kPointerHeight); ++y) {
    const char* dots = kArrow[static_cast<std::size_t>(y - frame.pointer_y)];
    std::uint32_t* row = argb + (y - first) * pitch;
    for (int column = 0; column < kPointerWidth; ++column) {
      const int x = frame.pointer_x + column;
      if (x < 0 || x >= Frame::kWidth || dots[column] == '.') continue;
      row[x] = dots[column] == 'B' ? kPointerOutline : kPointerFill;
    }
  }
}

}  // namespace

void PaintFrame(const Frame& frame, std::uint32_t* argb, int pitch) {
  PaintRows(frame, ColoursOf(frame), 0, Frame::kHeight, argb, pitch);
}

void FramePainter::MarkPointer(bool visible, int tip_y) {
  if (!visible) return;
  for (int y = std::max(0, tip_y); y < std::min(Frame::kHeight, tip_y + kPointerHeight); ++y) {
    changed_[static_cast<std::size_t>(y)] = true;
  }
}

const std::vector<FramePainter::Rows>& FramePainter::Compare(const Frame& frame) {
  const Colours colours = ColoursOf(frame);
  const std::uint8_t* page = frame.pixels().data();
  const bool whole = !compared_any_ || colours != colours_;
  if (whole) {
    changed_.fill(true);
    pixels_.assign(page, page + Frame::kWidth * Frame::kHeight);
  } else {
    changed_.fill(false);
    // The count says whether the page may have changed; the rows say where.
    if (frame.changes() != changes_) {
      for (int y = 0; y < Frame::kHeight; ++y) {
        const std::uint8_t* now = page + y * Frame::kWidth;
        std::uint8_t* then = pixels_.data() + y * Frame::kWidth;
        if (std::memcmp(now, then, Frame::kWidth) == 0) continue;
        std::memcpy(then, now, Frame::kWidth);
        changed_[static_cast<std::size_t>(y)] = true;
      }
    }
    const bool pointer_same =
        frame.pointer_visible == pointer_visible_ &&
        (!pointer_visible_ || (frame.pointer_x == pointer_x_ && frame.pointer_y == pointer_y_));
    if (!pointer_same) {
      MarkPointer(pointer_visible_, pointer_y_);
      MarkPointer(frame.pointer_visible, frame.pointer_y);
    }
  }
  compared_any_ = true;
  colours_ = colours;
  changes_ = frame.changes();
  pointer_visible_ = frame.pointer_visible;
  pointer_x_ = frame.pointer_x;
  pointer_y_ = frame.pointer_y;

  rows_.clear();
  for (int y = 0; y < Frame::kHeight; ++y) {
    if (!changed_[static_cast<std::size_t>(y)]) continue;
    if (!rows_.empty() && rows_.back().end == y) {
      rows_.back().end = y + 1;
    } else {
      rows_.push_back({y, y + 1});
    }
  }
  return rows_;
}

void FramePainter::Paint(const Frame& frame, Rows rows, std::uint32_t* argb, int pitch) const {
  PaintRows(frame, colours_, rows.first, rows.end, argb, pitch);
}

}  // namespace pastorion::host
