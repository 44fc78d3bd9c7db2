// Where the random choices of a soak run come from: a seeded generator for
// the soak, the fuzzer's bytes for the fuzz target. Both give bytes, so one
// decoder turns either into a run, and the bytes a seed gave can be kept as
// an input the fuzz target replays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace soak {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte; 0 once a finite source has run dry.
  virtual std::uint8_t Next() = 0;
  virtual bool exhausted() const = 0;

  // A number in 0..n-1 (n <= 65536) from one or two bytes.
  int Below(int n);
  // True with the chance `numerator` in 256.
  bool Chance(int numerator) { return Next() < numerator; }
};

// The bytes of a fuzz input, in order.
class DataBytes : public ByteSource {
 public:
  explicit DataBytes(std::span<const std::uint8_t> data) : data_(data) {}
  std::uint8_t Next() override;
  bool exhausted() const override { return dry_; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t next_ = 0;
  bool dry_ = false;
};

// An endless stream from a 64-bit seed (splitmix64): the same seed gives the
// same bytes on every machine and compiler. It keeps what it gave, so that a
// run can be written out as a fuzz input.
class SeededBytes : public ByteSource {
 public:
  explicit SeededBytes(std::uint64_t seed) : state_(seed) {}
  std::uint8_t Next() override;
  bool exhausted() const override { return false; }
  const std::vector<std::uint8_t>& given() const { return given_; }

 private:
  std::uint64_t state_;
  std::uint64_t word_ = 0;
  int bytes_left_in_word_ = 0;
  std::vector<std::uint8_t> given_;
};

}  // namespace soak
