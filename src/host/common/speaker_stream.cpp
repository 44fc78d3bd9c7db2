/*
 * Places each stamped frequency change on a band-limited square wave, renders the block and
 * filters it in place. Each call continues where the last stopped, so blocks must be asked for in
 * order.
 */
#include "host/common/speaker_stream.h"

#include <cmath>

namespace pastorion::host {
namespace {

constexpr double kSpeakerLowCut_hz = 40;

}  // namespace

SpeakerStream::SpeakerStream(int sample_rate)
    : square_(sample_rate), high_pass_(kSpeakerLowCut_hz, sample_rate) {}

void SpeakerStream::Render(double due, std::span<const StampedChange> arrived, float* out,
                           int count) {
  if (square_.idle()) {
    late_shift_ = 0;
    square_.Seek(static_cast<std::int64_t>(std::floor(due)));
  }
  // The last block already rang half a step ahead into this one.
  const double earliest = static_cast<double>(square_.position() + BandLimitedSquare::kHalfWidth);
  const double samples_per_us = square_.sample_rate() * 1e-6;
  for (const StampedChange& change : arrived) {
    // Stamps are in microseconds: at 48000 Hz, 500000 lands on sample 24000, plus any shift.
    double at = static_cast<double>(change.at) * samples_per_us + late_shift_;
    if (at < earliest) {
      // With `earliest` 1016, a change at 1000 adds 16 to the shift, so the next one, at 1100,
      // lands on 1116.
      late_shift_ += earliest - at;
      at = earliest;
    }
    square_.Change(at, change.freq_hz);
  }
  square_.Render(out, count);
  high_pass_.Process(out, count);
}

}  // namespace pastorion::host
