// The interview driver: module start-up, the display gate, graphics start and
// the screens in turn.
#pragma once

namespace pastorion {

// The whole program, from module start-up to its end.
void ProgramMain();

// Its first steps: the modules in their order, the display gate and
// graphics start, each ending the run on a failure.
void StartUpToGraphics();

}  // namespace pastorion
