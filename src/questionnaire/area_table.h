// The 25 problem areas, their scores, the shortlist of the six highest and
// how many of those are serious.
#pragma once

#include "run_state/run_state.h"

namespace pastorion {

// The run's AreaTable from its StatementBank.
void ScoreAreas();
// The run's Shortlist and SeriousCount from its AreaTable.
void BuildShortlist();

}  // namespace pastorion
