// The Spanish edition's words for the opening dialogue's answers.
#pragma once

#include "run_state/edition.h"

namespace pastorion::es {

// "esposo" is the Sister's word, and selects every Sister's wording. All four
// are ASCII, the same bytes in every code page.
inline constexpr AddressWords kAddressWords{"Hermano", "Hermana", "esposa", "esposo"};

}  // namespace pastorion::es
