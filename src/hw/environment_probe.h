#pragma once

#include <cstdint>

namespace pastorion {

struct MultitaskerAnswer {
  bool DesqviewPresent = false;
  std::uint8_t MajorVersion = 0;
  std::uint8_t MinorVersion = 0;
};
// Stored at start-up; nothing in the run consults it.
extern MultitaskerAnswer Multitasker;

// Asks whether the DESQview multitasker is running.
void ProbeEnvironment();

}  // namespace pastorion
