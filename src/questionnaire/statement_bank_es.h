// The Spanish edition's 100 statements, in the English bank's order and with
// its polarities.
#pragma once

#include <array>

#include "questionnaire/statement_bank.h"

namespace pastorion::es {

// Statement n is element n - 1. Texts are code page 850 bytes. Where the
// minister speaks of themself in words that agree with their sex (obligado
// or obligada, pastor or pastora) or names the spouse, the statement holds a
// Sister's rows.
const std::array<StatementWording, kStatementCount>& StatementWordings();

}  // namespace pastorion::es
