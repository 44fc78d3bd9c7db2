// The program's clock held against the real one: program time t is real
// time base + t on the monotonic clock, so a pause sleeps to an absolute
// deadline and never adds up the lateness of its wake-ups.
#pragma once

#include <cstdint>

#include "pc/host.h"

namespace pastorion::host {

class ProgramClock {
 public:
  // Program time 0 is now.
  void Start();

  // Real time since the start, as program time.
  pc::ProgramTime Elapsed() const;
  // Sleeps until real time reaches program time `deadline`.
  void SleepUntil(pc::ProgramTime deadline) const;
  // The monotonic clock's reading at program time `t`, in nanoseconds.
  std::int64_t RealNs(pc::ProgramTime t) const { return base_ns_ + t * 1000; }
  // The program time of the monotonic clock's reading `real_ns`.
  pc::ProgramTime ProgramTimeAt(std::int64_t real_ns) const { return (real_ns - base_ns_) / 1000; }

  static std::int64_t MonotonicNs();

 private:
  std::int64_t base_ns_ = 0;
};

// The wall clock's date and time of day.
pc::CivilTime LocalCivilTime();

}  // namespace pastorion::host
