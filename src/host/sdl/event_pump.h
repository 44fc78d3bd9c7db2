// Takes SDL's queued events: the pointer's and the keys that stand in for it
// for the PC, the window's for the window (uncovered, resized, F11 or
// Alt+Enter), and the user's closing of it.
#pragma once

#include <vector>

#include "pc/host.h"

struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace pastorion::sdl {

class KeyboardAccess;
class PageWindow;

struct Pumped {
  bool any_event = false;
  bool controls_touched = false;  // the pointer moved, a button went down or up, a key down
  bool close_requested = false;
};

// F11, or Alt+Enter, pressed: full screen on or off.
bool IsFullscreenToggle(const SDL_KeyboardEvent& key);

// The window was resized (fit the page again), uncovered (draw it again) or
// closed by the user (close_requested).
void TakeWindowEvent(const SDL_WindowEvent& event, PageWindow& window, Pumped& pumped);

// Takes the events SDL has queued: after waiting up to wait_ms for a first one
// from the display server, or after asking it for what it has (`ask`), or
// just those SDL holds already. `window` may be null (no graphics).
Pumped PumpEvents(PageWindow* window, KeyboardAccess& keys, std::vector<pc::PointerEvent>& events,
                  int wait_ms, bool ask);

// Takes only the window's events and the user's closing of it, while the
// program is busy elsewhere (a print write waits): the window is redrawn,
// and the pointer's events stay queued for the next poll.
Pumped PumpWindowEvents(PageWindow& window);

}  // namespace pastorion::sdl
