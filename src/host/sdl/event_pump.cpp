#include "host/sdl/event_pump.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <optional>

#include "host/sdl/event_clock.h"
#include "host/sdl/keyboard_access.h"
#include "host/sdl/page_window.h"
#include "host/sdl/pointer_input.h"

namespace pastorion::sdl {

bool IsFullscreenToggle(const SDL_KeyboardEvent& key) {
  if (key.repeat != 0) return false;
  return key.keysym.sym == SDLK_F11 ||
         (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT) != 0);
}

void TakeWindowEvent(const SDL_WindowEvent& event, PageWindow& window, Pumped& pumped) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window.FitScale();
      window.Redraw();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      window.Redraw();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      pumped.close_requested = true;
      break;
    default:
      break;
  }
}

void ReportDisplayEvents() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void TakeEvent(const SDL_Event& event, pc::ProgramTime at, PageWindow* window, KeyboardAccess* keys,
               std::vector<pc::PointerEvent>& events, Pumped& pumped) {
  pumped.any_event = true;
  const std::size_t before = events.size();
  switch (event.type) {
    case SDL_QUIT:
      pumped.close_requested = true;
      break;
    case SDL_WINDOWEVENT:
      if (window != nullptr && event.window.windowID == window->id()) {
        TakeWindowEvent(event.window, *window, pumped);
      }
      break;
    case SDL_MOUSEMOTION: {
      const pc::PointerEvent motion = PointerMotion(event.motion.x, event.motion.y);
      if (keys != nullptr && !keys->TakeMotion(motion.x, motion.y)) break;
      pumped.controls_touched = true;
      events.push_back(motion);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      pumped.controls_touched = true;
      if (auto button = PointerButton(event.type == SDL_MOUSEBUTTONDOWN, event.button.button,
                                      event.button.x, event.button.y)) {
        events.push_back(*button);
        if (keys != nullptr) keys->PointerAt(button->x, button->y);
      }
      break;
    case SDL_KEYDOWN:
      pumped.controls_touched = true;
      if (IsFullscreenToggle(event.key)) {
        if (window != nullptr) window->ToggleFullscreen();
      } else if (keys != nullptr) {
        keys->Take(event.key, events);
      }
      break;
    default:
      break;
  }
  for (std::size_t i = before; i < events.size(); ++i) events[i].at = at;
}

namespace {

// The X server's time of an input event SDL reports, if it is one. An event
// another client sent carries the time that client gave it, often none.
std::optional<std::uint32_t> InputTime(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& x = message.msg.x11.event;
  if (x.xany.send_event) return std::nullopt;
  switch (x.type) {
    case KeyPress:
    case KeyRelease:
      return static_cast<std::uint32_t>(x.xkey.time);
    case ButtonPress:
    case ButtonRelease:
      return static_cast<std::uint32_t>(x.xbutton.time);
    case MotionNotify:
      return static_cast<std::uint32_t>(x.xmotion.time);
    case EnterNotify:
    case LeaveNotify:
      return static_cast<std::uint32_t>(x.xcrossing.time);
    default:
      return std::nullopt;
  }
}

// SDL makes mouse events of a touch from XInput 2's events, which it does
// not report: they are not the last reported event's.
bool FromTouch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.which == SDL_TOUCH_MOUSEID;
    default:
      return false;
  }
}

void Take(const SDL_Event& event, PageWindow* window, KeyboardAccess& keys, EventClock& clock,
          const host::ProgramClock& now, std::vector<pc::PointerEvent>& events, Pumped& pumped) {
  if (event.type != SDL_SYSWMEVENT) {
    const pc::ProgramTime arrived = now.Elapsed();
    const pc::ProgramTime at = FromTouch(event) ? arrived : clock.EventTime(arrived);
    TakeEvent(event, at, window, &keys, events, pumped);
    return;
  }
  if (const std::optional<std::uint32_t> server_ms = InputTime(*event.syswm.msg)) {
    clock.Reported(*server_ms, now.Elapsed());
  } else {
    clock.ReportedOther();
  }
}

}  // namespace

Pumped PumpEvents(PageWindow* window, KeyboardAccess& keys, EventClock& clock,
                  const host::ProgramClock& now, std::vector<pc::PointerEvent>& events, int wait_ms,
                  bool ask) {
  Pumped pumped;
  SDL_Event event;
  // Waiting asks the display server for news, and so would SDL_PollEvent
  // each time it is called: a pump waits or asks, never both. The server's
  // report of an event comes just before the event, and ends no wait.
  if (wait_ms > 0) {
    const pc::ProgramTime until = now.Elapsed() + pc::ProgramTime{wait_ms} * 1000;
    for (int left_ms = wait_ms; left_ms > 0 && !pumped.any_event;
         left_ms = static_cast<int>((until - now.Elapsed() + 999) / 1000)) {
      if (SDL_WaitEventTimeout(&event, left_ms) != 1) break;
      Take(event, window, keys, clock, now, events, pumped);
    }
  } else if (ask) {
    SDL_PumpEvents();
  }
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    Take(event, window, keys, clock, now, events, pumped);
  }
  keys.MoveSystemPointer(window);
  return pumped;
}

Pumped PumpWindowEvents(PageWindow& window) {
  Pumped pumped;
  std::vector<pc::PointerEvent> no_pointer_events;
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) == 1 ||
         SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1) {
    TakeEvent(event, 0, &window, nullptr, no_pointer_events, pumped);
  }
  return pumped;
}

}  // namespace pastorion::sdl
