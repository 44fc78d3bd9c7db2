// SDL's mouse events as the PC's mouse sees them: positions on the page (SDL's
// renderer has already mapped them from the window), clipped to it while a
// drag goes outside the window, and the left and right buttons.
#pragma once

#include <optional>

#include "pc/host.h"

namespace pastorion::sdl {

pc::PointerEvent PointerMotion(int x, int y);

// A press or release of SDL button `sdl_button`; nothing for buttons the PC's
// mouse does not have.
std::optional<pc::PointerEvent> PointerButton(bool pressed, int sdl_button, int x, int y);

}  // namespace pastorion::sdl
