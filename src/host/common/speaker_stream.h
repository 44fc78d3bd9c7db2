// The speaker's sound as one stream of samples, from changes stamped with
// program time. Sample position p is program time p / rate; the stream is
// rendered a little behind real time so that changes have arrived before
// their samples are made. A change that comes too late for its position is
// pushed on, and everything after it too, so that tones keep their lengths;
// in silence the stream lines up with real time again.
#pragma once

#include <span>

#include "host/common/band_limited_square.h"
#include "host/common/high_pass.h"
#include "pc/host.h"

namespace pastorion::host {

struct StampedChange {
  pc::ProgramTime at = 0;
  double freq_hz = 0;
};

class SpeakerStream {
 public:
  explicit SpeakerStream(int sample_rate);

  // Renders the next `count` samples. `due` is the position real time has
  // reached, less the lag; `arrived` are the changes that came in since the
  // last block, in order.
  void Render(double due, std::span<const StampedChange> arrived, float* out, int count);

  std::int64_t position() const { return square_.position(); }
  // Nothing sounds and nothing is due.
  bool silent() const { return square_.idle(); }

 private:
  BandLimitedSquare square_;
  HighPass high_pass_;
  double late_shift_ = 0;  // samples by which late changes have been pushed on
};

}  // namespace pastorion::host
