// The answers of the opening dialogue, read again by later screens.
#pragma once

#include <cstdint>

#include "pc/short_string.h"

namespace pastorion {

struct InterviewValues {
  pc::ShortString<255> GreetingWord;
  // 2 Fine, 1 Middling, 0 Terrible. The starting values matter only when a
  // wait ends without a choice: Middling, Brother and wife still give a
  // summary and consistent wording.
  std::uint8_t Mood = 1;
  pc::ShortString<255> FormOfAddress = "Brother";
  pc::ShortString<255> SpouseWord = "wife";
};

extern InterviewValues Interview;

}  // namespace pastorion
