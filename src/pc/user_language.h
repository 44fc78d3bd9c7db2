// The user's language: our own extension of the PC, which knew of a country
// (for dates and money) but not of the person at it. The host decides it from
// the user's settings before the machine starts (MachineSetup::language), and
// the program asks for it here to choose the words it shows; the code page
// those words need is the program's to make active (DOS function 66h).
#pragma once

#include "pc/host.h"

namespace pc {

// The user's language, as the host decided it; English unless it decided
// otherwise.
Language UserLanguage();

}  // namespace pc
