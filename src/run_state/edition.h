// The run's edition: which of the program's editions its texts come from.
// Each module keeps its texts as one table type filled twice, the English
// table beside its procedures and the Spanish one in the _es file beside
// that, and its procedures read the table the run's edition selects: the
// screens, their layout and their rules are one for both editions, and only
// the data differs.
#pragma once

#include <string_view>

#include "run_state/run_state.h"

namespace pastorion {

// Module start-up: the edition the user's language asks for (Spanish for a
// Spanish speaker, English for everyone else) and, for Spanish, the code page
// its letters need, made active before the run writes any text.
void StartEdition();

// Of a table's English and Spanish forms, the run's edition's. Like std::max
// it gives back a reference to one of its arguments, which should be static
// data, as every edition's tables are.
template <typename Table>
const Table& InEdition(const Table& english, const Table& spanish) {
  return RunState::Current().Edition == Edition::kSpanish ? spanish : english;
}

// The words the opening dialogue's answers leave in FormOfAddress and
// SpouseWord. Every wording that varies with the minister's sex takes its
// Sister's form when SpouseWord is exactly `husband`.
struct AddressWords {
  std::string_view brother;
  std::string_view sister;
  std::string_view wife;
  std::string_view husband;
};

inline constexpr AddressWords kAddressWords{"Brother", "Sister", "wife", "husband"};

const AddressWords& AddressWordsInEdition();

}  // namespace pastorion
