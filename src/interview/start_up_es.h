// The Spanish edition's words of the start-up failure a user can meet.
#pragma once

#include "interview/start_up.h"

namespace pastorion::es {

// Code page 850 bytes.
const StartUpWords& StartUp();

}  // namespace pastorion::es
