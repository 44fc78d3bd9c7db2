// The Spanish edition's monitor-error screen: its heading, the words of it
// that blink, and its message, in the English screen's frame.
#pragma once

#include "hw/display_gate.h"

namespace pastorion::es {

// Code page 850 bytes.
const MonitorErrorWords& MonitorError();

}  // namespace pastorion::es
