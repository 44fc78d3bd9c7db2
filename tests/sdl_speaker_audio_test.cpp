/*
 * Checks how stamped frequency changes become sound, first in the stream alone and then through an
 * SDL audio device. The stream tests render fixed blocks into memory and measure where the sound
 * starts and how long it lasts. The device tests run in real time against a program clock, with
 * SDL's disk driver writing the samples to a file chosen through environment variables. Those
 * variables have to be set before the device is opened, and they are cleared after each device
 * test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/common/band_limited_square.h"
#include "host/common/program_clock.h"
#include "host/common/speaker_stream.h"
#include "host/sdl/speaker_audio.h"
#include "sound_measure.h"

namespace pastorion::sdl {
namespace {

using sound_measure::SoundSpan;

constexpr int kRate = 48000;
// 240 samples at 48000 Hz are 5 ms.
constexpr int kBlock = 240;
constexpr double kHalfHeight = host::BandLimitedSquare::kAmplitude / 2;

// Renders a stream block by block, with real time `lead` samples ahead of
// the stream's position, and keeps every sample by its position.
class Listener {
 public:
  // The length must cover all blocks a test will render, since Render writes straight into this
  // buffer.
  explicit Listener(std::size_t length) : sound_(length) {}

  void Block(double due, const std::vector<host::StampedChange>& arrived) {
    // Read before Render, which moves the position on by a block; afterwards it would point past
    // the place to fill.
    const auto at = static_cast<std::size_t>(stream_.position());
    stream_.Render(due, arrived, sound_.data() + at, kBlock);
  }
  const std::vector<float>& sound() const { return sound_; }
  std::int64_t position() const { return stream_.position(); }

 private:
  host::SpeakerStream stream_{kRate};
  std::vector<float> sound_;
};

// Takes the samples from `from` up to but not including `to`. Positions measured in the result
// count from `from`.
std::vector<float> Slice(const std::vector<float>& sound, std::size_t from, std::size_t to) {
  return {sound.begin() + static_cast<std::ptrdiff_t>(from),
          sound.begin() + static_cast<std::ptrdiff_t>(to)};
}

TEST(SpeakerStream, PlaysChangesThatArriveInTimeAtTheirProgramTime) {
  Listener listener(kBlock * 8);
  // Changes are pairs of microseconds and hertz, with 0 Hz for off. 10'000 us x 48000 / 1'000'000
  // is sample 480, and 1 ms of sound is 48 samples.
  listener.Block(0, {{10'000, 1000}, {11'000, 0}});  // 10 ms is sample 480
  for (int block = 1; block < 8; ++block) listener.Block(block * kBlock, {});
  const auto span = SoundSpan(listener.sound(), kHalfHeight);
  ASSERT_TRUE(span.has_value());
  EXPECT_NEAR(span->start, 480, 0.25);
  EXPECT_NEAR(span->length(), 48, 0.25);
}

TEST(SpeakerStream, PushesLateChangesOnTogetherAndLinesUpAgainInSilence) {
  Listener listener(kBlock * 40);
  for (int block = 0; block < 10; ++block) listener.Block(block * kBlock, {});
  ASSERT_EQ(listener.position(), 10 * kBlock);
  // A tone of 1 ms whose time (10 ms, sample 480) has long gone by.
  listener.Block(10 * kBlock, {{10'000, 1000}, {11'000, 0}});
  for (int block = 11; block < 18; ++block) listener.Block(block * kBlock, {});
  // Then one in time again, at 100 ms: sample 4800.
  listener.Block(18 * kBlock, {{100'000, 2000}, {101'000, 0}});
  for (int block = 19; block < 40; ++block) listener.Block(block * kBlock, {});

  const auto late = SoundSpan(Slice(listener.sound(), 0, 18 * kBlock), kHalfHeight);
  ASSERT_TRUE(late.has_value());
  // Samples before 2400 are already rendered, so the late edge is centred half an edge width into
  // the new block. The change that ends the tone is moved by the same amount, which keeps its
  // length at 48.
  EXPECT_NEAR(late->start, 10 * kBlock + host::BandLimitedSquare::kHalfWidth, 0.25);
  EXPECT_NEAR(late->length(), 48, 0.25);
  // Block 18 begins at sample 4320, before the second tone's 4800, so the cut separates the two
  // tones. The start found in this slice needs 18 * kBlock added back.
  const auto on_time = SoundSpan(Slice(listener.sound(), 18 * kBlock, 40 * kBlock), kHalfHeight);
  ASSERT_TRUE(on_time.has_value());
  EXPECT_NEAR(on_time->start + 18 * kBlock, 4800, 0.25);
  EXPECT_NEAR(on_time->length(), 48, 0.25);
}

class SpeakerDevice : public ::testing::Test {
 protected:
  // SDL's disk driver: the device's samples go to sound_file_.
  void UseDiskDriver() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", sound_file_.c_str(), 1);
  }
  // Runs even when a fatal assertion ends the test early, so a later test in this process does not
  // inherit the disk driver. Removing a file that was never made is no error.
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(sound_file_);
  }
  // The process id keeps test processes running side by side from writing to the same file.
  const std::filesystem::path sound_file_ =
      std::filesystem::temp_directory_path() /
      ("pastorion-audio-" + std::to_string(getpid()) + ".raw");
};

TEST_F(SpeakerDevice, RecordsTheChirpToTheSampleThroughSdlsDiskDriver) {
  UseDiskDriver();
  host::ProgramClock clock;
  clock.Start();
  int rate = 0;
  {
    // The inner scope destroys the device before the file is read, so that its output is finished
    // by then.
    SpeakerAudio audio(clock);
    ASSERT_TRUE(audio.available());
    rate = audio.sample_rate();
    EXPECT_LT(audio.latency_ms(), 30);
    // 100 x (1 ms at 1000 Hz, 1 ms off, 1 ms at 2000 Hz), handed over ahead
    // of time so that nothing depends on how busy this machine is.
    for (int round = 0; round < 100; ++round) {
      // The last round starts at 397'000 and turns its second tone on at 399'000. With the final
      // off at 400'000, the sound spans 300 ms, or 14400 samples at 48000 Hz.
      const pc::ProgramTime t = 100'000 + round * 3'000;
      audio.Change(t, 1000);
      audio.Change(t + 1'000, 0);
      audio.Change(t + 2'000, 2000);
    }
    audio.Change(400'000, 0);
    // Time for the audio thread to render it all, even on a busy machine.
    clock.SleepUntil(900'000);
  }
  std::ifstream raw(sound_file_, std::ios::binary);
  std::vector<float> sound;
  // Reads raw native floats until a read comes up short; an incomplete sample at the end is
  // dropped.
  for (float sample = 0; raw.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    sound.push_back(sample);
  }
  const auto span = SoundSpan(sound, kHalfHeight);
  ASSERT_TRUE(span.has_value());
  EXPECT_NEAR(span->length(), 0.300 * rate, 0.25);
}

TEST_F(SpeakerDevice, ClosesAfterTwoSecondsOfSilenceAndOpensAgainWhenTheControlsAreTouched) {
  UseDiskDriver();
  host::ProgramClock clock;
  clock.Start();
  {
    SpeakerAudio audio(clock);
    ASSERT_TRUE(audio.open());
    clock.SleepUntil(1'500'000);
    audio.CloseWhenSilent();
    EXPECT_TRUE(audio.open()) << "closed after 1.5 s of silence";
    clock.SleepUntil(2'200'000);
    audio.CloseWhenSilent();
    EXPECT_FALSE(audio.open()) << "still open after 2.2 s of silence";
    // KeepReady opens the device and also restarts the count of silence, or the CloseWhenSilent
    // right after it would close it again.
    audio.KeepReady();
    EXPECT_TRUE(audio.open());
    audio.CloseWhenSilent();
    EXPECT_TRUE(audio.open()) << "closed at once after the controls were touched";
  }
}

TEST_F(SpeakerDevice, ADeviceThatWillNotOpenAgainIsTriedAgainASecondLaterAndTheLossSaidOnce) {
  UseDiskDriver();
  host::ProgramClock clock;
  clock.Start();
  SpeakerAudio audio(clock);
  ASSERT_TRUE(audio.open());
  clock.SleepUntil(2'200'000);
  audio.CloseWhenSilent();
  ASSERT_FALSE(audio.open());
  // The sound server is away: the disk driver cannot open its file.
  setenv("SDL_DISKAUDIOFILE", "/nonexistent/pastorion.raw", 1);
  ::testing::internal::CaptureStderr();
  // A change reaching a closed device makes it try to open, which fails here and starts the
  // one-second wait.
  audio.Change(2'300'000, 1000);
  EXPECT_FALSE(audio.open());
  // The file can be opened again from here on, so a device that stays closed shows the wait at
  // work and not a second failure.
  UseDiskDriver();
  audio.Change(2'301'000, 0);
  audio.KeepReady();
  EXPECT_FALSE(audio.open()) << "tried again before a second had passed";
  clock.SleepUntil(3'400'000);
  audio.Change(3'400'000, 1000);
  EXPECT_TRUE(audio.open()) << "not tried again a second later";
  audio.Change(3'401'000, 0);
  // Away once more: said once in the run, not again.
  clock.SleepUntil(5'600'000);
  // The last sound ended at 3'401'000, about 2.2 s earlier, so the silence is long enough to
  // close.
  audio.CloseWhenSilent();
  ASSERT_FALSE(audio.open());
  setenv("SDL_DISKAUDIOFILE", "/nonexistent/pastorion.raw", 1);
  audio.KeepReady();
  EXPECT_FALSE(audio.open());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.rfind("pastorion: no sound: ", 0), 0u) << said;
  // The first newline being the last character means exactly one line. Empty output would pass
  // here too, as both sides become npos, so the prefix check above is needed as well.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST_F(SpeakerDevice, WithoutADeviceTheSpeakerIsSilentAndTheRunGoesOn) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  host::ProgramClock clock;
  clock.Start();
  SpeakerAudio audio(clock);
  EXPECT_FALSE(audio.available());
  audio.KeepReady();
  EXPECT_FALSE(audio.open());
  // Nothing is asserted after these calls: with no device they simply have to return.
  audio.Change(0, 1000);
  audio.Change(1'000, 0);
}

}  // namespace
}  // namespace pastorion::sdl
