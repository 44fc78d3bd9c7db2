// The 100 statements of the questionnaire (the run's StatementBank) and the
// scores of their answers.
#pragma once

#include "run_state/run_state.h"

namespace pastorion {

// Fills all 100 statements, with the gendered rows following SpouseWord.
void FillStatementBank();

}  // namespace pastorion
