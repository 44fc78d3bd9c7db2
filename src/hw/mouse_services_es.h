// The Spanish edition's words of the mouse check: the message when no mouse
// is installed, and the line that names the mouse's mode.
#pragma once

#include <cstdint>
#include <string_view>

namespace pastorion::es {

// Code page 850 bytes.
std::string_view NoMouseMessage();
// For MouseMode 0 (Microsoft), 1 (PC) and 2 (unrecognised).
std::string_view MouseModeLine(std::uint8_t mode);

}  // namespace pastorion::es
