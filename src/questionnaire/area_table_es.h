// The Spanish edition's names of the 25 areas, in area-table order: the
// captions of the diagnosis screen's buttons and the keys of the advice pages.
#pragma once

#include <array>
#include <string_view>

#include "questionnaire/area_table.h"

namespace pastorion::es {

// At most this many characters, so that a button at x = 95 ends left of the
// summary's column at x = 269.
inline constexpr std::size_t kAreaNameWidth = 20;

// Area k is element k - 1. Texts are code page 850 bytes.
const std::array<std::string_view, kAreaCount>& AreaNames();

}  // namespace pastorion::es
