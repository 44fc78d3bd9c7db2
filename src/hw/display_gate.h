// The display gate: VGA, MCGA and IBM 8514 pass with a 640 x 480 mode; any
// other display gets the monitor-error screen and the run ends.
#pragma once

#include <cstdint>

namespace pastorion {

// Fills driver and mode for a supported display, or ends the run with 0.
void RunDisplayGate(std::int16_t& driver, std::int16_t& mode);
void ShowMonitorError();

}  // namespace pastorion
