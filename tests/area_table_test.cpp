#include "questionnaire/area_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "case_names.h"
#include "questionnaire/statement_bank.h"

namespace pastorion {
namespace {

// Scores the area's four statements so that they add up to `score`.
void SetAreaScore(RunState& state, int area, int score) {
  for (int term = 0; term < 4; ++term) {
    const int part = std::min(score, 3);
    state.StatementBank[area + 25 * term].Score = static_cast<std::uint8_t>(part);
    score -= part;
  }
}

void SetAllAreaScores(RunState& state, const std::array<int, kAreaCount>& scores) {
  for (int k = 1; k <= kAreaCount; ++k) SetAreaScore(state, k, scores[k - 1]);
}

std::vector<int> ShortlistedAreas(const RunState& state) {
  std::vector<int> areas;
  for (int i = 1; i <= kShortlistLength; ++i) {
    for (int k = 1; k <= kAreaCount; ++k) {
      if (state.AreaTable[k].Name == state.Shortlist[i].Name) areas.push_back(k);
    }
  }
  return areas;
}

class AreaTableTest : public ::testing::Test {
 protected:
  RunState state;
  const RunStateScope scope{state};
};

TEST_F(AreaTableTest, EachAreaSumsItsFourStatementsTwentyFiveApart) {
  // Statement n belongs to area (n - 1) % 25 + 1; give each statement a
  // different weight so that a wrong stride shows.
  for (int n = 1; n <= kStatementCount; ++n) {
    state.StatementBank[n].Score = static_cast<std::uint8_t>(((n - 1) / 25 + n) % 4);
  }
  ScoreAreas();
  for (int k = 1; k <= kAreaCount; ++k) {
    const int expected = state.StatementBank[k].Score + state.StatementBank[k + 25].Score +
                         state.StatementBank[k + 50].Score + state.StatementBank[k + 75].Score;
    EXPECT_EQ(state.AreaTable[k].Score, expected) << "area " << k;
  }
}

TEST_F(AreaTableTest, NamesStandInTableOrder) {
  ScoreAreas();
  const std::array<std::string, kAreaCount> names = {
      "Leadership control", "Home life",          "Church attendance",
      "Burn-out",           "Recruitment",        "The denomination",
      "Church finances",    "Visitation",         "Evangelical focus",
      "Outreach",           "Fund-raising",       "Opposition",
      "Congregationalism",  "Small groups",       "Youth",
      "Sunday School",      "Minister's salary",  "General focus",
      "Spiritual focus",    "Faultfinding",       "Preaching",
      "Administration",     "Leadership example", "Persecution",
      "Internal conflict"};
  for (int k = 1; k <= kAreaCount; ++k) {
    EXPECT_EQ(state.AreaTable[k].Name.str(), names[k - 1]) << "area " << k;
  }
}

struct ShortlistCase {
  const char* what;
  std::array<int, kAreaCount> scores;
  std::vector<int> areas;
  std::vector<int> area_scores;
  char serious_count;
};

void PrintTo(const ShortlistCase& c, std::ostream* out) { *out << c.what; }
std::string CaseName(const ShortlistCase& c) { return case_names::FromWords(c.what); }

class ShortlistTest : public AreaTableTest, public ::testing::WithParamInterface<ShortlistCase> {};

TEST_P(ShortlistTest, RanksByScoreThenAreaOrderAndCountsTheSerious) {
  const ShortlistCase& c = GetParam();
  SetAllAreaScores(state, c.scores);
  ScoreAreas();
  BuildShortlist();
  EXPECT_EQ(ShortlistedAreas(state), c.areas);
  std::vector<int> area_scores;
  for (int i = 1; i <= kShortlistLength; ++i) area_scores.push_back(state.Shortlist[i].Score);
  EXPECT_EQ(area_scores, c.area_scores);
  EXPECT_EQ(state.SeriousCount, c.serious_count);
}

// Scores are listed by area, 1 to 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortlistTest,
    ::testing::Values(
        ShortlistCase{"all answers 0", {}, {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}, '0'},
        ShortlistCase{"all answers 3",
                      {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
                       12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
                      {1, 2, 3, 4, 5, 6},
                      {12, 12, 12, 12, 12, 12},
                      '6'},
        ShortlistCase{"three serious, ties by area order",
                      {5, 1, 10, 2, 7, 0, 10, 7, 3, 0, 1, 0, 2, 0, 4, 0, 7, 0, 0, 9, 0, 7, 0, 8, 0},
                      {3, 7, 20, 24, 5, 8},
                      {10, 10, 9, 8, 7, 7},
                      '3'},
        ShortlistCase{
            "eight serious areas",
            {9, 0, 0, 10, 0, 0, 11, 0, 0, 12, 0, 0, 9, 0, 0, 10, 0, 0, 9, 0, 0, 11, 0, 0, 2},
            {10, 7, 22, 4, 16, 1},
            {12, 11, 11, 10, 10, 9},
            '6'},
        ShortlistCase{"8 is not serious, 9 is",
                      {8, 0, 8, 0, 0, 9, 0, 8, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0, 0, 0, 8},
                      {6, 1, 3, 8, 15, 19},
                      {9, 8, 8, 8, 8, 8},
                      '1'},
        ShortlistCase{"only two areas above 0",
                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 4},
                      {25, 22, 1, 2, 3, 4},
                      {4, 1, 0, 0, 0, 0},
                      '0'}),
    case_names::ByCaseName());

}  // namespace
}  // namespace pastorion
