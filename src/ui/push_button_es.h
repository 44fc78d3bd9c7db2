// The Spanish edition's Quit button, at the English one's place; its caption
// is the one whose face is striped in this edition.
#pragma once

#include "ui/push_button.h"

namespace pastorion::es {

inline constexpr Button kQuitButton{"Salir", 530, 397};

}  // namespace pastorion::es
