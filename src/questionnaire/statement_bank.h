// The 100 statements of the questionnaire (the run's StatementBank) and the
// scores of their answers.
#pragma once

#include <array>
#include <string_view>

#include "run_state/run_state.h"

namespace pastorion {

// Fills all 100 statements, each in its Sister's rows when SpouseWord is
// the edition's word for husband and it has them.
void FillStatementBank();

// A statement's two rows: the first with the number prefix, the second
// indented to it, or empty.
struct StatementRows {
  std::string_view first;
  std::string_view second;
};

// Where a statement's words follow the minister's sex (the spouse named, or
// in another language words that agree with the minister), `rows` are the
// Brother's and `husband_rows` the Sister's; elsewhere `husband_rows` are
// empty.
struct StatementWording {
  char polarity;  // '-': agreeing is a sign of a problem; '+': of health
  StatementRows rows;
  StatementRows husband_rows = {};

  constexpr bool VariesWithSex() const { return !husband_rows.first.empty(); }
};

// The English edition's statements, statement n as element n - 1; the
// Spanish ones are in statement_bank_es.h.
const std::array<StatementWording, kStatementCount>& StatementWordings();

}  // namespace pastorion
