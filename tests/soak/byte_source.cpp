/*
 * Supplies bytes from a fixed input or a seed, and scales them into bounded numbers.
 */
#include "byte_source.h"

namespace soak {

int ByteSource::Below(int n) {
  // Byte 200 with n = 6 gives 1200 / 256 = 4, and 255 gives 5.
  if (n <= 256) return Next() * n / 256;
  const int high = Next();
  // The high byte is read in its own statement because C++ leaves the evaluation order of the
  // operands of | open.
  const int wide = high << 8 | Next();
  return wide * n / 65536;
}

std::uint8_t DataBytes::Next() {
  if (next_ == data_.size()) {
    dry_ = true;
    return 0;
  }
  return data_[next_++];
}

std::uint8_t SeededBytes::Next() {
  if (bytes_left_in_word_ == 0) {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    word_ = z ^ (z >> 31);
    bytes_left_in_word_ = 8;
  }
  const auto byte = static_cast<std::uint8_t>(word_);
  word_ >>= 8;
  --bytes_left_in_word_;
  given_.push_back(byte);
  return byte;
}

}  // namespace soak
