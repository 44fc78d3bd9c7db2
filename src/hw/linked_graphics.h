#pragma once

namespace pastorion {

// Makes the linked stroked fonts and display drivers known to the graphics
// library; a refusal is reported and ends the run with exit code 1.
void RegisterLinkedFonts();
void RegisterLinkedDrivers();

}  // namespace pastorion
