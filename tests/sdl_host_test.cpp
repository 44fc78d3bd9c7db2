// The desktop host's dealings with the desktop beyond its window.
#include "host/sdl/sdl_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "case_names.h"  // prints an adapter by its name, as every test must
#include "pc/frame.h"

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

TEST(SdlHost, ANewMachineDoesNotStepThroughTheLastOnesChoices) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlHost host;
    host.Setup();
    pc::Frame frame;
    frame.description.choices = {{"Quit", 514, 385, 573, 415}};
    host.Present(frame);
    host.Setup();
    SDL_Event tab{};
    tab.type = SDL_KEYDOWN;
    tab.key.keysym.sym = SDLK_TAB;
    ASSERT_EQ(SDL_PushEvent(&tab), 1);
    std::vector<pc::PointerEvent> events;
    host.Poll(0, events);
    EXPECT_TRUE(events.empty()) << "Tab moved the pointer onto a choice of the last machine";
  }
  ::unsetenv("SDL_VIDEODRIVER");
  ::unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlHost, ANewMachineHasSoundWhereTheDriverAllowsOneDeviceAtATime) {
  // SDL's dummy audio driver opens one device at a time, as some real ones
  // do: the last machine's must be closed before the next one's opens.
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlHost host;
    testing::internal::CaptureStderr();
    host.Setup();
    host.Setup();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("no sound"), std::string::npos) << said;
  }
  ::unsetenv("SDL_VIDEODRIVER");
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace pastorion::sdl
