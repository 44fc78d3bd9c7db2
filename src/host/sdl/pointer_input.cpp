#include "host/sdl/pointer_input.h"

#include <SDL.h>

#include <algorithm>

#include "pc/frame.h"

namespace pastorion::sdl {
namespace {

pc::PointerEvent OnPage(pc::PointerEvent::Kind kind, int x, int y, int button) {
  return {kind, std::clamp(x, 0, pc::Frame::kWidth - 1), std::clamp(y, 0, pc::Frame::kHeight - 1),
          button};
}

}  // namespace

pc::PointerEvent PointerMotion(int x, int y) {
  return OnPage(pc::PointerEvent::Kind::kMotion, x, y, 0);
}

std::optional<pc::PointerEvent> PointerButton(bool pressed, int sdl_button, int x, int y) {
  int button = 0;
  if (sdl_button == SDL_BUTTON_LEFT) button = 1;
  if (sdl_button == SDL_BUTTON_RIGHT) button = 2;
  if (button == 0) return std::nullopt;
  return OnPage(pressed ? pc::PointerEvent::Kind::kButtonDown : pc::PointerEvent::Kind::kButtonUp,
                x, y, button);
}

}  // namespace pastorion::sdl
