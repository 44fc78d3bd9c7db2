#include "host/common/program_clock.h"

#include <cerrno>
#include <ctime>

namespace pastorion::host {

std::int64_t ProgramClock::MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void ProgramClock::Start() { base_ns_ = MonotonicNs(); }

pc::ProgramTime ProgramClock::Elapsed() const { return (MonotonicNs() - base_ns_) / 1000; }

void ProgramClock::SleepUntil(pc::ProgramTime deadline) const {
  const std::int64_t deadline_ns = RealNs(deadline);
  timespec until{};
  until.tv_sec = static_cast<time_t>(deadline_ns / 1'000'000'000);
  until.tv_nsec = static_cast<long>(deadline_ns % 1'000'000'000);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

pc::CivilTime LocalCivilTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  pc::CivilTime civil;
  civil.year = local.tm_year + 1900;
  civil.month = local.tm_mon + 1;
  civil.day = local.tm_mday;
  civil.day_of_week = local.tm_wday;
  civil.hour = local.tm_hour;
  civil.minute = local.tm_min;
  civil.second = local.tm_sec;
  return civil;
}

}  // namespace pastorion::host
