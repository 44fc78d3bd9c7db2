// The speaker through SDL's audio output: the program's changes are handed to
// the audio thread, which renders them a little behind real time, measured
// from the same base as the program's clock. After a short silence the
// device is closed, so that a waiting screen keeps no audio thread busy, and
// it opens again when the person at the controls moves, or with the next
// change; if it will not (the sound server is away), it is tried again a
// second later at the soonest, and the loss is said once on standard error.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "host/common/program_clock.h"
#include "host/common/speaker_stream.h"
#include "pc/host.h"

namespace pastorion::sdl {

class SpeakerAudio {
 public:
  // Opens the default output device; without one the speaker stays silent
  // and the run goes on.
  explicit SpeakerAudio(const host::ProgramClock& clock);
  ~SpeakerAudio();
  SpeakerAudio(const SpeakerAudio&) = delete;
  SpeakerAudio& operator=(const SpeakerAudio&) = delete;

  // There is a device to play on (it may be closed while silent, or away
  // for a while).
  bool available() const { return available_; }
  bool open() const { return device_ != 0; }
  int sample_rate() const { return sample_rate_; }
  // From a change's program time to its sound leaving the device, roughly.
  double latency_ms() const;

  void Change(pc::ProgramTime at, double freq_hz);
  // Someone is at the controls: the device opens now if it was closed, ahead
  // of the sound their click will make, and stays open a while.
  void KeepReady();
  // Closes the device when it has had nothing to play for a while.
  void CloseWhenSilent();

 private:
  // The device is open, opened now if need be.
  bool Ready();
  bool Open();
  void Close();
  static void Callback(void* self, std::uint8_t* stream, int length);
  void Fill(float* out, int count);

  const host::ProgramClock& clock_;
  bool started_ = false;  // SDL's audio is running
  bool available_ = false;
  std::uint32_t device_ = 0;
  std::int64_t failed_open_at_ns_ = 0;  // the last try to open again failed then; 0 none
  bool said_lost_ = false;
  int sample_rate_ = 0;
  int buffer_samples_ = 0;
  double lag_samples_ = 0;
  std::optional<host::SpeakerStream> stream_;
  std::atomic<std::int64_t> last_heard_ns_{0};  // when the stream last had anything to play

  std::mutex mutex_;
  std::vector<host::StampedChange> arrived_;  // guarded by mutex_
  std::vector<host::StampedChange> taken_;    // the audio thread's own
};

}  // namespace pastorion::sdl
