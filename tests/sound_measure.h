// Measuring rendered speaker sound in the SDL host's tests.
#pragma once

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <vector>

namespace pastorion::sound_measure {

struct Span {
  double start = 0;  // where the sound first crosses half the wave's height
  double end = 0;    // where it last falls back below it
  double length() const { return end - start; }
};

// The sound's extent to a fraction of a sample: each step of a band-limited
// wave crosses its midpoint at the step's exact position.
inline std::optional<Span> SoundSpan(const std::vector<float>& samples, double half_height) {
  std::optional<std::size_t> first, last;
  for (std::size_t n = 0; n < samples.size(); ++n) {
    if (std::abs(samples[n]) >= half_height) {
      if (!first) first = n;
      last = n;
    }
  }
  if (!first || *first == 0 || *last + 1 >= samples.size()) return std::nullopt;
  const double before = std::abs(samples[*first - 1]), at_first = std::abs(samples[*first]);
  const double at_last = std::abs(samples[*last]), after = std::abs(samples[*last + 1]);
  return Span{static_cast<double>(*first) - 1 + (half_height - before) / (at_first - before),
              static_cast<double>(*last) + (at_last - half_height) / (at_last - after)};
}

// The amplitude of the component at freq (cycles per sample) after a
// Blackman-Harris window, which keeps leakage 92 dB down.
inline double Amplitude(const std::vector<float>& samples, double freq) {
  const double n_total = static_cast<double>(samples.size());
  std::complex<double> sum = 0;
  double window_sum = 0;
  for (std::size_t n = 0; n < samples.size(); ++n) {
    const double phase = 2 * std::numbers::pi * static_cast<double>(n) / (n_total - 1);
    const double window = 0.35875 - 0.48829 * std::cos(phase) + 0.14128 * std::cos(2 * phase) -
                          0.01168 * std::cos(3 * phase);
    window_sum += window;
    sum += window * samples[n] *
           std::polar(1.0, -2 * std::numbers::pi * freq * static_cast<double>(n));
  }
  return 2 * std::abs(sum) / window_sum;
}

// The share of the energy that lies between lo and hi (cycles per sample),
// for a sound that is silent at both ends of `samples`.
inline double EnergyShare(const std::vector<float>& samples, double lo, double hi) {
  const std::size_t n_total = samples.size();
  double in_band = 0, total = 0;
  for (std::size_t k = 0; k <= n_total / 2; ++k) {
    std::complex<double> sum = 0;
    const double freq = static_cast<double>(k) / static_cast<double>(n_total);
    for (std::size_t n = 0; n < n_total; ++n) {
      sum += static_cast<double>(samples[n]) *
             std::polar(1.0, -2 * std::numbers::pi * freq * static_cast<double>(n));
    }
    const double energy = std::norm(sum);
    total += energy;
    if (freq >= lo && freq <= hi) in_band += energy;
  }
  return in_band / total;
}

inline double Decibels(double ratio) { return 20 * std::log10(ratio); }

}  // namespace pastorion::sound_measure
