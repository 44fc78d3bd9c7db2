#include "host/web/web_speaker.h"

#include "host/web/page_bridge.h"

namespace pastorion::web {
namespace {

// How late after its program time a change may reach the page's audio and
// still sound on time: the page asks for blocks on its main thread, which
// may be a block late when it is busy.
constexpr double kArrivalMargin_s = 0.010;

}  // namespace

void WebSpeaker::Start(int sample_rate, int block_samples) {
  sample_rate_ = sample_rate;
  // A block is rendered once every change for it, and for the half step that
  // rings ahead of it, can have arrived, even when it is asked for early.
  lag_samples_ =
      2.0 * block_samples + host::BandLimitedSquare::kHalfWidth + kArrivalMargin_s * sample_rate;
  Restart();
}

void WebSpeaker::Restart() {
  arrived_.clear();
  if (sample_rate_ > 0) stream_.emplace(sample_rate_);
}

void WebSpeaker::Change(pc::ProgramTime at, double freq_hz) {
  if (!stream_.has_value()) return;
  arrived_.push_back({at, freq_hz});
  PageSoundChanged();
}

const float* WebSpeaker::Render(int count) {
  block_.assign(static_cast<std::size_t>(count), 0.0f);
  if (!stream_.has_value()) return block_.data();
  const double real_position = static_cast<double>(clock_.Elapsed()) * 1e-6 * sample_rate_;
  stream_->Render(real_position - lag_samples_, arrived_, block_.data(), count);
  arrived_.clear();
  return block_.data();
}

bool WebSpeaker::silent() const {
  return !stream_.has_value() || (arrived_.empty() && stream_->silent());
}

}  // namespace pastorion::web
