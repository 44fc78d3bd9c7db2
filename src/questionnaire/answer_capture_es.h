// The Spanish edition's words on the questionnaire screen.
#pragma once

#include "questionnaire/answer_capture.h"

namespace pastorion::es {

// Code page 850 bytes.
const AnswerScreenWords& AnswerScreen();

}  // namespace pastorion::es
