// The graphics library: a small BGI-style API over the machine's page.
//
// Index: constants; detection and start; colours; drawing; text; linking of
// fonts and drivers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// Driver numbers as DetectGraph reports them.
inline constexpr std::int16_t kDetect = 0;
inline constexpr std::int16_t kCgaDriver = 1;
inline constexpr std::int16_t kMcgaDriver = 2;
inline constexpr std::int16_t kEgaDriver = 3;
inline constexpr std::int16_t kEga64Driver = 4;
inline constexpr std::int16_t kEgaMonoDriver = 5;
inline constexpr std::int16_t kIbm8514Driver = 6;
inline constexpr std::int16_t kHercMonoDriver = 7;
inline constexpr std::int16_t kAtt400Driver = 8;
inline constexpr std::int16_t kVgaDriver = 9;
inline constexpr std::int16_t kPc3270Driver = 10;

// Result codes.
inline constexpr std::int16_t grOk = 0;
inline constexpr std::int16_t grNoInitGraph = -1;
inline constexpr std::int16_t grNotDetected = -2;
inline constexpr std::int16_t grFileNotFound = -3;
inline constexpr std::int16_t grInvalidDriver = -4;
inline constexpr std::int16_t grNoLoadMem = -5;
inline constexpr std::int16_t grInvalidMode = -10;
inline constexpr std::int16_t grError = -11;
inline constexpr std::int16_t grIOerror = -12;
inline constexpr std::int16_t grInvalidFont = -13;
inline constexpr std::int16_t grInvalidFontNum = -14;

// Fill patterns and fonts the program uses.
inline constexpr std::uint16_t kSolidFill = 1;
inline constexpr std::uint16_t kThickSlashFill = 4;
inline constexpr std::uint16_t kDefaultFont = 0;
inline constexpr std::uint16_t kTriplexFont = 1;
inline constexpr std::uint16_t kSmallFont = 2;
inline constexpr std::uint16_t kSansSerifFont = 3;
inline constexpr std::uint16_t kHorizDir = 0;
inline constexpr std::uint16_t kLeftText = 0;
inline constexpr std::uint16_t kCenterText = 1;
inline constexpr std::uint16_t kRightText = 2;
inline constexpr std::uint16_t kBottomText = 0;
inline constexpr std::uint16_t kTopText = 2;

// The fonts and drivers the program links in and registers at start-up.
enum class LinkedFont : std::uint8_t { kSansSerif, kTriplex, kSmall };
enum class LinkedDriver : std::uint8_t { kAtt, kCga, kEgaVga, kHercules, kPc3270 };

// Detection and start.
void DetectGraph(std::int16_t& driver, std::int16_t& mode);
void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view driver_path);
std::int16_t GraphResult();  // the last result; reading it resets it to grOk
std::string GraphErrorMsg(std::int16_t code);
void RestoreCrtMode();

// Colours.
void SetRGBPalette(std::int16_t colour_register, std::int16_t red, std::int16_t green,
                   std::int16_t blue);
void SetColor(std::uint16_t colour);
void SetFillStyle(std::uint16_t pattern, std::uint16_t colour);

// Drawing.
void Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void MoveTo(std::int16_t x, std::int16_t y);
void LineTo(std::int16_t x, std::int16_t y);
void FloodFill(std::int16_t x, std::int16_t y, std::uint16_t border);

// Text.
void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text);
void SetTextJustify(std::uint16_t horizontal, std::uint16_t vertical);
void SetTextStyle(std::uint16_t font, std::uint16_t direction, std::uint16_t size);

// Linking: the result is the font or driver number, or a negative error code.
std::int16_t RegisterBGIfont(LinkedFont font);
std::int16_t RegisterBGIdriver(LinkedDriver driver);

}  // namespace pc
