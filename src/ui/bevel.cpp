#include "ui/bevel.h"

#include "pc/graphics.h"

namespace pastorion {
namespace {

std::int16_t Coord(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

void DrawBevel(const ScreenPoint (&corners)[4], ScreenPoint seed, std::uint16_t colour) {
  pc::SetColor(colour);
  pc::MoveTo(Coord(corners[0].x), Coord(corners[0].y));
  for (int i = 1; i < 4; ++i) pc::LineTo(Coord(corners[i].x), Coord(corners[i].y));
  pc::LineTo(Coord(corners[0].x), Coord(corners[0].y));
  pc::SetFillStyle(pc::kSolidFill, colour);
  pc::FloodFill(Coord(seed.x), Coord(seed.y), colour);
}

}  // namespace pastorion
