// The desktop program's command line, by the GNU conventions: --help and
// --version answer on standard output; anything else it does not take is
// refused on standard error with exit code 2, before any window opens.
#pragma once

#include <optional>

namespace pastorion::sdl {

// Nothing when the program is to run; else the exit code to end with.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace pastorion::sdl
