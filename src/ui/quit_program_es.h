// The Spanish edition's closing notice, written at column 13 of row 25.
#pragma once

#include "ui/quit_program.h"

namespace pastorion::es {

// In code page 850 bytes; with a four-digit year it ends at column 75.
const ClosingNotice& ClosingNoticeWords();

}  // namespace pastorion::es
