#include "host/sdl/event_pump.h"

#include <SDL.h>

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

namespace {

// `keys` is null where no pointer or key event is taken.
void Take(const SDL_Event& event, PageWindow* window, KeyboardAccess* keys,
          std::vector<pc::PointerEvent>& events, Pumped& pumped) {
  pumped.any_event = true;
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
}

}  // namespace

Pumped PumpEvents(PageWindow* window, KeyboardAccess& keys, std::vector<pc::PointerEvent>& events,
                  int wait_ms, bool ask) {
  Pumped pumped;
  SDL_Event event;
  // At most one trip to the display server: waiting asks it, and so would
  // SDL_PollEvent, each time it is called.
  if (wait_ms > 0) {
    if (SDL_WaitEventTimeout(&event, wait_ms) == 1) Take(event, window, &keys, events, pumped);
  } else if (ask) {
    SDL_PumpEvents();
  }
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    Take(event, window, &keys, events, pumped);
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
    Take(event, &window, nullptr, no_pointer_events, pumped);
  }
  return pumped;
}

}  // namespace pastorion::sdl
