#include "host/common/band_limited_square.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "sound_measure.h"

namespace pastorion::host {
namespace {

using sound_measure::Amplitude;
using sound_measure::EnergyShare;
using sound_measure::SoundSpan;

constexpr int kRate = 48000;
constexpr double kHalfHeight = BandLimitedSquare::kAmplitude / 2;

struct Tone {
  double at;  // sample position
  double freq_hz;
};

std::vector<float> Render(const std::vector<Tone>& changes, int length, int block = 240) {
  BandLimitedSquare square(kRate);
  for (const Tone& change : changes) square.Change(change.at, change.freq_hz);
  std::vector<float> samples(static_cast<std::size_t>(length));
  for (int done = 0; done < length; done += block) {
    square.Render(samples.data() + done, std::min(block, length - done));
  }
  return samples;
}

struct DurationCase {
  const char* what;
  double start;
  double freq_hz;
  double length;  // samples
};

void PrintTo(const DurationCase& c, std::ostream* out) {
  *out << c.freq_hz << " Hz from sample " << c.start << " for " << c.length << " samples";
}
std::string CaseName(const DurationCase& c) { return case_names::FromWords(c.what); }

class ToneDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(ToneDuration, StartsAndStopsAtItsExactPositions) {
  const DurationCase c = GetParam();
  const auto samples = Render({{c.start, c.freq_hz}, {c.start + c.length, 0}},
                              static_cast<int>(c.start + c.length) + 200);
  const auto span = SoundSpan(samples, kHalfHeight);
  ASSERT_TRUE(span.has_value());
  EXPECT_NEAR(span->start, c.start, 0.1);
  EXPECT_NEAR(span->end, c.start + c.length, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Tones, ToneDuration,
                         ::testing::Values(DurationCase{"1 ms, whole cycles", 100, 1000, 48},
                                           DurationCase{"between two samples", 100.37, 1000, 48},
                                           DurationCase{"1 ms at 2 kHz", 300.5, 2000, 48},
                                           DurationCase{"ends mid-cycle", 150.25, 1500, 40.5},
                                           DurationCase{"700 ms", 64, 440, 33600},
                                           DurationCase{"a short, high blip", 90.8, 8000, 15}),
                         case_names::ByCaseName());

TEST(BandLimitedSquare, ChirpOfAHundredRoundsLastsExactlyItsProgramTime) {
  // 100 x (1 ms at 1000 Hz, 1 ms off, 1 ms at 2000 Hz) from sample 500.
  std::vector<Tone> changes;
  const double ms = kRate / 1000.0;
  for (int round = 0; round < 100; ++round) {
    const double t = 500 + round * 3 * ms;
    changes.push_back({t, 1000});
    changes.push_back({t + ms, 0});
    changes.push_back({t + 2 * ms, 2000});
  }
  changes.push_back({500 + 300 * ms, 0});
  const auto samples = Render(changes, static_cast<int>(500 + 300 * ms) + 500);
  const auto span = SoundSpan(samples, kHalfHeight);
  ASSERT_TRUE(span.has_value());
  EXPECT_NEAR(span->start, 500, 0.1);
  EXPECT_NEAR(span->length(), 300 * ms, 0.1);
  // The middle of every pause is silent.
  for (int round = 0; round < 100; ++round) {
    const auto middle = static_cast<std::size_t>(500 + round * 3 * ms + 1.5 * ms);
    EXPECT_LT(std::abs(samples[middle]), 1e-3) << "round " << round;
  }
}

TEST(BandLimitedSquare, HarmonicsAboveHalfTheRateDoNotFoldBack) {
  // A tone whose 7th and higher harmonics lie above 24 kHz: a plain square
  // wave would show each of them folded back below it.
  const double freq_hz = 4321.1;
  const auto samples = Render({{0, freq_hz}}, kRate + 2000);
  const std::vector<float> steady(samples.begin() + 2000, samples.end());
  const double fundamental = Amplitude(steady, freq_hz / kRate);
  EXPECT_NEAR(fundamental, 4 / std::numbers::pi * BandLimitedSquare::kAmplitude, 0.01);
  for (int harmonic = 7; harmonic < 60; harmonic += 2) {
    double folded = std::fmod(harmonic * freq_hz, kRate) / kRate;
    if (folded > 0.5) folded = 1 - folded;
    // Leave out folds that land next to a true harmonic.
    const double nearest = std::round(folded * kRate / freq_hz) * freq_hz / kRate;
    if (std::abs(folded - nearest) * kRate < 50) continue;
    EXPECT_LT(sound_measure::Decibels(Amplitude(steady, folded) / fundamental), -70)
        << "harmonic " << harmonic << " folds to " << folded * kRate << " Hz";
  }
}

class StartAndStop : public ::testing::TestWithParam<double> {};

TEST_P(StartAndStop, AddNothingAboveTheBand) {
  // A 1 ms blip: its start and its stop are steps too, and a hard step would
  // spread its energy all the way up to half the rate.
  const double start = GetParam();
  const auto samples = Render({{start, 1000}, {start + 48.6, 0}}, 512);
  EXPECT_LT(EnergyShare(samples, 0.46, 0.5), 1e-7);
  EXPECT_EQ(samples.front(), 0.0F);
  EXPECT_LT(std::abs(samples.back()), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Positions, StartAndStop, ::testing::Values(200.0, 200.5, 200.81),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "At" + case_names::FromNumber(info.param);
                         });

TEST(BandLimitedSquare, ALateChangeTakesEffectAtOnce) {
  BandLimitedSquare square(kRate);
  std::vector<float> samples(1000);
  square.Render(samples.data(), 500);
  square.Change(100, 1000);  // already rendered
  square.Change(700, 0);
  square.Render(samples.data() + 500, 500);
  const auto span = SoundSpan(samples, kHalfHeight);
  ASSERT_TRUE(span.has_value());
  EXPECT_NEAR(span->start, 500, 0.1);
  EXPECT_NEAR(span->end, 700, 0.1);
}

TEST(BandLimitedSquare, IsIdleOnceTheLastStopHasDiedAway) {
  BandLimitedSquare square(kRate);
  std::vector<float> samples(240);
  square.Change(10, 1000);
  square.Change(58, 0);
  square.Render(samples.data(), 60);
  EXPECT_FALSE(square.idle());
  square.Render(samples.data(), BandLimitedSquare::kHalfWidth + 1);
  EXPECT_TRUE(square.idle());
  square.Seek(100000);
  square.Change(100010, 1000);
  square.Change(100058, 0);
  square.Render(samples.data(), 240);
  const auto span = SoundSpan(samples, kHalfHeight);
  ASSERT_TRUE(span.has_value());
  EXPECT_NEAR(span->start, 10, 0.1);
  EXPECT_NEAR(span->end, 58, 0.1);
}

}  // namespace
}  // namespace pastorion::host
