// The Spanish edition's 100 statements, in the English bank's order and with
// its polarities.
#pragma once

#include <array>
#include <string_view>

#include "questionnaire/statement_bank.h"

namespace pastorion::es {

// A statement's two rows: the first with the number prefix, the second
// indented to it, or empty.
struct StatementRows {
  std::string_view first;
  std::string_view second;
};

// Where the minister speaks of themself in words that agree with their sex
// (obligado or obligada, pastor or pastora) or names the spouse, `rows` are
// the Brother's and `husband_rows` the Sister's, shown when SpouseWord is the
// edition's word for husband; elsewhere `husband_rows` are empty.
struct StatementWording {
  char polarity;  // '-': agreeing is a sign of a problem; '+': of health
  StatementRows rows;
  StatementRows husband_rows = {};

  constexpr bool VariesWithSex() const { return !husband_rows.first.empty(); }
};

// Statement n is element n - 1. Texts are code page 850 bytes.
const std::array<StatementWording, kStatementCount>& StatementWordings();

}  // namespace pastorion::es
