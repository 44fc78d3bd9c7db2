#include "questionnaire/answer_score.h"

#include <gtest/gtest.h>

#include <array>

namespace pastorion {
namespace {

TEST(AnswerScoreTest, OnlyAProblemSignScoresAgreementHigh) {
  struct Case {
    char polarity;
    std::array<std::uint8_t, 4> scores;  // "Very true" .. "Not true at all"
  };
  constexpr Case kCases[] = {
      {'-', {3, 2, 1, 0}},  {'+', {0, 1, 2, 3}}, {' ', {0, 1, 2, 3}},
      {'\0', {0, 1, 2, 3}}, {'_', {0, 1, 2, 3}},
  };
  for (const Case& c : kCases) {
    for (int bar = 0; bar < 4; ++bar) {
      EXPECT_EQ(AnswerScore(c.polarity, bar), c.scores[bar])
          << "polarity " << static_cast<int>(c.polarity) << ", bar " << bar;
    }
  }
}

}  // namespace
}  // namespace pastorion
