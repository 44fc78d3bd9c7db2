#include "host/sdl/event_clock.h"

#include <algorithm>

namespace pastorion::sdl {

std::int64_t EventClock::ServerTime_us(std::uint32_t server_ms) {
  if (last_ms_.has_value()) {
    // The way from the last stamp, either way, as the server's clock goes on
    // past the wrap; a stamp a little older than the last is no wrap.
    last_unwrapped_ms_ += static_cast<std::int32_t>(server_ms - *last_ms_);
  } else {
    last_unwrapped_ms_ = server_ms;
  }
  last_ms_ = server_ms;
  return last_unwrapped_ms_ * 1000;
}

void EventClock::Reported(std::uint32_t server_ms, pc::ProgramTime arrived) {
  const std::int64_t server_us = ServerTime_us(server_ms);
  // The event that came quickest is nearest to the true difference of the
  // clocks; slower ones only arrived later.
  offset_ = std::min(offset_.value_or(arrived - server_us), arrived - server_us);
  current_ = server_us + *offset_;
}

}  // namespace pastorion::sdl
