// The interview driver: module start-up, the display gate, graphics start and
// the screens in turn.
#pragma once

#include <string_view>

namespace pastorion {

// The whole program, from module start-up to its end.
void ProgramMain();

// Its first steps: the modules in their order, the display gate and
// graphics start, each ending the run on a failure.
void StartUpToGraphics();

// The words of the start-up failure a user can meet: the lead of the line
// that reports a graphics start that failed, before the graphics library's
// own text.
struct StartUpWords {
  std::string_view graphics_error;
};

}  // namespace pastorion
