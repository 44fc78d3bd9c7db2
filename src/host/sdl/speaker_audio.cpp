#include "host/sdl/speaker_audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace pastorion::sdl {
namespace {

// ALSA's library, which SDL loads and tries, reports a missing sound card on
// standard error in eight lines of its configuration's internals. While SDL
// looks for a device those go nowhere; a run without sound says so in one
// line of its own.
class StandardErrorMuted {
 public:
  StandardErrorMuted() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~StandardErrorMuted() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  StandardErrorMuted(const StandardErrorMuted&) = delete;
  StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

 private:
  int saved_;
};

constexpr int kWantedRate = 48000;
// A small buffer keeps the delay short: 5 ms at 48 kHz, a whole number of
// milliseconds so that SDL's disk driver keeps pace with real time too.
constexpr int kWantedBufferSamples = 240;
// How late after its program time a change may reach the audio thread and
// still sound exactly on time: a wake-up from a pause and a little drawing.
constexpr double kArrivalMargin_s = 0.003;
// An open device wakes its thread every buffer even in silence: about half a
// per cent of a core. It closes once a screen has waited this long with
// nothing to play and nothing touched; a move or a key opens it again ahead
// of the click that follows.
constexpr std::int64_t kCloseAfterSilence_ns = 2'000'000'000;
// A device that would not open again (the sound server was away) is tried
// again at a later sound, no more often than this: each try may cost the
// program a wait on the server.
constexpr std::int64_t kRetryOpenAfter_ns = 1'000'000'000;

}  // namespace

SpeakerAudio::SpeakerAudio(const host::ProgramClock& clock) : clock_(clock) {
  {
    const StandardErrorMuted muted;
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  available_ = started_ && Open();
  if (!available_) std::fprintf(stderr, "pastorion: no sound: %s\n", SDL_GetError());
}

SpeakerAudio::~SpeakerAudio() {
  Close();
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SpeakerAudio::Open() {
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kWantedBufferSamples;
  wanted.callback = &SpeakerAudio::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  {
    const StandardErrorMuted muted;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  }
  if (device_ == 0) return false;
  sample_rate_ = obtained.freq;
  buffer_samples_ = obtained.samples;
  // A block is rendered once every change for it (and for the half step
  // that rings ahead of it) can have arrived.
  lag_samples_ =
      buffer_samples_ + host::BandLimitedSquare::kHalfWidth + kArrivalMargin_s * sample_rate_;
  stream_.emplace(sample_rate_);
  last_heard_ns_ = host::ProgramClock::MonotonicNs();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SpeakerAudio::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  stream_.reset();
  arrived_.clear();
}

void SpeakerAudio::CloseWhenSilent() {
  if (device_ == 0) return;
  {
    const std::lock_guard lock(mutex_);
    if (!arrived_.empty()) return;
  }
  if (host::ProgramClock::MonotonicNs() - last_heard_ns_ > kCloseAfterSilence_ns) Close();
}

double SpeakerAudio::latency_ms() const {
  if (sample_rate_ == 0) return 0;
  // The lag, and about two buffers in the device.
  return (lag_samples_ + 2.0 * buffer_samples_) * 1000 / sample_rate_;
}

bool SpeakerAudio::Ready() {
  if (!available_) return false;
  if (device_ != 0) return true;
  const std::int64_t now_ns = host::ProgramClock::MonotonicNs();
  if (failed_open_at_ns_ != 0 && now_ns - failed_open_at_ns_ < kRetryOpenAfter_ns) return false;
  if (Open()) {
    failed_open_at_ns_ = 0;
    return true;
  }
  failed_open_at_ns_ = now_ns;
  if (!said_lost_) std::fprintf(stderr, "pastorion: no sound: %s\n", SDL_GetError());
  said_lost_ = true;
  return false;
}

void SpeakerAudio::KeepReady() {
  if (Ready()) last_heard_ns_ = host::ProgramClock::MonotonicNs();
}

void SpeakerAudio::Change(pc::ProgramTime at, double freq_hz) {
  if (!Ready()) return;
  const std::lock_guard lock(mutex_);
  arrived_.push_back({at, freq_hz});
}

void SpeakerAudio::Callback(void* self, std::uint8_t* stream, int length) {
  static_cast<SpeakerAudio*>(self)->Fill(reinterpret_cast<float*>(stream),
                                         length / static_cast<int>(sizeof(float)));
}

void SpeakerAudio::Fill(float* out, int count) {
  taken_.clear();
  {
    const std::lock_guard lock(mutex_);
    taken_.swap(arrived_);
  }
  const std::int64_t now_ns = host::ProgramClock::MonotonicNs();
  const double real_position = static_cast<double>(now_ns - clock_.RealNs(0)) * 1e-9 * sample_rate_;
  stream_->Render(real_position - lag_samples_, taken_, out, count);
  if (!stream_->silent()) last_heard_ns_ = now_ns;
}

}  // namespace pastorion::sdl
