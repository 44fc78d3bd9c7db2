// Text of the PC's code pages (437 and 850) as Unicode: how a host shows and
// hands on the bytes the machine gives it, in the active code page.
#pragma once

#include <string>
#include <string_view>

#include "pc/host.h"

namespace pastorion::host {

// The character a byte shows as on the PC's screen under `code_page`, as a
// Unicode code point (the control range shows its glyphs; 0 is a blank).
char32_t GlyphCodePoint(unsigned char byte, pc::CodePage code_page);

// Appends the UTF-8 form of characters shown on the screen, byte for byte,
// the control range as its glyphs.
void AppendGlyphsAsUtf8(std::string_view glyphs, pc::CodePage code_page, std::string& out);

// Appends the UTF-8 form of text sent to a device: controls (line ends, form
// feeds) stay what they are.
void AppendTextAsUtf8(std::string_view text, pc::CodePage code_page, std::string& out);

}  // namespace pastorion::host
