// The 25 advice pages, in area-table order.
#pragma once

#include <array>

#include "advice/advice_page.h"

namespace pastorion {

const std::array<AdvicePage, 25>& AdviceCatalogue();

}  // namespace pastorion
