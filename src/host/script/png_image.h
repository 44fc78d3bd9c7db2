// Pictures of the page: the colours a display shows, as PNG, for golden
// pictures and for a person to look at. The pointer is not part of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pc/frame.h"

namespace script {

// 8-bit red, green and blue, row after row from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  pc::Rgb8 At(int x, int y) const;
};

RgbImage FrameToRgb(const pc::Frame& frame);
// 0xAARRGGBB pixels, `width` to a row, without their alpha.
RgbImage ArgbToRgb(const std::vector<std::uint32_t>& argb, int width);

std::vector<std::uint8_t> EncodePng(const pc::Frame& frame);
std::vector<std::uint8_t> EncodePng(const RgbImage& pixels);
// False when the file cannot be written.
bool WritePng(const pc::Frame& frame, const std::string& path);
bool WritePng(const RgbImage& image, const std::string& path);
// Nothing when the file cannot be read or is no PNG.
std::optional<RgbImage> ReadPng(const std::string& path);

// Nothing when the frame shows exactly the picture in the PNG file; else
// what differs, starting with the first differing pixel in reading order.
std::optional<std::string> CompareWithPng(const pc::Frame& frame, const std::string& path);
std::optional<std::string> CompareWithPng(const RgbImage& image, const std::string& path);

}  // namespace script
