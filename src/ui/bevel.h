// The bevels of the panel and of every push button.
#pragma once

#include <cstdint>

namespace pastorion {

struct ScreenPoint {
  int x;
  int y;
};

// A bevel is a trapezoid outlined in its colour and then flooded from a
// point inside, so that it comes out solid, outline included.
void DrawBevel(const ScreenPoint (&corners)[4], ScreenPoint seed, std::uint16_t colour);

}  // namespace pastorion
