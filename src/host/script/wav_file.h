// The speaker's timeline as sound, for listening and measuring: a plain
// square wave, 44.1 kHz, 16-bit mono.
#pragma once

#include <string>
#include <vector>

#include "pc/machine.h"

namespace script {

inline constexpr int kWavSampleRate_hz = 44100;

// Renders the timeline from program time 0 to end_time; false when the file
// cannot be written.
bool WriteWav(const std::vector<pc::SpeakerChange>& timeline, pc::ProgramTime end_time,
              const std::string& path);

}  // namespace script
