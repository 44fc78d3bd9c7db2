// The desktop's pump gives each pointer event the X server's time of the X
// event SDL reported just before it.
#include <gtest/gtest.h>
// After gtest, whose names Xlib's macros (None, Bool) would take.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdint>
#include <vector>

#include "host/common/program_clock.h"
#include "host/sdl/event_clock.h"
#include "host/sdl/event_pump.h"
#include "host/sdl/keyboard_access.h"

namespace pastorion::sdl {
namespace {

using Kind = pc::PointerEvent::Kind;

constexpr pc::ProgramTime kSecond = 1'000'000;

class EventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    ReportDisplayEvents();
    clock_.Start();
    keys_.PointerAt(100, 200);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // SDL's report of an X event of that type and time.
  static void Report(int type, std::uint32_t server_ms, bool sent_by_a_client = false) {
    SDL_SysWMmsg message{};
    SDL_VERSION(&message.version);
    message.subsystem = SDL_SYSWM_X11;
    XEvent& x = message.msg.x11.event;
    x.type = type;
    x.xany.send_event = sent_by_a_client ? True : False;
    switch (type) {
      case ButtonPress:
        x.xbutton.time = server_ms;
        break;
      case KeyPress:
        x.xkey.time = server_ms;
        break;
      case MotionNotify:
        x.xmotion.time = server_ms;
        break;
      default:
        break;
    }
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &message;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static SDL_Event Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
  }
  static SDL_Event Press(Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = 100;
    event.button.y = 200;
    return event;
  }

  std::vector<pc::PointerEvent> Pump() {
    std::vector<pc::PointerEvent> events;
    PumpEvents(nullptr, keys_, event_clock_, clock_, events, 0, false);
    return events;
  }

  host::ProgramClock clock_;
  EventClock event_clock_;
  KeyboardAccess keys_;
};

TEST_F(EventPumpTest, EachEventTakesTheServersTimeOfTheXEventReportedBeforeIt) {
  Report(MotionNotify, 10'000);
  Push(Motion(100, 200));
  // The server's press came a second before the motion it reported first,
  // and the key half a second: their times say so, whenever they arrive.
  Report(ButtonPress, 9'000);
  Push(Press());
  Report(KeyPress, 9'500);
  SDL_Event enter{};
  enter.type = SDL_KEYDOWN;
  enter.key.state = SDL_PRESSED;
  enter.key.keysym.sym = SDLK_RETURN;
  Push(enter);
  const std::vector<pc::PointerEvent> events = Pump();
  ASSERT_EQ(events.size(), 4U);
  EXPECT_EQ(events[0].kind, Kind::kMotion);
  EXPECT_EQ(events[1].kind, Kind::kButtonDown);
  EXPECT_EQ(events[1].at, events[0].at - kSecond);
  EXPECT_EQ(events[2].kind, Kind::kButtonDown) << "Return clicks where the pointer stands";
  EXPECT_EQ(events[3].kind, Kind::kButtonUp);
  EXPECT_EQ(events[2].at, events[0].at - kSecond / 2);
  EXPECT_EQ(events[3].at, events[2].at) << "a key's click has no time between press and release";
}

TEST_F(EventPumpTest, AnEventWithoutAServerTimeOfItsOwnIsAsOldAsItsTaking) {
  Report(MotionNotify, 10'000);
  Push(Motion(100, 200));
  const std::vector<pc::PointerEvent> first = Pump();
  ASSERT_EQ(first.size(), 1U);
  Report(PropertyNotify, 0);
  Push(Motion(101, 200));
  Report(ButtonPress, 0, true);
  Push(Press());
  Report(ButtonPress, 5'000);
  Push(Press(SDL_TOUCH_MOUSEID));
  const pc::ProgramTime before = clock_.Elapsed();
  const std::vector<pc::PointerEvent> events = Pump();
  const pc::ProgramTime after = clock_.Elapsed();
  ASSERT_EQ(events.size(), 3U);
  const char* what[] = {"after a report of no input", "after another client's event",
                        "made by SDL of a touch"};
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_GE(events[i].at, before) << what[i];
    EXPECT_LE(events[i].at, after) << what[i];
  }
}

}  // namespace
}  // namespace pastorion::sdl
