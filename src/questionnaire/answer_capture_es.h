// The Spanish edition's words on the questionnaire screen.
#pragma once

#include <array>
#include <string_view>

#include "ui/push_button.h"

namespace pastorion::es {

struct AnswerScreenWords {
  // In score order, as the English bars, each centred where they are
  // (x = 323.5) as nearly as the 8-pixel grid of captions allows.
  std::array<Button, 4> bars;
  Button back_up;
  std::string_view instruction;  // row 19
};

// Texts are code page 850 bytes.
const AnswerScreenWords& AnswerScreen();

}  // namespace pastorion::es
