// The speaker through the page's audio: the page asks for each block of
// samples as its audio output needs them, and the program's changes, stamped
// with its clock, are rendered a little behind real time by the same stream
// the desktop plays.
#pragma once

#include <optional>
#include <vector>

#include "host/common/program_clock.h"
#include "host/common/speaker_stream.h"
#include "pc/host.h"

namespace pastorion::web {

class WebSpeaker {
 public:
  explicit WebSpeaker(const host::ProgramClock& clock) : clock_(clock) {}

  // The page has an audio output (after the user's first press).
  void Start(int sample_rate, int block_samples);
  // A new run: its clock starts again from 0.
  void Restart();

  void Change(pc::ProgramTime at, double freq_hz);

  // The next `count` samples; valid until the next call.
  const float* Render(int count);
  // Nothing sounds and nothing waits to.
  bool silent() const;

 private:
  const host::ProgramClock& clock_;
  int sample_rate_ = 0;
  double lag_samples_ = 0;
  std::optional<host::SpeakerStream> stream_;
  std::vector<host::StampedChange> arrived_;
  std::vector<float> block_;
};

}  // namespace pastorion::web
