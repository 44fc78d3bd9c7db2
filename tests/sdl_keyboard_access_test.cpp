// The desktop's keys that stand in for the mouse.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "host/sdl/keyboard_access.h"

namespace pastorion::sdl {
namespace {

using Kind = pc::PointerEvent::Kind;

SDL_KeyboardEvent KeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
  SDL_KeyboardEvent event{};
  event.type = SDL_KEYDOWN;
  event.state = SDL_PRESSED;
  event.repeat = repeat ? 1 : 0;
  event.keysym.sym = key;
  event.keysym.mod = modifiers;
  return event;
}

// A screen of two buttons and "Quit", the pointer placed beside them.
class KeyboardAccessTest : public ::testing::Test {
 protected:
  KeyboardAccessTest() {
    pc::ScreenDescription screen;
    screen.choices = {{"Brother", 210, 311, 293, 341},
                      {"Sister", 346, 311, 421, 341},
                      {"Quit", 514, 385, 573, 415}};
    keys.Describe(screen);
    keys.PointerAt(313, 338);
  }

  // The pointer events one key press gives the machine.
  std::vector<pc::PointerEvent> Press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE,
                                      bool repeat = false) {
    std::vector<pc::PointerEvent> events;
    taken = keys.Take(KeyDown(key, modifiers, repeat), events);
    return events;
  }

  static void ExpectMotionTo(const std::vector<pc::PointerEvent>& events, int x, int y) {
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].kind, Kind::kMotion);
    EXPECT_EQ(events[0].x, x);
    EXPECT_EQ(events[0].y, y);
  }

  static void ExpectLeftClickAt(const std::vector<pc::PointerEvent>& events, int x, int y) {
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].kind, Kind::kButtonDown);
    EXPECT_EQ(events[1].kind, Kind::kButtonUp);
    for (const pc::PointerEvent& event : events) {
      EXPECT_EQ(event.button, 1);
      EXPECT_EQ(event.x, x);
      EXPECT_EQ(event.y, y);
    }
  }

  KeyboardAccess keys;
  bool taken = false;
};

struct MoveCase {
  const char* keys;
  SDL_Keycode key;
  Uint16 modifiers;
  int x, y;  // where the pointer goes from beside the buttons
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.keys; }
std::string CaseName(const MoveCase& c) { return case_names::FromWords(c.keys); }

class MoveKeys : public KeyboardAccessTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveKeys, PutThePointerOnTheCentreOfAChoice) {
  ExpectMotionTo(Press(GetParam().key, GetParam().modifiers), GetParam().x, GetParam().y);
  EXPECT_TRUE(taken);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveKeys,
                         ::testing::Values(MoveCase{"Tab", SDLK_TAB, KMOD_NONE, 251, 326},
                                           MoveCase{"Right", SDLK_RIGHT, KMOD_NONE, 251, 326},
                                           MoveCase{"Down", SDLK_DOWN, KMOD_NONE, 251, 326},
                                           MoveCase{"Home", SDLK_HOME, KMOD_NONE, 251, 326},
                                           MoveCase{"Shift Tab", SDLK_TAB, KMOD_LSHIFT, 543, 400},
                                           MoveCase{"Left", SDLK_LEFT, KMOD_NONE, 543, 400},
                                           MoveCase{"Up", SDLK_UP, KMOD_NONE, 543, 400},
                                           MoveCase{"End", SDLK_END, KMOD_NONE, 543, 400},
                                           MoveCase{"Shift Right", SDLK_RIGHT, KMOD_RSHIFT, 251,
                                                    326}),
                         case_names::ByCaseName());

TEST_F(KeyboardAccessTest, TabGoesOnFromWhereTheLastKeyLeftThePointer) {
  ExpectMotionTo(Press(SDLK_TAB), 251, 326);
  ExpectMotionTo(Press(SDLK_TAB), 383, 326);
  ExpectMotionTo(Press(SDLK_TAB), 543, 400);
  ExpectMotionTo(Press(SDLK_TAB), 251, 326);
  ExpectMotionTo(Press(SDLK_TAB, KMOD_LSHIFT), 543, 400);
}

TEST_F(KeyboardAccessTest, TabGoesOnFromWhereTheMouseLeftThePointer) {
  keys.PointerAt(350, 320);  // on "Sister"
  ExpectMotionTo(Press(SDLK_TAB), 543, 400);
}

TEST_F(KeyboardAccessTest, EnterAndSpaceClickWhereThePointerStands) {
  for (const SDL_Keycode key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}) {
    ExpectLeftClickAt(Press(key), 313, 338);
    EXPECT_TRUE(taken);
  }
  Press(SDLK_END);
  ExpectLeftClickAt(Press(SDLK_RETURN), 543, 400);
}

TEST_F(KeyboardAccessTest, AHeldKeyClicksOnceButMovesOnAndOn) {
  EXPECT_TRUE(Press(SDLK_RETURN, KMOD_NONE, /*repeat=*/true).empty());
  EXPECT_TRUE(taken);
  ExpectMotionTo(Press(SDLK_TAB, KMOD_NONE, /*repeat=*/true), 251, 326);
}

TEST_F(KeyboardAccessTest, OtherKeysAndKeysHeldWithCtrlAltOrTheSystemKeyAreNotTaken) {
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_a, SDLK_q, SDLK_F1, SDLK_BACKSPACE}) {
    EXPECT_TRUE(Press(key).empty());
    EXPECT_FALSE(taken);
  }
  for (const Uint16 modifiers : {KMOD_LCTRL, KMOD_RALT, KMOD_LGUI}) {
    EXPECT_TRUE(Press(SDLK_TAB, modifiers).empty());
    EXPECT_FALSE(taken);
    EXPECT_TRUE(Press(SDLK_RETURN, modifiers).empty());
    EXPECT_FALSE(taken);
  }
}

TEST_F(KeyboardAccessTest, WithoutChoicesTabLeavesThePointerAndEnterStillClicks) {
  keys.Describe({});
  EXPECT_TRUE(Press(SDLK_TAB).empty());
  EXPECT_TRUE(taken);
  ExpectLeftClickAt(Press(SDLK_SPACE), 313, 338);
}

// The display server reports each move of the system's pointer as a motion,
// which may come after keys that have already moved the pointer on.
TEST_F(KeyboardAccessTest, TheReportOfAMoveOfTheKeysIsNotTheUsers) {
  ExpectMotionTo(Press(SDLK_TAB), 251, 326);
  keys.MoveSystemPointer(nullptr);
  ExpectMotionTo(Press(SDLK_TAB), 383, 326);
  EXPECT_FALSE(keys.TakeMotion(251, 326));
  ExpectLeftClickAt(Press(SDLK_RETURN), 383, 326);
}

TEST_F(KeyboardAccessTest, EachMoveIsReportedOnceAndThenAMotionThereIsTheUsers) {
  Press(SDLK_TAB);
  keys.MoveSystemPointer(nullptr);
  Press(SDLK_TAB);
  keys.MoveSystemPointer(nullptr);
  EXPECT_FALSE(keys.TakeMotion(251, 326));
  EXPECT_FALSE(keys.TakeMotion(383, 326));
  EXPECT_TRUE(keys.TakeMotion(251, 326));
  ExpectLeftClickAt(Press(SDLK_SPACE), 251, 326);
}

TEST_F(KeyboardAccessTest, AfterTheUsersMotionTheReportOfAnEarlierMoveIsWhereThePointerWent) {
  Press(SDLK_TAB);
  keys.MoveSystemPointer(nullptr);
  EXPECT_TRUE(keys.TakeMotion(350, 320));
  ExpectLeftClickAt(Press(SDLK_RETURN), 350, 320);
  EXPECT_TRUE(keys.TakeMotion(251, 326));
  ExpectLeftClickAt(Press(SDLK_RETURN), 251, 326);
}

TEST_F(KeyboardAccessTest, TheReportOfAMoveOfTheKeysDoesNotUndoWhereTheProgramPutThePointer) {
  Press(SDLK_TAB);
  keys.MoveSystemPointer(nullptr);
  keys.PointerAt(310, 275);
  EXPECT_FALSE(keys.TakeMotion(251, 326));
  ExpectLeftClickAt(Press(SDLK_RETURN), 310, 275);
}

// A move to where the pointer already stands is not reported: the moves
// remembered are the last few, and a motion to an older one is the user's.
TEST_F(KeyboardAccessTest, OnlyTheLastFewMovesAreAwaited) {
  pc::ScreenDescription row;
  for (int left = 0; left < 600; left += 100) row.choices.push_back({"", left, 0, left + 10, 10});
  keys.Describe(row);
  for (int move = 0; move < 5; ++move) {
    Press(SDLK_TAB);
    keys.MoveSystemPointer(nullptr);
  }
  EXPECT_TRUE(keys.TakeMotion(5, 5));
}

}  // namespace
}  // namespace pastorion::sdl
