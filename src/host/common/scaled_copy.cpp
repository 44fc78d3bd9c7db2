#include "host/common/scaled_copy.h"

#include <cstddef>
#include <cstring>

namespace pastorion::host {
namespace {

// With the factor known at compile time the inner loop is a run of stores
// the compiler can vectorise.
template <int kScale>
void Widen(const std::uint32_t* in, int width, std::uint32_t keep_bits, std::uint32_t* out) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = in[x] & keep_bits;
    for (int copy = 0; copy < kScale; ++copy) out[x * kScale + copy] = pixel;
  }
}

void WidenBy(int scale, const std::uint32_t* in, int width, std::uint32_t keep_bits,
             std::uint32_t* out) {
  switch (scale) {
    case 1:
      return Widen<1>(in, width, keep_bits, out);
    case 2:
      return Widen<2>(in, width, keep_bits, out);
    case 3:
      return Widen<3>(in, width, keep_bits, out);
    case 4:
      return Widen<4>(in, width, keep_bits, out);
    default:
      for (int x = 0; x < width; ++x) {
        for (int copy = 0; copy < scale; ++copy) out[x * scale + copy] = in[x] & keep_bits;
      }
  }
}

}  // namespace

bool FitsInside(const Framebuffer& target, const ScaledPlacement& placement, int page_width,
                int page_height) {
  return target.pixels != nullptr && placement.scale >= 1 && placement.left >= 0 &&
         placement.top >= 0 &&
         static_cast<std::int64_t>(page_width) * placement.scale + placement.left <= target.width &&
         static_cast<std::int64_t>(page_height) * placement.scale + placement.top <=
             target.height &&
         target.pitch_bytes >= target.width * static_cast<int>(sizeof(std::uint32_t));
}

void CopyScaled(const std::uint32_t* rows, int rows_pitch, int width, int first_row, int count,
                const Framebuffer& target, const ScaledPlacement& placement) {
  const int scale = placement.scale;
  const std::size_t band_line_bytes =
      sizeof(std::uint32_t) * static_cast<std::size_t>(width) * static_cast<std::size_t>(scale);
  const std::ptrdiff_t pitch = target.pitch_bytes;
  for (int row = 0; row < count; ++row) {
    std::uint8_t* line =
        target.pixels +
        static_cast<std::ptrdiff_t>(placement.top + (first_row + row) * scale) * pitch +
        static_cast<std::ptrdiff_t>(placement.left) * 4;
    WidenBy(scale, rows + static_cast<std::ptrdiff_t>(row) * rows_pitch, width, placement.keep_bits,
            reinterpret_cast<std::uint32_t*>(line));
    for (int copy = 1; copy < scale; ++copy)
      std::memcpy(line + copy * pitch, line, band_line_bytes);
  }
}

}  // namespace pastorion::host
