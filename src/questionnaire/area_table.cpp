#include "questionnaire/area_table.h"

#include <string_view>

#include "questionnaire/area_table_es.h"
#include "run_state/edition.h"
#include "run_state/run_state.h"

namespace pastorion {
namespace {

// The order matters twice: area k owns statements k, k + 25, k + 50 and
// k + 75, and among equal scores the lower area number ranks first.
constexpr std::array<std::string_view, kAreaCount> kAreaNames = {
    "Leadership control", "Home life",          "Church attendance",
    "Burn-out",           "Recruitment",        "The denomination",
    "Church finances",    "Visitation",         "Evangelical focus",
    "Outreach",           "Fund-raising",       "Opposition",
    "Congregationalism",  "Small groups",       "Youth",
    "Sunday School",      "Minister's salary",  "General focus",
    "Spiritual focus",    "Faultfinding",       "Preaching",
    "Administration",     "Leadership example", "Persecution",
    "Internal conflict",
};

constexpr std::uint8_t kHighestAreaScore = 12;
// An area is serious from 9 points on; 8 is not.
constexpr std::uint8_t kSeriousFrom = 9;

}  // namespace

const std::array<std::string_view, kAreaCount>& AreaNames() { return kAreaNames; }

void ScoreAreas() {
  RunState& run = RunState::Current();
  const auto& bank = run.StatementBank;
  const auto& names = InEdition(AreaNames(), es::AreaNames());
  for (int k = 1; k <= kAreaCount; ++k) run.AreaTable[k].Score = 0;
  for (int k = 1; k <= kAreaCount; ++k) run.AreaTable[k].Name = names[k - 1];
  for (int k = 1; k <= kAreaCount; ++k) {
    run.AreaTable[k].Score = static_cast<std::uint8_t>(bank[k].Score + bank[k + 25].Score +
                                                       bank[k + 50].Score + bank[k + 75].Score);
  }
}

void BuildShortlist() {
  RunState& run = RunState::Current();
  for (int i = 1; i <= kShortlistLength; ++i) run.Shortlist[i].Score = 0;

  // Walking the scores from the top and the areas in table order both ranks
  // the areas and breaks ties by area number.
  int next = 1;
  for (int s = kHighestAreaScore; s >= 0 && next <= kShortlistLength; --s) {
    for (int k = 1; k <= kAreaCount && next <= kShortlistLength; ++k) {
      if (run.AreaTable[k].Score == s) run.Shortlist[next++] = run.AreaTable[k];
    }
  }

  // The entries fall in score, so the last serious place is the count.
  run.SeriousCount = '0';
  for (int i = 1; i <= kShortlistLength; ++i) {
    if (run.Shortlist[i].Score >= kSeriousFrom) {
      run.SeriousCount = static_cast<char>('0' + i);
    }
  }
}

}  // namespace pastorion
