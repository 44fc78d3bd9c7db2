#include "host/sdl/display_loss.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pastorion::sdl {
namespace {

int OnDisplayLost(Display* display) {
  std::fprintf(stderr, "pastorion: the display went away (%s)\n", DisplayString(display));
  std::exit(kDisplayLostExitCode);
}

}  // namespace

void EndOnDisplayLoss() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  XSetIOErrorHandler(OnDisplayLost);
}

}  // namespace pastorion::sdl
