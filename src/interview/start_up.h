// The interview driver: module start-up, the display gate, graphics start and
// the screens in turn.
#pragma once

#include <cstdint>

namespace pastorion {

struct GraphicsStart {
  std::int16_t GraphDriver = 0;
  std::int16_t GraphMode = 0;
  std::int16_t GraphResultCode = 0;
};
extern GraphicsStart Graphics;

// The whole program, from module start-up to its end.
void ProgramMain();

// Its first steps: the modules in their order, the display gate and
// graphics start, each ending the run on a failure.
void StartUpToGraphics();

}  // namespace pastorion
