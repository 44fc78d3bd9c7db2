#pragma once

namespace pastorion {

// The questionnaire screen: all 100 statements, with "Back up" and "Quit".
void RunQuestionnaire();

}  // namespace pastorion
