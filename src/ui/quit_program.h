#pragma once

namespace pastorion {

// The common way out of every "Quit" button: text mode, the closing notice on
// row 25, exit code 0.
[[noreturn]] void QuitProgram();

}  // namespace pastorion
