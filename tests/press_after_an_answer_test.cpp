// A second press after a click on an answer, at offsets from 0 to 800 ms:
// made after the program began waiting on the next statement, it is taken,
// once, however short; released before, it is not taken. The presses come
// as the desktop takes them from SDL (the mouse's left button, and Return and
// space through the keyboard access), each at a program time of its own, to
// a host whose poll waits for them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "host/sdl/event_pump.h"
#include "host/sdl/keyboard_access.h"
#include "questionnaire/answer_capture.h"
#include "questionnaire/statement_bank.h"
#include "screen_run.h"

namespace pastorion {
namespace {

constexpr pc::ProgramTime kMs = 1000;
// A poll waits up to 100 ms for an event once none has come for 50 ms, as
// the desktop's does.
constexpr pc::ProgramTime kQuietBeforeWaiting = 50 * kMs;
constexpr pc::ProgramTime kLongestWait = 100 * kMs;
// The first click, on statement 1 while it waits.
constexpr pc::ProgramTime kFirstClick = 100 * kMs;
constexpr int kOffsets_ms[] = {0,   50,  100, 200, 300, 400, 500, 540, 545, 549, 550,
                               551, 555, 560, 580, 600, 620, 640, 660, 700, 800};
// "Not so true", where a person clicks it.
const pc::PagePoint kBar = screen_run::ButtonCentre("Not so true", 286, 257);

SDL_Event MouseButton(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = kBar.x;
  event.button.y = kBar.y;
  return event;
}

SDL_Event KeyDown(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  return event;
}

struct TimedEvent {
  pc::ProgramTime at;
  SDL_Event event;
};

struct SecondPress {
  const char* what;
  // Its events, from the press at `at`; the last one ends it.
  std::vector<TimedEvent> (*events)(pc::ProgramTime at);
};

void PrintTo(const SecondPress& press, std::ostream* out) { *out << press.what; }
std::string CaseName(const SecondPress& press) { return case_names::FromWords(press.what); }

const SecondPress kPresses[] = {
    {"a click with no time between press and release",
     [](pc::ProgramTime at) {
       return std::vector<TimedEvent>{{at, MouseButton(SDL_MOUSEBUTTONDOWN)},
                                      {at, MouseButton(SDL_MOUSEBUTTONUP)}};
     }},
    {"a 10 ms click",
     [](pc::ProgramTime at) {
       return std::vector<TimedEvent>{{at, MouseButton(SDL_MOUSEBUTTONDOWN)},
                                      {at + 10 * kMs, MouseButton(SDL_MOUSEBUTTONUP)}};
     }},
    {"Return",
     [](pc::ProgramTime at) {
       return std::vector<TimedEvent>{{at, KeyDown(SDLK_RETURN)}};
     }},
    {"space",
     [](pc::ProgramTime at) {
       return std::vector<TimedEvent>{{at, KeyDown(SDLK_SPACE)}};
     }},
};

class PressAfterAnAnswer : public ::testing::TestWithParam<SecondPress> {};

TEST_P(PressAfterAnAnswer, IsTakenOnceWhenMadeAfterTheWaitBeganAndNotWhenReleasedBefore) {
  for (const int offset_ms : kOffsets_ms) {
    SCOPED_TRACE("the second press " + std::to_string(offset_ms) + " ms after the first click");
    screen_run::ScreenRun run;
    // The pointer goes onto the bar before the first statement comes.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = kBar.x;
    motion.motion.y = kBar.y;
    std::deque<TimedEvent> due = {{0, motion},
                                  {kFirstClick, MouseButton(SDL_MOUSEBUTTONDOWN)},
                                  {kFirstClick, MouseButton(SDL_MOUSEBUTTONUP)}};
    const std::vector<TimedEvent> second = GetParam().events(kFirstClick + offset_ms * kMs);
    due.insert(due.end(), second.begin(), second.end());
    const pc::ProgramTime second_ends = second.back().at;
    sdl::KeyboardAccess keys;
    pc::ProgramTime last_taken = 0;
    run.host().more_events = [&](pc::ProgramTime now, std::vector<pc::PointerEvent>& events) {
      // As the desktop polls: once nothing has come for a while, a poll
      // waits for the next event and hands it over when it comes.
      pc::ProgramTime ends = now;
      if (now - last_taken >= kQuietBeforeWaiting && !due.empty() &&
          due.front().at <= now + kLongestWait) {
        ends = std::max(now, due.front().at);
      }
      sdl::Pumped pumped;
      for (; !due.empty() && due.front().at <= ends; due.pop_front()) {
        sdl::TakeEvent(due.front().event, due.front().at, nullptr, &keys, events, pumped);
        last_taken = ends;
      }
      return ends;
    };
    // When the program began waiting on statement 2: its first poll there.
    std::optional<pc::ProgramTime> waiting_since;
    run.host().on_poll = [&] {
      if (run.state().CurrentStatement == 2 && !waiting_since) waiting_since = run.machine().now();
    };
    // Time for a second answer, had it been taken; then the run stops.
    run.hand().Wait(2000);
    EXPECT_EQ(run.Run([] {
      FillStatementBank();
      RunQuestionnaire();
    }),
              std::nullopt);
    ASSERT_TRUE(waiting_since.has_value());
    // The chirp and the pause after it, 550 ms.
    EXPECT_GE(*waiting_since - kFirstClick, 550 * kMs);
    EXPECT_LT(*waiting_since - kFirstClick, 551 * kMs);
    EXPECT_TRUE(due.empty());
    const int answers = second_ends >= *waiting_since ? 2 : 1;
    EXPECT_EQ(run.state().CurrentStatement, answers + 1) << "answers recorded";
    for (int n = 1; n <= answers; ++n) {
      EXPECT_EQ(run.state().StatementBank[n].Score,
                run.state().StatementBank[n].Polarity == '-' ? 1 : 2)
          << n;
    }
    EXPECT_EQ(run.state().StatementBank[answers + 1].Score, 0) << "the statement shown waits";
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, PressAfterAnAnswer, ::testing::ValuesIn(kPresses),
                         case_names::ByCaseName());

}  // namespace
}  // namespace pastorion
