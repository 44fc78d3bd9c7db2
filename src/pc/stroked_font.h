// The graphics library's stroked fonts: Hershey faces drawn as one-pixel
// polylines, scaled from their natural size.
//
// Vertically a cell runs from a little above the capitals (`space_rows`, room
// for accents, which also sets a top-justified title clear of whatever it is
// aligned to) to the foot of the descenders. At the natural size (4) a
// font's capitals fill `cap_rows` rows below that space, the last of them the
// baseline row, and its descenders `descent_rows` rows below the baseline. Font units above the
// baseline and all horizontal units scale alike, so the letters keep their
// proportions; units below the baseline scale to fit the descent. Other sizes
// scale the natural one by size / 4.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pc/painter.h"

namespace pc {

// Font data in font units, y growing downwards.
struct StrokePoint {
  std::int8_t x, y;
};
inline constexpr StrokePoint kPenUp = {-128, -128};  // ends one stroke of a glyph

struct StrokedGlyph {
  std::int8_t left, right;     // the cell's edges; the advance is right - left
  std::uint16_t first, count;  // the glyph's points
};

struct StrokedFontData {
  std::span<const StrokedGlyph> glyphs;  // characters 32 on
  std::span<const StrokePoint> points;
  int cap_top, baseline, descender;  // font units
  int cap_rows, descent_rows;        // pixels at the natural size
  int space_rows;                    // pixels above the capitals at the natural size
};

class StrokedFont {
 public:
  static constexpr int kNaturalSize = 4;
  static constexpr std::uint8_t kFirstCharacter = 32;

  explicit constexpr StrokedFont(const StrokedFontData& data) : data_(data) {}

  // The advance width of `text` and the cell's height, in pixels.
  int Width(std::string_view text, int size) const;
  int Height(int size) const;

  // Draws `text` with its cell's top left corner at (left, top). Characters
  // the font has no glyph for are skipped.
  void Draw(Painter& painter, int left, int top, std::string_view text, std::uint8_t colour,
            int size) const;

 private:
  const StrokedGlyph* Glyph(char c) const;
  int Column(int units, int size) const;
  int Row(int units_y, int size) const;

  StrokedFontData data_;
};

const StrokedFont& SansSerifFont();  // Roman Simplex
const StrokedFont& TriplexFont();    // Roman Triplex
const StrokedFont& SmallFont();      // Futura Light, drawn small

}  // namespace pc
