// Code page 437, the PC's character set, as Unicode text.
#pragma once

#include <string>
#include <string_view>

namespace pastorion::sdl {

// The character a code page 437 byte shows as on the PC's screen, as a
// Unicode code point (the control range shows its glyphs; 0 is a blank).
char32_t Cp437ToUnicode(unsigned char byte);

// Appends the UTF-8 form of `text`, byte for byte.
void AppendCp437AsUtf8(std::string_view text, std::string& out);

}  // namespace pastorion::sdl
