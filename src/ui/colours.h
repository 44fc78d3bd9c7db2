// The 16-colour palette by name, as SetPanelPalette leaves it: 0, 8, 12, 14
// and 15 keep the display's standard colours, 1, 7, 9 and 13 are set anew
// (6-bit red, green, blue in the comments).
#pragma once

#include <cstdint>

namespace pastorion::colour {

inline constexpr std::uint16_t kBlack = 0;
inline constexpr std::uint16_t kGrey = 1;         // 27, 27, 27
inline constexpr std::uint16_t kWarmGrey = 7;     // 37, 29, 29: the panel face
inline constexpr std::uint16_t kDarkGrey = 8;     // 21, 21, 21
inline constexpr std::uint16_t kLightGrey = 9;    // 52, 52, 52
inline constexpr std::uint16_t kLightRed = 12;    // 63, 21, 21
inline constexpr std::uint16_t kSoftYellow = 13;  // 54, 54, 29
inline constexpr std::uint16_t kYellow = 14;      // 63, 63, 21
inline constexpr std::uint16_t kWhite = 15;       // 63, 63, 63

}  // namespace pastorion::colour
