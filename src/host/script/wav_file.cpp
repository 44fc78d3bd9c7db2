/*
 * Turns the speaker's changes into a 16-bit mono WAV file. RenderSquareWave makes the samples
 * first, because the header holds their size; WriteWav then puts header and samples into one
 * buffer and writes it in a single call. The timeline must be in order of time, as it is read once
 * from front to back.
 */
#include "host/script/wav_file.h"

#include <cstdint>

#include "host/script/file_output.h"

namespace script {
namespace {

// A quarter of full scale: loud enough to hear, far from clipping.
constexpr std::int16_t kAmplitude = 8192;

constexpr pc::ProgramTime kMicrosecondsPerSecond = 1'000'000;

// Puts the lowest byte first whatever the machine's own order: 44100, 0xAC44, goes out in 2 bytes
// as 44 AC.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The array type admits only literals of four characters; their closing zero is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::vector<std::int16_t> RenderSquareWave(const std::vector<pc::SpeakerChange>& timeline,
                                           pc::ProgramTime end_time) {
  // Multiplying first keeps parts of a second: 500,000 us gives 22,050 samples.
  const std::int64_t count = end_time * kWavSampleRate_hz / kMicrosecondsPerSecond;
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  std::size_t next_change = 0;
  double freq_hz = 0;
  double phase = 0;  // in cycles, 0 <= phase < 1
  for (std::int64_t n = 0; n < count; ++n) {
    const pc::ProgramTime t = n * kMicrosecondsPerSecond / kWavSampleRate_hz;
    // A change takes hold at the first sample not before it. Of several between two samples, the
    // last counts.
    while (next_change < timeline.size() && timeline[next_change].at <= t) {
      freq_hz = timeline[next_change].freq_hz;
      ++next_change;
    }
    if (freq_hz <= 0) {
      // Each tone starts at the beginning of its high half.
      phase = 0;
      samples.push_back(0);
      continue;
    }
    samples.push_back(phase < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude));
    // At 441 Hz the phase moves 0.01 a sample, so a cycle takes about 100 samples. From tone to
    // tone the phase carries over.
    phase += freq_hz / kWavSampleRate_hz;
    phase -= static_cast<std::int64_t>(phase);
  }
  return samples;
}

}  // namespace

bool WriteWav(const std::vector<pc::SpeakerChange>& timeline, pc::ProgramTime end_time,
              const std::string& path) {
  const std::vector<std::int16_t> samples = RenderSquareWave(timeline, end_time);
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

  std::vector<std::uint8_t> wav;
  wav.reserve(44 + data_bytes);
  PutTag(wav, "RIFF");
  // Counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // chunk's head, and the samples.
  PutLittleEndian(wav, 36 + data_bytes, 4);
  PutTag(wav, "WAVE");
  PutTag(wav, "fmt ");
  PutLittleEndian(wav, 16, 4);  // the size of the format chunk
  PutLittleEndian(wav, 1, 2);   // PCM
  PutLittleEndian(wav, 1, 2);   // mono
  PutLittleEndian(wav, kWavSampleRate_hz, 4);
  PutLittleEndian(wav, kWavSampleRate_hz * kBytesPerSample, 4);
  PutLittleEndian(wav, kBytesPerSample, 2);
  PutLittleEndian(wav, 16, 2);  // bits a sample
  PutTag(wav, "data");
  PutLittleEndian(wav, data_bytes, 4);
  for (const std::int16_t sample : samples) {
    PutLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
  }
  return WriteWholeFile(path, wav);
}

}  // namespace script
