// The Spanish edition's rows of the print confirmation, before a print and
// after a failed print pass.
#pragma once

#include <string_view>

#include "advice/print_messages.h"

namespace pastorion::es {

// Code page 850 bytes.
const PrintWords& PrintMessages();

// The failure screen's row 10, for a page that may print all the same. The
// English screen has no such row yet: it is to be shown where the English
// one will be.
std::string_view PageMayStillPrint();

}  // namespace pastorion::es
