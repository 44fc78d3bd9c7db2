// Code page 437, the PC's character set, as Unicode text.
#pragma once

#include <string>
#include <string_view>

namespace pastorion::host {

// The character a code page 437 byte shows as on the PC's screen, as a
// Unicode code point (the control range shows its glyphs; 0 is a blank).
char32_t Cp437ToUnicode(unsigned char byte);

// Appends the UTF-8 form of characters shown on the screen, byte for byte,
// the control range as its glyphs.
void AppendCp437GlyphsAsUtf8(std::string_view glyphs, std::string& out);

// Appends the UTF-8 form of text sent to a device: controls (line ends, form
// feeds) stay what they are.
void AppendCp437TextAsUtf8(std::string_view text, std::string& out);

}  // namespace pastorion::host
