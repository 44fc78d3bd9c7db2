#include "host/sdl/window_icon.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace pastorion::sdl {
namespace {

#include "desktop/window_icon.inc"

}  // namespace

void SetWindowIcon(SDL_Window* window) {
  // SDL copies the pixels into the window's property; a surface needs them
  // writable all the same.
  std::vector<std::uint32_t> pixels(std::begin(kWindowIcon), std::end(kWindowIcon));
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), kWindowIconSize, kWindowIconSize, 32,
      kWindowIconSize * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace pastorion::sdl
