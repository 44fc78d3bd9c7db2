// The desktop's times of input: the X server's stamps read on the program's
// clock.
#include <gtest/gtest.h>

#include "host/sdl/event_clock.h"

namespace pastorion::sdl {
namespace {

constexpr pc::ProgramTime kMs = 1000;

TEST(EventClock, ReadsTheServersStampsByTheQuickestArrivalSeen) {
  EventClock clock;
  // The server's clock stands 4 s behind the program's; the first event took
  // 0.3 ms to arrive, the second 0.05 ms, the third waited out a pause.
  clock.Reported(1000, 5000 * kMs + 300);
  EXPECT_EQ(clock.EventTime(5001 * kMs), 5000 * kMs + 300);
  clock.Reported(1500, 5500 * kMs + 50);
  EXPECT_EQ(clock.EventTime(5501 * kMs), 5500 * kMs + 50);
  clock.Reported(1600, 6200 * kMs);
  EXPECT_EQ(clock.EventTime(6200 * kMs), 5600 * kMs + 50) << "when it happened, not when it came";
}

TEST(EventClock, CountsOnPastTheWrapOfTheServersMilliseconds) {
  EventClock clock;
  clock.Reported(0xFFFF'FF00u, 100 * kMs);
  clock.Reported(0x0000'0100u, 700 * kMs);
  EXPECT_EQ(clock.EventTime(700 * kMs), 612 * kMs);
  // A stamp a little older than the last, as from another device, is no wrap.
  clock.Reported(0x0000'00F0u, 701 * kMs);
  EXPECT_EQ(clock.EventTime(701 * kMs), 596 * kMs);
}

TEST(EventClock, AnEventWithoutAReportOfItsOwnIsAsOldAsItsArrival) {
  EventClock clock;
  EXPECT_EQ(clock.EventTime(42 * kMs), 42 * kMs) << "a video driver that reports nothing";
  clock.Reported(1000, 50 * kMs);
  clock.ReportedOther();
  EXPECT_EQ(clock.EventTime(60 * kMs), 60 * kMs) << "after a report of something else";
}

TEST(EventClock, ANewMachineTakesNoTimeOfTheLastOnes) {
  EventClock clock;
  clock.Reported(1000, 5000 * kMs);
  clock.Forget();
  // Program time began again: the last report's time would be 5 s ahead.
  EXPECT_EQ(clock.EventTime(10 * kMs), 10 * kMs);
}

}  // namespace
}  // namespace pastorion::sdl
