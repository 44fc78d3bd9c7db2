#include "host/sdl/speaker_audio.h"

#include <SDL.h>

namespace pastorion::sdl {
namespace {

constexpr int kWantedRate = 48000;
// A small buffer keeps the delay short: 5 ms at 48 kHz, a whole number of
// milliseconds so that SDL's disk driver keeps pace with real time too.
constexpr int kWantedBufferSamples = 240;
// How late after its program time a change may reach the audio thread and
// still sound exactly on time: a wake-up from a pause and a little drawing.
constexpr double kArrivalMargin_s = 0.003;

}  // namespace

SpeakerAudio::SpeakerAudio(const ProgramClock& clock) : clock_(clock) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kWantedBufferSamples;
  wanted.callback = &SpeakerAudio::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  sample_rate_ = obtained.freq;
  buffer_samples_ = obtained.samples;
  // A block is rendered once every change for it (and for the half step
  // that rings ahead of it) can have arrived.
  lag_samples_ = buffer_samples_ + BandLimitedSquare::kHalfWidth + kArrivalMargin_s * sample_rate_;
  stream_.emplace(sample_rate_);
  SDL_PauseAudioDevice(device_, 0);
}

SpeakerAudio::~SpeakerAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SpeakerAudio::latency_ms() const {
  if (device_ == 0) return 0;
  // The lag, and about two buffers in the device.
  return (lag_samples_ + 2.0 * buffer_samples_) * 1000 / sample_rate_;
}

void SpeakerAudio::Change(pc::ProgramTime at, double freq_hz) {
  if (device_ == 0) return;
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
  const double real_position =
      static_cast<double>(ProgramClock::MonotonicNs() - clock_.RealNs(0)) * 1e-9 * sample_rate_;
  stream_->Render(real_position - lag_samples_, taken_, out, count);
}

}  // namespace pastorion::sdl
