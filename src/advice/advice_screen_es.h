// The Spanish edition's buttons of the advice screens: the bar under a page
// and the print confirmation, each with the Quit button last.
#pragma once

#include <array>

#include "ui/push_button.h"

namespace pastorion::es {

// Print, Continue, Quit. Texts are code page 850 bytes.
const std::array<Button, 3>& BarButtons();
// Print, Cancel, Quit.
const std::array<Button, 3>& ConfirmationButtons();

}  // namespace pastorion::es
