// The 25 problem areas, their scores, the shortlist of the six highest and
// how many of those are serious.
#pragma once

#include <array>
#include <string_view>

#include "run_state/run_state.h"

namespace pastorion {

// The run's AreaTable from its StatementBank.
void ScoreAreas();
// The run's Shortlist and SeriousCount from its AreaTable.
void BuildShortlist();

// The English edition's names of the 25 areas, area k as element k - 1, in
// the order the areas are scored; the Spanish names are in area_table_es.h.
// They are the diagnosis screen's captions and the keys of the advice pages.
const std::array<std::string_view, kAreaCount>& AreaNames();

}  // namespace pastorion
