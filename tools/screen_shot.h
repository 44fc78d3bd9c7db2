// What a screen's run left for a picture or a test: the page as it waits and
// the speaker's changes on the way there.
#pragma once

#include <vector>

#include "pc/frame.h"
#include "pc/machine.h"

namespace screen_shot {

struct Shot {
  pc::Frame frame;
  std::vector<pc::SpeakerChange> sound;
};

}  // namespace screen_shot
