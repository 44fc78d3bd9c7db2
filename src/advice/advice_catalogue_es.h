// The Spanish edition's 25 advice pages, in area-table order, each named by
// its Spanish area name.
#pragma once

#include <array>

#include "advice/advice_page.h"

namespace pastorion::es {

// Texts are code page 850 bytes.
const std::array<AdvicePage, 25>& AdviceCatalogue();

}  // namespace pastorion::es
