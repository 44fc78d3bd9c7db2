// The score an answer bar gives a statement.
#pragma once

#include <cstdint>

namespace pastorion {

// bar: 0 "Very true", 1 "Fairly true", 2 "Not so true", 3 "Not true at all".
// Agreeing scores high only for a '-' statement; every other polarity
// character scores as '+'.
std::uint8_t AnswerScore(char polarity, int bar);

}  // namespace pastorion
