#pragma once

#include <string_view>

namespace pastorion {

// The common way out of every "Quit" button: text mode, the closing notice on
// row 25, exit code 0.
[[noreturn]] void QuitProgram();

// The closing notice's words on either side of the year; the lead begins
// with the product's name in every edition.
struct ClosingNotice {
  std::string_view lead;
  std::string_view tail;
};

}  // namespace pastorion
