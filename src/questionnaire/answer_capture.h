#pragma once

#include <cstdint>

namespace pastorion {

extern std::uint8_t CurrentStatement;

// The questionnaire screen: all 100 statements, with "Back up" and "Quit".
void RunQuestionnaire();

}  // namespace pastorion
