/*
 * Draws and measures text in fonts made of pen strokes, scaled from font units to pixels. Column
 * and Row do the scaling for both Draw and the measuring methods, so a text's measured size and
 * its drawn strokes follow the same rounding. Characters without a glyph are skipped in both and
 * take no width.
 */
#include "pc/stroked_font.h"

namespace pc {
namespace {

#include "fonts/futura_light.inc"
#include "fonts/roman_simplex.inc"
#include "fonts/roman_triplex.inc"

// Rounds numerator / denominator (denominator > 0) to the nearest integer,
// halves upwards, for either sign of the numerator.
int RoundDiv(int numerator, int denominator) {
  // Adding half the denominator turns rounding into a floor, but C++ division truncates towards
  // zero, so negative values are negated and rounded up instead: -3 / 2 gives twice = -4, period =
  // 4 and the result -1.
  const int twice = 2 * numerator + denominator;
  const int period = 2 * denominator;
  return twice >= 0 ? twice / period : -((-twice + period - 1) / period);
}

bool IsPenUp(StrokePoint p) { return p.x == kPenUp.x && p.y == kPenUp.y; }

}  // namespace

const StrokedGlyph* StrokedFont::Glyph(char c) const {
  // The cast keeps characters above 127 from becoming negative where char is signed.
  const int index = static_cast<std::uint8_t>(c) - kFirstCharacter;
  if (index < 0 || index >= static_cast<int>(data_.glyphs.size())) return nullptr;
  return &data_.glyphs[index];
}

// Capitals of n rows span n - 1 steps from top to baseline, so 25 rows at natural size scale that
// distance to 24.
int StrokedFont::Column(int units, int size) const {
  return RoundDiv(units * (data_.cap_rows - 1) * size,
                  (data_.baseline - data_.cap_top) * kNaturalSize);
}

// Parts below the baseline have their own scale, which puts the descender exactly descent_rows
// under it at natural size.
int StrokedFont::Row(int units_y, int size) const {
  const int space = RoundDiv(data_.space_rows * size, kNaturalSize);
  if (units_y <= data_.baseline) return space + Column(units_y - data_.cap_top, size);
  const int baseline_row = space + Column(data_.baseline - data_.cap_top, size);
  return baseline_row + RoundDiv((units_y - data_.baseline) * data_.descent_rows * size,
                                 (data_.descender - data_.baseline) * kNaturalSize);
}

int StrokedFont::Width(std::string_view text, int size) const {
  int units = 0;
  for (const char c : text) {
    if (const StrokedGlyph* glyph = Glyph(c)) units += glyph->right - glyph->left;
  }
  // Scaling the sum once keeps rounding errors from adding up over a long text.
  return Column(units, size);
}

int StrokedFont::Height(int size) const { return Row(data_.descender, size) + 1; }

void StrokedFont::Draw(Painter& painter, int left, int top, std::string_view text,
                       std::uint8_t colour, int size) const {
  int pen_units = 0;
  for (const char c : text) {
    const StrokedGlyph* glyph = Glyph(c);
    if (glyph == nullptr) continue;
    // Shifts the glyph so that its left edge, not its own zero, lies at the pen.
    const int origin_units = pen_units - glyph->left;
    bool pen_down = false;
    int last_x = 0, last_y = 0;
    for (const StrokePoint& p : data_.points.subspan(glyph->first, glyph->count)) {
      if (IsPenUp(p)) {
        pen_down = false;
        continue;
      }
      const int x = left + Column(origin_units + p.x, size);
      const int y = top + Row(p.y, size);
      if (pen_down) {
        painter.DrawLine(last_x, last_y, x, y, colour);
      } else {
        // The first point after a lift is plotted by itself, so a stroke of one point still shows
        // as a dot.
        painter.Plot(x, y, colour);
      }
      pen_down = true;
      last_x = x;
      last_y = y;
    }
    pen_units += glyph->right - glyph->left;
  }
}

const StrokedFont& SansSerifFont() {
  static constexpr StrokedFont font({kRomanSimplexGlyphs, kRomanSimplexPoints, kRomanSimplexCapTop,
                                     kRomanSimplexBaseline, kRomanSimplexDescender, 25, 7, 8});
  return font;
}

const StrokedFont& TriplexFont() {
  static constexpr StrokedFont font({kRomanTriplexGlyphs, kRomanTriplexPoints, kRomanTriplexCapTop,
                                     kRomanTriplexBaseline, kRomanTriplexDescender, 25, 7, 8});
  return font;
}

// The small font is for small print: capitals of 9 rows at its natural size.
const StrokedFont& SmallFont() {
  static constexpr StrokedFont font({kFuturaLightGlyphs, kFuturaLightPoints, kFuturaLightCapTop,
                                     kFuturaLightBaseline, kFuturaLightDescender, 9, 3, 3});
  return font;
}

}  // namespace pc
