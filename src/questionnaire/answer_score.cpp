/*
 * Bar 0 gives 3 for '-', otherwise 0; bars run 0..3.
 */
#include "questionnaire/answer_score.h"

namespace pastorion {

std::uint8_t AnswerScore(char polarity, int bar) {
  return static_cast<std::uint8_t>(polarity == '-' ? 3 - bar : bar);
}

}  // namespace pastorion
