#include "host/common/band_limited_square.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace pastorion::host {
namespace {

constexpr int kPhases = 256;  // table entries per sample of step offset
// The Kaiser window's shape: its side lobes lie about 90 dB down.
constexpr double kKaiserBeta = 9.0;

// The Kaiser window's I0(beta * sqrt(1 - u * u)) as the power series of I0,
// sum over k of (x^2 / 4)^k / (k!)^2, in t = x^2 / 4 = beta^2 (1 - u^2) / 4
// and by Horner's rule: at beta = 9 the terms past the 25th lie 1e-20 below
// the sum. A step table needs 16 thousand of them, so each is a few dozen
// multiplications, not a loop of divisions.
constexpr int kBesselTerms = 26;

constexpr std::array<double, kBesselTerms> BesselCoefficients() {
  std::array<double, kBesselTerms> c{};
  c[0] = 1;
  for (int k = 1; k < kBesselTerms; ++k) c[k] = c[k - 1] / (static_cast<double>(k) * k);
  return c;
}
constexpr std::array<double, kBesselTerms> kBessel = BesselCoefficients();

double BesselI0OfQuarterSquare(double t) {
  double sum = kBessel[kBesselTerms - 1];
  for (int k = kBesselTerms - 2; k >= 0; --k) sum = sum * t + kBessel[k];
  return sum;
}

// A windowed sinc low-pass at the cutoff, as a function of the offset in
// samples; `window_peak` is the window's value at offset 0.
double Kernel(double offset, double window_peak) {
  const double u = offset / BandLimitedSquare::kHalfWidth;
  if (std::abs(u) >= 1) return 0;
  const double band = 2 * BandLimitedSquare::kCutoff;
  const double y = std::numbers::pi * band * offset;
  const double sinc = offset == 0 ? 1 : std::sin(y) / y;
  const double t = kKaiserBeta * kKaiserBeta / 4 * (1 - u * u);
  return band * sinc * BesselI0OfQuarterSquare(t) / window_peak;
}

// The running integral of the kernel, from 0 before the step to 1 after it,
// by Simpson's rule over steps of 1 / kPhases. The same for every stream, so
// it is made once, when the first stream starts.
std::vector<double> MakeStepTable() {
  constexpr int kEntries = 2 * BandLimitedSquare::kHalfWidth * kPhases + 1;
  constexpr int kPoints = 2 * (kEntries - 1) + 1;  // the ends and middles of the steps
  constexpr double h = 1.0 / kPhases;
  const double window_peak = BesselI0OfQuarterSquare(kKaiserBeta * kKaiserBeta / 4);
  // The kernel is even: one half of it, mirrored.
  std::vector<double> kernel(kPoints);
  for (int m = 0; m <= kPoints / 2; ++m) {
    const double value = Kernel(-BandLimitedSquare::kHalfWidth + m * (h / 2), window_peak);
    kernel[static_cast<std::size_t>(m)] = value;
    kernel[static_cast<std::size_t>(kPoints - 1 - m)] = value;
  }
  std::vector<double> table(kEntries);
  double sum = 0;
  for (std::size_t j = 1; j < table.size(); ++j) {
    const std::size_t m = 2 * (j - 1);
    sum += h / 6 * (kernel[m] + 4 * kernel[m + 1] + kernel[m + 2]);
    table[j] = sum;
  }
  for (double& value : table) value /= sum;
  return table;
}

const std::vector<double>& StepTable() {
  static const std::vector<double> table = MakeStepTable();
  return table;
}

}  // namespace

BandLimitedSquare::BandLimitedSquare(int sample_rate)
    : sample_rate_(sample_rate), step_table_(&StepTable()) {}

double BandLimitedSquare::Step(double offset) const {
  const double u = (offset + kHalfWidth) * kPhases;
  if (u <= 0) return 0;
  const auto last = static_cast<double>(step_table_->size() - 1);
  if (u >= last) return 1;
  const auto i = static_cast<std::size_t>(u);
  const double fraction = u - static_cast<double>(i);
  const std::vector<double>& table = *step_table_;
  return table[i] + fraction * (table[i + 1] - table[i]);
}

void BandLimitedSquare::Change(double at, double freq_hz) {
  at = std::max(at, static_cast<double>(position_));
  if (!changes_.empty()) at = std::max(at, changes_.back().at);
  changes_.push_back({at, freq_hz});
}

void BandLimitedSquare::Apply(const Pending& change) {
  if (!Audible(change.freq_hz)) {
    // Off, or a tone above the band: the speaker comes to rest.
    if (level_ != 0) AddStep(change.at, -level_);
    level_ = 0;
  } else if (level_ == 0) {
    AddStep(change.at, kAmplitude);
    level_ = kAmplitude;
    next_edge_ = change.at + HalfPeriod(change.freq_hz);
  } else {
    // A new tone goes on from the phase the old one had reached.
    next_edge_ = change.at + (next_edge_ - change.at) * freq_hz_ / change.freq_hz;
  }
  freq_hz_ = change.freq_hz;
}

void BandLimitedSquare::AddStep(double at, double height) {
  const auto first = static_cast<std::int64_t>(std::ceil(at - kHalfWidth));
  const auto last = static_cast<std::int64_t>(std::floor(at + kHalfWidth));
  for (std::int64_t n = std::max(first, position_); n <= last; ++n) {
    ringing_[static_cast<std::size_t>(n - position_)] += height * Step(static_cast<double>(n) - at);
  }
  if (last + 1 <= position_) {
    settled_level_ += height;
  } else {
    settling_[static_cast<std::size_t>(last + 1 - position_)] += height;
  }
  settled_at_ = std::max(settled_at_, static_cast<double>(last + 1));
}

void BandLimitedSquare::Render(float* out, int count) {
  // Steps up to half a kernel past the block ring into it.
  const auto needed = static_cast<std::size_t>(count + 2 * kHalfWidth + 2);
  if (ringing_.size() < needed) {
    ringing_.resize(needed, 0);
    settling_.resize(needed, 0);
  }
  const double horizon = static_cast<double>(position_ + count + kHalfWidth);
  constexpr double kNever = std::numeric_limits<double>::infinity();
  for (;;) {
    const double edge = level_ != 0 ? next_edge_ : kNever;
    const double change = changes_.empty() ? kNever : changes_.front().at;
    if (std::min(edge, change) >= horizon) break;
    if (change <= edge) {
      Apply(changes_.front());
      changes_.pop_front();
    } else {
      AddStep(next_edge_, -2 * level_);
      level_ = -level_;
      next_edge_ += HalfPeriod(freq_hz_);
    }
  }
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    settled_level_ += settling_[index];
    out[i] = static_cast<float>(settled_level_ + ringing_[index]);
  }
  ringing_.erase(ringing_.begin(), ringing_.begin() + count);
  settling_.erase(settling_.begin(), settling_.begin() + count);
  ringing_.resize(needed, 0);
  settling_.resize(needed, 0);
  position_ += count;
}

bool BandLimitedSquare::idle() const {
  return level_ == 0 && changes_.empty() && static_cast<double>(position_) >= settled_at_;
}

void BandLimitedSquare::Seek(std::int64_t position) {
  position_ = position;
  settled_at_ = static_cast<double>(position);
  settled_level_ = 0;
  std::fill(ringing_.begin(), ringing_.end(), 0);
  std::fill(settling_.begin(), settling_.end(), 0);
}

}  // namespace pastorion::host
