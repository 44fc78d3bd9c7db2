#pragma once

#include <array>
#include <string_view>

#include "ui/push_button.h"

namespace pastorion {

// The questionnaire screen: all 100 statements, with "Back up" and "Quit".
void RunQuestionnaire();

// The questionnaire screen's words in one edition: the four answer bars in
// score order (bar i is the i-th answer for AnswerScore), sharing one centre
// as nearly as the 8-pixel grid of captions lets them, "Back up", and the
// instruction on row 19.
struct AnswerScreenWords {
  std::array<Button, 4> bars;
  Button back_up;
  std::string_view instruction;
};

}  // namespace pastorion
