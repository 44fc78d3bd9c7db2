// Code page 850, the PC's character set for Western Europe, and UTF-8 text
// turned into it: at run time by Cp850FromUtf8, and while compiling by the
// _cp850 literal, so that texts are written in UTF-8 and stored as the bytes
// the screen's font draws. A row's width is its count of these bytes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The Unicode code points of bytes 0x80 to 0xFF; bytes below are ASCII. The
// box-drawing characters stand where code page 437 has them.
inline constexpr std::array<char16_t, 128> kCp850High = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00F8', u'\u00A3', u'\u00D8', u'\u00D7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u00AE', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u00C1', u'\u00C2', u'\u00C0',
    u'\u00A9', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u00A2', u'\u00A5', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u00E3', u'\u00C3',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u00A4',
    u'\u00F0', u'\u00D0', u'\u00CA', u'\u00CB', u'\u00C8', u'\u0131', u'\u00CD', u'\u00CE',
    u'\u00CF', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u00A6', u'\u00CC', u'\u2580',
    u'\u00D3', u'\u00DF', u'\u00D4', u'\u00D2', u'\u00F5', u'\u00D5', u'\u00B5', u'\u00FE',
    u'\u00DE', u'\u00DA', u'\u00DB', u'\u00D9', u'\u00FD', u'\u00DD', u'\u00AF', u'\u00B4',
    u'\u00AD', u'\u00B1', u'\u2017', u'\u00BE', u'\u00B6', u'\u00A7', u'\u00F7', u'\u00B8',
    u'\u00B0', u'\u00A8', u'\u00B7', u'\u00B9', u'\u00B3', u'\u00B2', u'\u25A0', u'\u00A0',
};

// The byte that stands for `code_point`, or nothing when the code page has
// no such character.
constexpr std::optional<char> Cp850Byte(char32_t code_point) {
  if (code_point < 0x80) return static_cast<char>(code_point);
  for (std::size_t i = 0; i < kCp850High.size(); ++i) {
    if (kCp850High[i] == code_point) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

namespace detail {

// Writes the code page 850 bytes of `utf8` to `out`, which has room for
// utf8.size() bytes, and gives their count; nothing when the text is not
// well-formed UTF-8 or holds a character the code page lacks.
constexpr std::optional<std::size_t> EncodeCp850(std::string_view utf8, char* out) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0x80          ? 1
                               : (lead >> 5) == 0x6 ? 2
                               : (lead >> 4) == 0xE ? 3
                                                    : 0;
    if (length == 0 || at + length > utf8.size()) return std::nullopt;
    char32_t code_point = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t i = 1; i < length; ++i) {
      const auto follow = static_cast<unsigned char>(utf8[at + i]);
      if ((follow >> 6) != 0x2) return std::nullopt;
      code_point = (code_point << 6) | (follow & 0x3F);
    }
    // An overlong form would let two spellings stand for one character.
    if ((length == 2 && code_point < 0x80) || (length == 3 && code_point < 0x800)) {
      return std::nullopt;
    }
    const std::optional<char> byte = Cp850Byte(code_point);
    if (!byte) return std::nullopt;
    out[count++] = *byte;
    at += length;
  }
  return count;
}

}  // namespace detail

// The code page 850 bytes of a UTF-8 text, or nothing when the text is not
// well-formed UTF-8 or holds a character the code page lacks.
inline std::optional<std::string> Cp850FromUtf8(std::string_view utf8) {
  std::string bytes(utf8.size(), '\0');
  const std::optional<std::size_t> count = detail::EncodeCp850(utf8, bytes.data());
  if (!count) return std::nullopt;
  bytes.resize(*count);
  return bytes;
}

// A UTF-8 string literal held as its code page 850 bytes, made while
// compiling: a character the code page lacks stops the build.
template <std::size_t N>
struct Cp850Literal {
  std::array<char, N> bytes{};
  std::size_t size = 0;

  // Implicit, so that the literal operator can take a string literal.
  consteval Cp850Literal(const char (&utf8)[N]) {  // NOLINT(google-explicit-constructor)
    const std::optional<std::size_t> count =
        detail::EncodeCp850(std::string_view(utf8, N - 1), bytes.data());
    if (!count) throw "the text is not UTF-8 that code page 850 can show";
    size = *count;
  }
};

namespace detail {

// The bytes of a literal, and only they: the program stores them once each,
// with neither the literal's spare room nor its count, which would add
// several bytes to each of a whole edition's rows.
template <Cp850Literal text>
struct Cp850Bytes {
  static constexpr std::array<char, text.size> bytes = [] {
    std::array<char, text.size> exact{};
    for (std::size_t i = 0; i < text.size; ++i) exact[i] = text.bytes[i];
    return exact;
  }();
};

}  // namespace detail

inline namespace literals {

// "Dirección"_cp850 is a view of the code page 850 bytes of "Dirección",
// nine of them.
template <Cp850Literal text>
consteval std::string_view operator""_cp850() {
  return {detail::Cp850Bytes<text>::bytes.data(), text.size};
}

}  // namespace literals

}  // namespace pc
