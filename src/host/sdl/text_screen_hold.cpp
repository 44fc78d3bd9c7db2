#include "host/sdl/text_screen_hold.h"

#include <SDL.h>

#include "host/sdl/event_pump.h"
#include "host/sdl/page_window.h"

namespace pastorion::sdl {
namespace {

constexpr Uint32 kWakeUpSettle_ms = 100;

// Shift, Alt and the like come with other keys (Alt+Tab to the window);
// alone they say nothing.
bool IsModifier(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

// True when the event dismisses the screen.
bool Take(const SDL_Event& event, PageWindow& window, const pc::TextScreen& screen,
          pc::CodePage code_page) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_MOUSEBUTTONDOWN:
      return true;
    case SDL_KEYDOWN:
      if (IsFullscreenToggle(event.key)) {
        window.ToggleFullscreen();
        window.ShowTextScreen(screen, code_page);
        return false;
      }
      return event.key.repeat == 0 && !IsModifier(event.key.keysym.sym);
    case SDL_WINDOWEVENT: {
      if (event.window.windowID != window.id()) return false;
      Pumped pumped;
      TakeWindowEvent(event.window, window, pumped);
      return pumped.close_requested;
    }
    default:
      return false;
  }
}

}  // namespace

void HoldTextScreen(PageWindow& window, const pc::TextScreen& screen, pc::CodePage code_page) {
  // Presses and keys from before the report came up were meant for the
  // screen that was there.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
  window.ShowTextScreen(screen, code_page);
  SDL_Event event;
  while (SDL_WaitEvent(&event) == 1) {
    if (Take(event, window, screen, code_page)) break;
  }
  // The event that ended the wait made SDL send its own window a wake-up on
  // a second connection to the display. Destroyed at once, the window can be
  // gone before the server reads that, and the error it gives ends the
  // process with exit code 1. Hidden now, it goes when the server is done.
  window.Hide();
  SDL_Delay(kWakeUpSettle_ms);
}

}  // namespace pastorion::sdl
