// The desktop host's dealings with the desktop beyond its window.
#include "host/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "case_names.h"  // prints an adapter by its name, as every test must

namespace pastorion::sdl {
namespace {

TEST(SdlHost, LeavesTheScreenSaverAndTheScreenLockOn) {
  // A display that draws nowhere, asked for by name, counts as one.
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlHost host;
    EXPECT_EQ(host.Setup().adapter, pc::Adapter::kVgaColour);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
  }
  ::unsetenv("SDL_VIDEODRIVER");
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace pastorion::sdl
