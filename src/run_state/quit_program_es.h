// The Spanish edition's closing notice, written at column 13 of row 25.
#pragma once

#include <cstdint>
#include <string>

namespace pastorion::es {

// The notice for a year as QuitProgram settles it, in code page 850 bytes;
// with a four-digit year it ends at column 75.
std::string ClosingNotice(std::uint16_t year);

}  // namespace pastorion::es
