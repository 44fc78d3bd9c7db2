// Takes SDL's queued events: the pointer's for the PC, the window's for the
// window (uncovered, resized, Alt+Enter), and the user's closing of it.
#pragma once

#include <vector>

#include "pc/host.h"

namespace pastorion::sdl {

class PageWindow;

struct Pumped {
  bool any_event = false;
  bool close_requested = false;
};

// Waits up to wait_ms for a first event when none is queued, then takes all
// that are. `window` may be null (no graphics).
Pumped PumpEvents(PageWindow* window, std::vector<pc::PointerEvent>& events, int wait_ms);

}  // namespace pastorion::sdl
