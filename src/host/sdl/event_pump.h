// Takes SDL's queued events: the pointer's and the keys that stand in for it
// for the PC, the window's for the window (uncovered, resized, Alt+Enter or
// F11), and the user's closing of it.
#pragma once

#include <vector>

#include "pc/host.h"

namespace pastorion::sdl {

class KeyboardAccess;
class PageWindow;

struct Pumped {
  bool any_event = false;
  bool close_requested = false;
};

// Takes the events SDL has queued: after waiting up to wait_ms for a first one
// from the display server, or after asking it for what it has (`ask`), or
// just those SDL holds already. `window` may be null (no graphics).
Pumped PumpEvents(PageWindow* window, KeyboardAccess& keys, std::vector<pc::PointerEvent>& events,
                  int wait_ms, bool ask);

}  // namespace pastorion::sdl
