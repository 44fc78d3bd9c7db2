// The machine's two code pages as a host shows their text (UTF-8) and as the
// 8 x 8 font draws their bytes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/common/code_page_text.h"
#include "pc/bitmap_font.h"

namespace {

using pastorion::host::AppendGlyphsAsUtf8;
using pastorion::host::AppendTextAsUtf8;
using pc::CodePage;

struct Decoded {
  std::string_view bytes;
  CodePage code_page;
  std::string_view glyphs;  // as the screen shows them
  std::string_view text;    // as a device is sent them
};

constexpr Decoded kDecoded[] = {
    {"\xB5", CodePage::k437, "╡", "╡"},
    {"\xB5", CodePage::k850, "Á", "Á"},
    {"\xD6\xE0\xE9", CodePage::k437, "╓αΘ", "╓αΘ"},
    {"\xD6\xE0\xE9", CodePage::k850, "ÍÓÚ", "ÍÓÚ"},
    {"\x9B\x9D", CodePage::k437, "¢¥", "¢¥"},
    {"\x9B\x9D", CodePage::k850, "øØ", "øØ"},
    {"\xA0\x82\xA1\xA2\xA3\x81\xA4\xA5\x90\x9A\xA8\xAD", CodePage::k437, "áéíóúüñÑÉÜ¿¡",
     "áéíóúüñÑÉÜ¿¡"},
    {"\xA0\x82\xA1\xA2\xA3\x81\xA4\xA5\x90\x9A\xA8\xAD", CodePage::k850, "áéíóúüñÑÉÜ¿¡",
     "áéíóúüñÑÉÜ¿¡"},
    {"\xC9\xCD\xBB\xB0\xDB", CodePage::k850, "╔═╗░█", "╔═╗░█"},
    {"\xFF\xF2", CodePage::k850, "\u00A0‗", "\u00A0‗"},
    {"Pastorion", CodePage::k850, "Pastorion", "Pastorion"},
    {std::string_view("\x00\x01\r\n\x7F", 5), CodePage::k437, " ☺♪◙⌂",
     std::string_view("\x00\x01\r\n\x7F", 5)},
    {std::string_view("\x00\x01\r\n\x7F", 5), CodePage::k850, " ☺♪◙⌂",
     std::string_view("\x00\x01\r\n\x7F", 5)},
};

TEST(CodePages, EachByteReadsAsItsCharacterOfTheActiveCodePage) {
  for (const Decoded& c : kDecoded) {
    const std::string shown = testing::PrintToString(std::string(c.bytes)) + " in code page " +
                              std::to_string(static_cast<int>(c.code_page));
    std::string glyphs = "[";
    AppendGlyphsAsUtf8(c.bytes, c.code_page, glyphs);
    EXPECT_EQ(glyphs, "[" + std::string(c.glyphs)) << shown;
    std::string text = "[";
    AppendTextAsUtf8(c.bytes, c.code_page, text);
    EXPECT_EQ(text, "[" + std::string(c.text)) << shown;
  }
}

// Glyphs of the console font the 8 x 8 font is made from, row by row.
using Rows = std::array<std::uint8_t, 8>;
constexpr Rows kCapitalAAcute = {0x30, 0x60, 0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x00};
constexpr Rows kSmallNTilde = {0x76, 0xDC, 0x00, 0xDC, 0x66, 0x66, 0x66, 0x00};
constexpr Rows kInvertedQuestionMark = {0x18, 0x00, 0x18, 0x18, 0x30, 0x63, 0x3E, 0x00};
constexpr Rows kCodePage437B5 = {0x18, 0x18, 0x18, 0x18, 0xF8, 0x18, 0x18, 0x18};
constexpr Rows kCapitalA = {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00};
constexpr Rows kDoubleLowLine = {0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF};

TEST(CodePages, TheFontDrawsTheGlyphsOfEachCodePage) {
  struct Case {
    std::uint8_t byte;
    CodePage code_page;
    Rows rows;
  };
  const Case kCases[] = {
      {0xB5, CodePage::k850, kCapitalAAcute},
      {0xB5, CodePage::k437, kCodePage437B5},
      {0xA4, CodePage::k850, kSmallNTilde},
      {0xA4, CodePage::k437, kSmallNTilde},
      {0xA8, CodePage::k850, kInvertedQuestionMark},
      {0xA8, CodePage::k437, kInvertedQuestionMark},
      {'A', CodePage::k850, kCapitalA},
      {'A', CodePage::k437, kCapitalA},
      {0xF2, CodePage::k850, kDoubleLowLine},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(pc::BitmapGlyph(c.byte, c.code_page), c.rows)
        << "byte " << int{c.byte} << " in code page " << static_cast<int>(c.code_page);
  }
}

}  // namespace
