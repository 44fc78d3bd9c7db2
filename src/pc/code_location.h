// Where in the program's source a call was made, for the run-time error
// stop's address. std::source_location would do, but not every standard
// library this builds with has it yet; the compiler builtins behind it are
// in GCC and Clang alike.
#pragma once

#include <cstdint>

namespace pc {

class CodeLocation {
 public:
  // As a default argument, gives the place of the call that left it out.
  static constexpr CodeLocation Current(const char* file = __builtin_FILE(),
                                        std::uint_least32_t line = __builtin_LINE()) {
    return CodeLocation(file, line);
  }

  constexpr const char* file_name() const { return file_; }
  constexpr std::uint_least32_t line() const { return line_; }

 private:
  constexpr CodeLocation(const char* file, std::uint_least32_t line) : file_(file), line_(line) {}

  const char* file_;
  std::uint_least32_t line_;
};

}  // namespace pc
