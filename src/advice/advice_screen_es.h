// The Spanish edition's buttons of the advice screens: the bar under an
// advice page and the print confirmation.
#pragma once

#include "advice/advice_screen.h"

namespace pastorion::es {

// Code page 850 bytes.
const AdviceScreenButtons& AdviceButtons();

}  // namespace pastorion::es
