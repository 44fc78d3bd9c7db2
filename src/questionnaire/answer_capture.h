#pragma once

#include <cstdint>

namespace pastorion {

// The statement on screen, 1 to 100; 0 for a moment when backing up from
// statement 2, and 101 once statement 100 has been passed.
extern std::uint8_t CurrentStatement;

// The questionnaire screen: all 100 statements, with "Back up" and "Quit".
void RunQuestionnaire();

// Back to the starting value, for a fresh run.
void ResetAnswerCapture();

}  // namespace pastorion
