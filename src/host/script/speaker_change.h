// One change of the speaker as the machine reported it to the host: from
// `at` on it sounds freq_hz, or nothing for 0.
#pragma once

#include "pc/host.h"

namespace script {

struct SpeakerChange {
  pc::ProgramTime at = 0;
  double freq_hz = 0;
  friend bool operator==(const SpeakerChange&, const SpeakerChange&) = default;
};

}  // namespace script
