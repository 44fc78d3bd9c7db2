// Which display adapter is fitted and how many columns and rows its text
// screen has.
#pragma once

#include <cstdint>

namespace pastorion {

// 0 none, 1 MDA, 2 CGA, 3 EGA mono, 4 EGA colour, 5 VGA mono, 6 VGA colour,
// 7 MCGA mono, 8 MCGA colour.
std::uint8_t DetectAdapter();
// 0 for 8-line characters, 1 for 14-line, 2 for 16-line and any other.
std::uint8_t DetectFontClass(std::uint8_t adapter_code);
// The adapter probe's start-up work: sets the run's TextColumns and TextRows.
void ProbeTextScreen();

}  // namespace pastorion
