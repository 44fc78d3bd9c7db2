// Takes SDL's queued events: the pointer's and the keys that stand in for it
// for the PC, the window's for the window (uncovered, resized, F11 or
// Alt+Enter), and the user's closing of it.
#pragma once

#include <vector>

#include "host/common/program_clock.h"
#include "pc/host.h"

struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace pastorion::sdl {

class EventClock;
class KeyboardAccess;
class PageWindow;

// SDL reports each X event ahead of the events it makes of it, for their times.
void ReportDisplayEvents();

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

// Takes one of SDL's events, which happened at program time `at`: what it
// means for the pointer (a mouse event, or a key that stands in for one) is
// appended to `events` with that time. `keys` is null where no pointer or
// key event is taken; `window` may be null (no graphics).
void TakeEvent(const SDL_Event& event, pc::ProgramTime at, PageWindow* window, KeyboardAccess* keys,
               std::vector<pc::PointerEvent>& events, Pumped& pumped);

// Takes the events SDL has queued, each at the time `clock` gives it from
// the display server's report: after waiting up to wait_ms for a first one
// from the display server, or after asking it for what it has (`ask`), or
// just those SDL holds already. `now` is the program's clock on the real
// one.
Pumped PumpEvents(PageWindow* window, KeyboardAccess& keys, EventClock& clock,
                  const host::ProgramClock& now, std::vector<pc::PointerEvent>& events, int wait_ms,
                  bool ask);

// Takes only the window's events and the user's closing of it, while the
// program is busy elsewhere (a print write waits): the window is redrawn,
// and the pointer's events stay queued for the next poll.
Pumped PumpWindowEvents(PageWindow& window);

}  // namespace pastorion::sdl
