// The Spanish edition's words of the mouse check.
#pragma once

#include "hw/mouse_services.h"

namespace pastorion::es {

// Code page 850 bytes.
const MouseCheckWords& MouseCheck();

}  // namespace pastorion::es
