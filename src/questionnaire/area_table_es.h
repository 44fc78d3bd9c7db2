// The Spanish edition's names of the 25 areas, in area-table order: the
// captions of the diagnosis screen's buttons and the keys of the advice pages.
#pragma once

#include <array>
#include <string_view>

#include "questionnaire/area_table.h"

namespace pastorion::es {

// Area k is element k - 1. Texts are code page 850 bytes, each at most 20
// characters, so that its button at x = 95 ends left of the summary's column
// at x = 269.
const std::array<std::string_view, kAreaCount>& AreaNames();

}  // namespace pastorion::es
