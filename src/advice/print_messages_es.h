// The Spanish edition's rows of the print confirmation, before a print and
// after a failed print pass.
#pragma once

#include "advice/print_messages.h"

namespace pastorion::es {

// Code page 850 bytes.
const PrintWords& PrintMessages();

}  // namespace pastorion::es
