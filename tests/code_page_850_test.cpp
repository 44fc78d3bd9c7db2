#include "pc/code_page_850.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace pc {
namespace {

// The bytes of the code page's chart for the letters and signs Spanish needs,
// a few others, and a box-drawing character of the monitor-error frame.
struct Letter {
  std::string_view utf8;
  std::string_view cp850;
};
constexpr Letter kLetters[] = {
    {"á", "\xA0"}, {"é", "\x82"}, {"í", "\xA1"}, {"ó", "\xA2"}, {"ú", "\xA3"}, {"ü", "\x81"},
    {"ñ", "\xA4"}, {"Á", "\xB5"}, {"É", "\x90"}, {"Í", "\xD6"}, {"Ó", "\xE0"}, {"Ú", "\xE9"},
    {"Ü", "\x9A"}, {"Ñ", "\xA5"}, {"¿", "\xA8"}, {"¡", "\xAD"}, {"«", "\xAE"}, {"»", "\xAF"},
    {"ç", "\x87"}, {"ß", "\xE1"}, {"║", "\xBA"}, {"╔", "\xC9"}, {"A~", "A~"},
};

TEST(CodePage850Test, EachLetterBecomesItsByteOfTheChart) {
  for (const Letter& letter : kLetters) {
    EXPECT_EQ(Cp850FromUtf8(letter.utf8), std::string(letter.cp850)) << letter.utf8;
  }
}

TEST(CodePage850Test, ARowIsCountedInCharactersNotInUtf8Bytes) {
  const std::string_view utf8 = "¿Cómo le va en el ministerio esta mañana?";
  const std::optional<std::string> bytes = Cp850FromUtf8(utf8);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(utf8.size(), 44u);
  EXPECT_EQ(bytes->size(), 41u);
  EXPECT_EQ(*bytes,
            "\xA8"
            "C\xA2mo le va en el ministerio esta ma\xA4"
            "ana?");
}

TEST(CodePage850Test, TheLiteralHoldsWhatTheFunctionGives) {
  using namespace pc::literals;
  constexpr std::string_view kCompiled = "Predicación: ¡Ánimo, Hermana!"_cp850;
  static_assert(kCompiled.size() == 29);
  EXPECT_EQ(std::string(kCompiled), Cp850FromUtf8("Predicación: ¡Ánimo, Hermana!"));
}

TEST(CodePage850Test, TextTheCodePageCannotHoldIsRefused) {
  struct Case {
    std::string_view what;
    std::string_view utf8;
  };
  const Case kCases[] = {
      {"a character the code page lacks", "10 \xE2\x82\xAC"},  // the euro sign
      {"a character beyond the first plane", "\xF0\x9F\x98\x80"},
      {"a sequence cut short", "ma\xC3"},
      {"a continuation byte alone",
       "a\x80"
       "b"},
      {"a lead byte without its continuation",
       "\xC3"
       "a"},
      {"an overlong form", "\xC0\xAF"},
      {"an overlong three-byte form", "\xE0\x80\xAF"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Cp850FromUtf8(c.utf8), std::nullopt) << c.what;
}

TEST(CodePage850Test, EveryByteAboveAsciiStandsForADifferentCharacter) {
  std::set<char16_t> seen(kCp850High.begin(), kCp850High.end());
  EXPECT_EQ(seen.size(), 128u);
  for (std::size_t i = 0; i < kCp850High.size(); ++i) {
    EXPECT_EQ(Cp850Byte(kCp850High[i]), static_cast<char>(0x80 + i)) << i;
  }
  EXPECT_EQ(Cp850Byte(U'\u20AC'), std::nullopt);
}

}  // namespace
}  // namespace pc
