// The 100 statements of the questionnaire and the scores of their answers.
#pragma once

#include <array>
#include <cstdint>

#include "pc/short_string.h"

namespace pastorion {

struct Statement {
  pc::ShortString<70> FirstRow;   // "n. " and the first row of the wording
  pc::ShortString<70> SecondRow;  // indented to the number prefix, or empty
  std::uint8_t Score = 0;         // 0..3; higher is a stronger sign of a problem
  char Polarity = '-';            // '-': agreeing is a sign of a problem; '+': of health
};

inline constexpr int kStatementCount = 100;

// Indexed 1 to 100; element 0 is unused.
extern std::array<Statement, kStatementCount + 1> StatementBank;

// Fills all 100 statements, with the gendered rows following SpouseWord.
void FillStatementBank();

// Empties every record again (no rows, score 0, polarity '-'), as at the start
// of a run.
void ResetStatementBank();

}  // namespace pastorion
