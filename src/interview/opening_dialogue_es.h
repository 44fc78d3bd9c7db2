// The Spanish edition's opening dialogue: its rows, buttons and words, screen
// by screen, where the English dialogue has them.
#pragma once

#include "interview/opening_dialogue.h"

namespace pastorion::es {

// Code page 850 bytes.
const DialogueWords& Dialogue();

}  // namespace pastorion::es
