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
  // The program's one call to exit(), as Xlib leaves no other way: it ends
  // the process itself once this handler returns, and the machine's way to
  // end a run (an exception up to Machine::Run) would unwind through Xlib's
  // C code in the middle of one of its calls.
  std::exit(kDisplayLostExitCode);
}

}  // namespace

void EndOnDisplayLoss() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  XSetIOErrorHandler(OnDisplayLost);
}

}  // namespace pastorion::sdl
