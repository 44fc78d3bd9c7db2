// Rows of the painted page copied into a window's 32-bit framebuffer at a
// whole scale: each pixel widened into the first line of its band, which the
// band's other lines then copy. SDL's general scaler spends most of a
// whole-page present at 4x on what this does at memory speed.
#pragma once

#include <cstdint>

namespace pastorion::host {

struct Framebuffer {
  std::uint8_t* pixels = nullptr;
  int pitch_bytes = 0;
  int width = 0;
  int height = 0;
};

struct ScaledPlacement {
  int left = 0;  // where the page's top left corner lands
  int top = 0;
  int scale = 1;
  // Anded into every pixel: a framebuffer without alpha keeps its unused
  // byte at zero, as SDL's own blits into it leave it.
  std::uint32_t keep_bits = 0xFFFFFFFFu;
};

// Whether `page_width` x `page_height` at the placement lies wholly inside the
// framebuffer.
bool FitsInside(const Framebuffer& target, const ScaledPlacement& placement, int page_width,
                int page_height);

// Copies `count` rows of `width` pixels, the first of them page row
// `first_row`, from `rows` (a row every `rows_pitch` pixels). The placement
// must fit (FitsInside).
void CopyScaled(const std::uint32_t* rows, int rows_pitch, int width, int first_row, int count,
                const Framebuffer& target, const ScaledPlacement& placement);

}  // namespace pastorion::host
