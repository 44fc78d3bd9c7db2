/*
 * Turns frames and ARGB pixels into packed 8-bit RGB, and moves that form to and from PNG through
 * libpng's simplified API. Writing encodes the whole picture in memory before the file is opened.
 * Comparing decodes the stored picture, checks its size, then compares the bytes, and looks at
 * single pixels only to describe a mismatch.
 */
#include "host/script/png_image.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

#include "host/script/file_output.h"

namespace script {
namespace {

constexpr int kBytesPerPixel = 3;

// libpng wants this structure zeroed, with its version set, before the first call on it.
png_image BlankImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  return image;
}

std::string Hex(const pc::Rgb8& c) {
  // Room for '#', six hex digits and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

}  // namespace

pc::Rgb8 RgbImage::At(int x, int y) const {
  // Three bytes a pixel, rows without padding: in a picture 640 wide, (2, 1) starts at (640 + 2) *
  // 3 = 1926. Nothing checks the range, so x and y must lie inside the picture.
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * kBytesPerPixel;
  return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

RgbImage FrameToRgb(const pc::Frame& frame) {
  RgbImage image{pc::Frame::kWidth, pc::Frame::kHeight, {}};
  image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * kBytesPerPixel);
  // The page holds colour numbers; look each one up once, not once a pixel.
  pc::Rgb8 colours[256];
  for (int c = 0; c < 256; ++c) colours[c] = frame.ColourRgb(static_cast<std::uint8_t>(c));
  // A pixel is a byte, so it cannot index outside the 256 entries.
  for (const std::uint8_t colour : frame.pixels()) {
    image.rgb.push_back(colours[colour].r);
    image.rgb.push_back(colours[colour].g);
    image.rgb.push_back(colours[colour].b);
  }
  return image;
}

RgbImage ArgbToRgb(const std::vector<std::uint32_t>& argb, int width) {
  // The height follows from the pixel count, so `width` must not be zero and should divide it:
  // 256000 pixels at width 640 make 400 rows.
  RgbImage image{width, static_cast<int>(argb.size()) / width, {}};
  image.rgb.reserve(argb.size() * kBytesPerPixel);
  for (const std::uint32_t pixel : argb) {
    // Each cast keeps the low byte and alpha is dropped: 0xFFAA5500 becomes AA, 55, 00.
    image.rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
    image.rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
    image.rgb.push_back(static_cast<std::uint8_t>(pixel));
  }
  return image;
}

std::vector<std::uint8_t> EncodePng(const pc::Frame& frame) { return EncodePng(FrameToRgb(frame)); }

std::vector<std::uint8_t> EncodePng(const RgbImage& pixels) {
  png_image image = BlankImage();
  image.width = static_cast<png_uint_32>(pixels.width);
  image.height = static_cast<png_uint_32>(pixels.height);
  image.format = PNG_FORMAT_RGB;
  const png_int_32 row_stride = pixels.width * kBytesPerPixel;
  png_alloc_size_t size = 0;
  // The first call only measures.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.rgb.data(), row_stride,
                                nullptr) == 0) {
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  }
  // `size` now holds what the measuring call reported; the second call takes it as the room
  // available and sets it to the bytes written.
  std::vector<std::uint8_t> png(size);
  if (png_image_write_to_memory(&image, png.data(), &size, 0, pixels.rgb.data(), row_stride,
                                nullptr) == 0) {
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  }
  png.resize(size);
  return png;
}

// False means the file could not be written; a failed encoding throws instead.
bool WritePng(const pc::Frame& frame, const std::string& path) {
  return WriteWholeFile(path, EncodePng(frame));
}

bool WritePng(const RgbImage& image, const std::string& path) {
  return WriteWholeFile(path, EncodePng(image));
}

std::optional<RgbImage> ReadPng(const std::string& path) {
  png_image image = BlankImage();
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  // Set between the two read calls, so that libpng converts whatever the file holds to RGB.
  // PNG_IMAGE_SIZE depends on it as well, so it must come before the buffer is sized.
  image.format = PNG_FORMAT_RGB;
  RgbImage result{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  result.rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, the layout At() expects.
  if (png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return result;
}

// Nothing means the pictures match; otherwise the text says what is wrong, an unreadable file
// included.
std::optional<std::string> CompareWithPng(const pc::Frame& frame, const std::string& path) {
  const std::optional<RgbImage> golden = ReadPng(path);
  if (!golden) return "cannot read the picture " + path;
  if (golden->width != pc::Frame::kWidth || golden->height != pc::Frame::kHeight) {
    return "the picture " + path + " is " + std::to_string(golden->width) + " x " +
           std::to_string(golden->height) + ", not 640 x 480";
  }
  const RgbImage shown = FrameToRgb(frame);
  // Colours are compared, not colour numbers: two numbers with the same RGB value count as equal.
  if (shown.rgb == golden->rgb) return std::nullopt;
  int differing = 0;
  int first_x = -1;
  int first_y = -1;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      if (shown.At(x, y) == golden->At(x, y)) continue;
      // The count is still zero only at the first mismatch in reading order, so the position stays
      // that of the topmost row's leftmost difference.
      if (differing++ == 0) {
        first_x = x;
        first_y = y;
      }
    }
  }
  return "pixel (" + std::to_string(first_x) + ", " + std::to_string(first_y) + ") shows " +
         Hex(shown.At(first_x, first_y)) + " (colour " +
         std::to_string(frame.Pixel(first_x, first_y)) + ") where " + path + " has " +
         Hex(golden->At(first_x, first_y)) + "; " + std::to_string(differing) + " pixels differ";
}

// Works as the frame version does, but takes the expected size from `image` and has no colour
// number to report.
std::optional<std::string> CompareWithPng(const RgbImage& image, const std::string& path) {
  const std::optional<RgbImage> golden = ReadPng(path);
  if (!golden) return "cannot read the picture " + path;
  if (golden->width != image.width || golden->height != image.height) {
    return "the picture " + path + " is " + std::to_string(golden->width) + " x " +
           std::to_string(golden->height) + ", not " + std::to_string(image.width) + " x " +
           std::to_string(image.height);
  }
  if (image.rgb == golden->rgb) return std::nullopt;
  int differing = 0;
  std::string first;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == golden->At(x, y)) continue;
      // The description is built once, at the first mismatch; later ones only add to the count.
      if (differing++ == 0) {
        first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                Hex(image.At(x, y)) + " where " + path + " has " + Hex(golden->At(x, y));
      }
    }
  }
  return first + "; " + std::to_string(differing) + " pixels differ";
}

}  // namespace script
