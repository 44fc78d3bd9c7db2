// The 25 problem areas, their scores, the shortlist of the six highest and
// how many of those are serious.
#pragma once

#include <array>
#include <cstdint>

#include "pc/short_string.h"

namespace pastorion {

struct AreaEntry {
  pc::ShortString<25> Name;
  std::uint8_t Score = 0;  // 0..12
};

inline constexpr int kAreaCount = 25;
inline constexpr int kShortlistLength = 6;

struct DiagnosisState {
  std::array<AreaEntry, kAreaCount + 1> AreaTable;        // indexed 1..25
  std::array<AreaEntry, kShortlistLength + 1> Shortlist;  // indexed 1..6
  char SeriousCount = '0';                                // '0'..'6'
};
extern DiagnosisState Diagnosis;

// Back to the starting values, for a fresh run.
void ResetDiagnosis();

void ScoreAreas();
void BuildShortlist();

}  // namespace pastorion
