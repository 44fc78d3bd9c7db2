// The display gate: VGA, MCGA and IBM 8514 pass with a 640 x 480 mode; any
// other display gets the monitor-error screen and the run ends.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pastorion {

// Fills driver and mode for a supported display, or ends the run with 0.
void RunDisplayGate(std::int16_t& driver, std::int16_t& mode);
void ShowMonitorError();

// A row of the monitor-error screen's message, written from column 11.
struct MessageRow {
  int row;
  std::string_view text;
};

// The monitor-error screen's words. The heading stands in the frame's top
// row after a lead of 27 blanks in every edition, and its last words,
// `blinking`, are written over it again with the blink on, where the heading
// has them.
struct MonitorErrorWords {
  std::string_view heading;
  std::string_view blinking;
  std::span<const MessageRow> message;  // four paragraphs on rows 6 to 21
};

// The English edition's; the Spanish one's is in display_gate_es.h.
const MonitorErrorWords& MonitorError();

}  // namespace pastorion
