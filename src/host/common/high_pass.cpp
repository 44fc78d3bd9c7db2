#include "host/common/high_pass.h"

#include <cmath>
#include <numbers>

namespace pastorion::host {

HighPass::HighPass(double cutoff_hz, int sample_rate)
    : pole_(std::exp(-2 * std::numbers::pi * cutoff_hz / sample_rate)) {}

void HighPass::Process(float* samples, int count) {
  for (int i = 0; i < count; ++i) {
    const double in = samples[i];
    last_out_ = pole_ * (last_out_ + in - last_in_);
    last_in_ = in;
    samples[i] = static_cast<float>(last_out_);
  }
}

}  // namespace pastorion::host
