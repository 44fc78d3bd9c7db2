#pragma once

namespace pastorion {

// Asks whether the DESQview multitasker is running. The answer is stored and
// nothing in the run consults it.
void ProbeEnvironment();

}  // namespace pastorion
