// When the user's input happened, as program time. The X server stamps each
// event with its own clock, in milliseconds, and SDL reports each X event
// (SDL_SYSWMEVENT) just before the events it makes of it, but stamps those
// only when the program takes them: long after, for what was done during a
// pause. The server's clock is read on the program's by the least delay seen
// between an event's stamp and its arrival, so a time is never later than
// its event arrived.
#pragma once

#include <cstdint>
#include <optional>

#include "pc/host.h"

namespace pastorion::sdl {

class EventClock {
 public:
  // A new machine: its program time starts again.
  void Forget() { *this = EventClock{}; }
  // SDL reported an X input event the server stamped `server_ms`, taken at
  // program time `arrived`: the events taken after it, up to the next
  // report, are made of it.
  void Reported(std::uint32_t server_ms, pc::ProgramTime arrived);
  // SDL reported an X event of another kind, or one without a time.
  void ReportedOther() { current_.reset(); }
  // When an event taken at `arrived` happened: its X event's time, or, from
  // a video driver that reports none, when it arrived.
  pc::ProgramTime EventTime(pc::ProgramTime arrived) const { return current_.value_or(arrived); }

 private:
  // The server's time in microseconds, counted on past the wrap of its 32
  // bits (every 49.7 days).
  std::int64_t ServerTime_us(std::uint32_t server_ms);

  std::optional<std::uint32_t> last_ms_;
  std::int64_t last_unwrapped_ms_ = 0;
  std::optional<pc::ProgramTime> offset_;  // program time minus server time, least seen
  std::optional<pc::ProgramTime> current_;
};

}  // namespace pastorion::sdl
