// A text with a declared capacity: assigning a longer text keeps only the
// first `Capacity` characters, as the program's string variables do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

template <std::size_t Capacity>
class ShortString {
 public:
  ShortString() = default;
  ShortString(std::string_view text)
      : text_(text.substr(0, Capacity)) {}  // NOLINT: implicit like an assignment
  ShortString(const char* text) : ShortString(std::string_view(text)) {}         // NOLINT
  ShortString(const std::string& text) : ShortString(std::string_view(text)) {}  // NOLINT

  ShortString& operator=(std::string_view text) {
    text_.assign(text.substr(0, Capacity));
    return *this;
  }
  ShortString& operator=(const char* text) { return *this = std::string_view(text); }
  ShortString& operator=(const std::string& text) { return *this = std::string_view(text); }

  static constexpr std::size_t capacity() { return Capacity; }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT

  friend bool operator==(const ShortString& a, std::string_view b) { return a.text_ == b; }

 private:
  std::string text_;
};

}  // namespace pc
