#include "questionnaire/statement_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "questionnaire/answer_score.h"
#include "run_state/run_state.h"

namespace pastorion {
namespace {

class StatementBankTest : public ::testing::Test {
 protected:
  void FillFor(std::string_view spouse_word) {
    state.SpouseWord = spouse_word;
    FillStatementBank();
  }

  RunState state;
  const RunStateScope scope{state};
};

std::string_view Visible(std::string_view row) {
  const auto last = row.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : row.substr(0, last + 1);
}

struct ExpectedRows {
  int statement;
  std::string_view first_row;
  std::string_view second_row;
};

// Statements 1 and 11 do not vary; they stand here as the pattern of a broken
// word and of a plain continuation.
constexpr ExpectedRows kHusbandRows[] = {
    {1, "1. Church leaders have overridden or cancelled my instruct- ", "   ions."},
    {2, "2. I regularly set aside time to spend with my husband and ", "   children."},
    {11, "11. Without our church's fund-raising events, we might not", "    meet our budget."},
    {27, "27. My relationship to my husband is free from tension.", ""},
    {39, "39. A large proportion of our church's Bible studies are run ",
     "    by me or my husband."},
    {52, "52. My husband and I mostly discuss church matters when we", "    are together."},
};
constexpr ExpectedRows kWifeRows[] = {
    {1, "1. Church leaders have overridden or cancelled my instruct- ", "   ions."},
    {2, "2. I regularly set aside time to spend with my wife and ", "   children."},
    {11, "11. Without our church's fund-raising events, we might not", "    meet our budget."},
    {27, "27. My relationship to my wife is free from tension.", ""},
    {39, "39. A large proportion of our church's Bible studies are run ", "    by me or my wife."},
    {52, "52. My wife and I mostly discuss church matters when we", "    are together."},
};

TEST_F(StatementBankTest, OnlyTheExactWordHusbandGivesTheHusbandRows) {
  struct Case {
    std::string_view spouse_word;
    bool husband;
  };
  constexpr Case kCases[] = {
      {"husband", true},  {"wife", false},     {"", false},
      {"Husband", false}, {"husband ", false}, {"husbands", false},
  };
  for (const Case& c : kCases) {
    FillFor(c.spouse_word);
    for (const ExpectedRows& expected : c.husband ? kHusbandRows : kWifeRows) {
      const Statement& statement = state.StatementBank[expected.statement];
      EXPECT_EQ(statement.FirstRow.str(), expected.first_row)
          << "spouse word \"" << c.spouse_word << "\", statement " << expected.statement;
      EXPECT_EQ(statement.SecondRow.str(), expected.second_row)
          << "spouse word \"" << c.spouse_word << "\", statement " << expected.statement;
    }
  }
}

TEST_F(StatementBankTest, FillingClearsEveryScore) {
  FillFor("wife");
  for (int n = 1; n <= kStatementCount; n += 7) state.StatementBank[n].Score = 3;
  state.StatementBank[kStatementCount].Score = 2;
  FillFor("husband");
  for (int n = 1; n <= kStatementCount; ++n) EXPECT_EQ(state.StatementBank[n].Score, 0) << n;
}

TEST_F(StatementBankTest, ARunStartsWithEveryRecordEmpty) {
  for (int n = 0; n <= kStatementCount; ++n) {
    EXPECT_TRUE(state.StatementBank[n].FirstRow.empty()) << n;
    EXPECT_TRUE(state.StatementBank[n].SecondRow.empty()) << n;
    EXPECT_EQ(state.StatementBank[n].Score, 0) << n;
    EXPECT_EQ(state.StatementBank[n].Polarity, '-') << n;
  }
}

// A row is drawn from x = 77 at 8 pixels a character, with a one-pixel shadow,
// into a strip that is cleared up to x = 570: 61 visible characters fit.
constexpr std::size_t kVisibleRowWidth = 61;
constexpr std::size_t kSecondRowLength = 57;

TEST_F(StatementBankTest, EveryRowFitsTheTextColumn) {
  for (std::string_view spouse_word : {"husband", "wife"}) {
    FillFor(spouse_word);
    for (int n = 1; n <= kStatementCount; ++n) {
      SCOPED_TRACE("spouse word " + std::string(spouse_word) + ", statement " + std::to_string(n));
      const std::string prefix = std::to_string(n) + ". ";
      const std::string_view first = state.StatementBank[n].FirstRow;
      const std::string_view second = state.StatementBank[n].SecondRow;

      ASSERT_GT(first.size(), prefix.size());
      EXPECT_EQ(first.substr(0, prefix.size()), prefix);
      EXPECT_NE(first[prefix.size()], ' ');
      EXPECT_LE(Visible(first).size(), kVisibleRowWidth);
      EXPECT_LE(second.size(), kSecondRowLength);

      // A continuation starts right below the wording, after the prefix.
      if (!Visible(second).empty()) {
        const std::string indent(prefix.size(), ' ');
        ASSERT_GT(second.size(), indent.size());
        EXPECT_EQ(second.substr(0, indent.size()), indent);
        EXPECT_NE(second[indent.size()], ' ');
      }
    }
  }
}

TEST_F(StatementBankTest, OneRowStatements) {
  FillFor("wife");
  EXPECT_EQ(state.StatementBank[100].FirstRow.str().substr(0, 5), "100. ");
  EXPECT_TRUE(state.StatementBank[100].SecondRow.empty());
  EXPECT_TRUE(state.StatementBank[27].SecondRow.empty());

  // These keep a second row of blanks, which draws nothing.
  struct BlankRow {
    int statement;
    std::string_view second_row;
  };
  constexpr BlankRow kBlankRows[] = {{8, "   "}, {9, "   "}, {10, "    "}, {30, " "}, {65, " "}};
  for (const BlankRow& blank : kBlankRows) {
    EXPECT_EQ(state.StatementBank[blank.statement].SecondRow.str(), blank.second_row)
        << blank.statement;
  }

  int two_row_statements = 0;
  for (int n = 1; n <= kStatementCount; ++n) {
    if (!Visible(state.StatementBank[n].SecondRow).empty()) ++two_row_statements;
  }
  EXPECT_EQ(two_row_statements, 63);
}

TEST_F(StatementBankTest, BrokenWordsEndTheFirstRowWithAHyphen) {
  const std::set<int> broken = {1, 25, 29, 46, 48, 55, 57, 61, 86, 91, 96, 98};
  for (std::string_view spouse_word : {"husband", "wife"}) {
    FillFor(spouse_word);
    for (int n = 1; n <= kStatementCount; ++n) {
      const std::string_view first = Visible(state.StatementBank[n].FirstRow);
      const bool ends_in_hyphen = first.back() == '-';
      EXPECT_EQ(ends_in_hyphen, broken.contains(n)) << spouse_word << ", statement " << n;
      if (ends_in_hyphen) {
        // The rest of the word begins the second row.
        const std::string_view second = state.StatementBank[n].SecondRow;
        const auto start = second.find_first_not_of(' ');
        ASSERT_NE(start, std::string_view::npos) << n;
        EXPECT_TRUE(second[start] >= 'a' && second[start] <= 'z') << n << ": " << second;
      }
    }
  }
}

TEST_F(StatementBankTest, PolarityOfEveryStatement) {
  // One character a statement, 25 to a line: the four rounds through the areas.
  constexpr std::string_view kPolarities =
      "-+---++-++--+++-+-+-+++--"
      "-+-+-+-+++--+-+-+---+++--"
      "+--+--+-+++-+++-+++-+++--"
      "+++++---+----+++-++-+----";
  FillFor("wife");
  int problem_signs = 0;
  int health_signs = 0;
  for (int n = 1; n <= kStatementCount; ++n) {
    EXPECT_EQ(state.StatementBank[n].Polarity, kPolarities[n - 1]) << n;
    problem_signs += state.StatementBank[n].Polarity == '-';
    health_signs += state.StatementBank[n].Polarity == '+';
  }
  EXPECT_EQ(problem_signs, 48);
  EXPECT_EQ(health_signs, 52);
}

// Agreeing with these five must score as their wording means: 19, 59, 69 and
// 94 speak of health, 85 of a problem.
TEST_F(StatementBankTest, VeryTrueScoresAsTheWordingMeans) {
  struct Case {
    int statement;
    std::uint8_t very_true_score;
  };
  constexpr Case kCases[] = {{19, 0}, {59, 0}, {69, 0}, {94, 0}, {85, 3}};
  constexpr int kVeryTrue = 0;
  constexpr int kNotTrueAtAll = 3;
  FillFor("wife");
  for (const Case& c : kCases) {
    const char polarity = state.StatementBank[c.statement].Polarity;
    EXPECT_EQ(AnswerScore(polarity, kVeryTrue), c.very_true_score) << c.statement;
    EXPECT_EQ(AnswerScore(polarity, kNotTrueAtAll), 3 - c.very_true_score) << c.statement;
  }
}

}  // namespace
}  // namespace pastorion
