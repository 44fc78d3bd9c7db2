// The Spanish edition's rows of the print confirmation, before a print and
// after a failed print pass.
#pragma once

#include <cstdint>
#include <string_view>

#include "advice/print_messages.h"

namespace pastorion::es {

// As the English PrintPrompt and PrintFailureMessage. Texts are code page
// 850 bytes.
PrintMessage PrintPrompt();
PrintMessage PrintFailureMessage(std::uint16_t error);

// The failure screen's row 10: the page may print all the same.
std::string_view PageMayStillPrint();

}  // namespace pastorion::es
