// The speaker's square wave as samples, without aliasing: every edge of the
// wave, its start and its stop included, is a band-limited step placed at its
// exact (fractional) sample position.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace pastorion::host {

class BandLimitedSquare {
 public:
  // The wave swings between +kAmplitude and -kAmplitude and rests at 0, so a
  // start or a stop is half an edge of the wave itself.
  static constexpr double kAmplitude = 0.25;
  // The band kept, as a fraction of the sample rate. A step's spectrum is
  // cut off above it, well before half the rate, so nothing folds back.
  static constexpr double kCutoff = 0.40;
  // A step rings for this many samples on either side of its position.
  static constexpr int kHalfWidth = 32;

  explicit BandLimitedSquare(int sample_rate);

  int sample_rate() const { return sample_rate_; }

  // The speaker turns to freq_hz (0: off) at sample position `at`. Changes
  // come in order; one for a position already rendered takes effect at once.
  void Change(double at, double freq_hz);

  // Renders the next `count` samples.
  void Render(float* out, int count);

  // The position of the next sample Render writes.
  std::int64_t position() const { return position_; }

  // Nothing sounds and nothing is due: the speaker is off, its last step has
  // died away and no change waits.
  bool idle() const;

  // Moves an idle stream to another position.
  void Seek(std::int64_t position);

 private:
  struct Pending {
    double at;
    double freq_hz;
  };

  void Apply(const Pending& change);
  void AddStep(double at, double height);
  double Step(double offset) const;  // the band-limited unit step, offset in samples
  double HalfPeriod(double freq_hz) const { return sample_rate_ / (2 * freq_hz); }
  bool Audible(double freq_hz) const { return freq_hz > 0 && freq_hz < kCutoff * sample_rate_; }

  int sample_rate_;
  const std::vector<double>* step_table_;  // shared by every stream
  std::deque<Pending> changes_;
  std::int64_t position_ = 0;
  double freq_hz_ = 0;
  double level_ = 0;       // where the wave stands after its last step
  double next_edge_ = 0;   // the position of the wave's next edge while it sounds
  double settled_at_ = 0;  // where the last step has died away
  // Indexed from position_: the ringing parts of steps, and the full heights
  // of steps from the sample where their ringing ends.
  std::vector<double> ringing_;
  std::vector<double> settling_;
  double settled_level_ = 0;  // the sum of the steps that have died away
};

}  // namespace pastorion::host
