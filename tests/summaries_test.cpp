/*
 * Checks which summary ChooseSummary picks for a mood and a count of serious items, and what text
 * the rows of each summary come to. SummaryRows lists the rows of a summary, and BuildSummaryRow
 * turns one row into text, putting in the form of address or the count where the row asks for it.
 * The tests hold exact texts for chosen rows and layout rules for every summary.
 */
#include "diagnosis/summaries.h"

#include <gtest/gtest.h>

#include <string>

namespace pastorion {
namespace {

TEST(SummariesTest, MoodAndSeriousCountChooseTheSummary) {
  // Rows: Mood 2, 1, 0; columns: SeriousCount "0" to "6".
  const int expected[3][7] = {
      {1, 4, 5, 5, 5, 6, 7},
      {2, 4, 5, 5, 5, 6, 7},
      {3, 8, 9, 9, 9, 9, 7},
  };
  for (int m = 0; m < 3; ++m) {
    // The table runs from Mood 2 down to 0, so the index is turned round: m = 2 stands for Mood 0,
    // where a count of 1 gives 8 instead of 4.
    const auto mood = static_cast<std::uint8_t>(2 - m);
    for (int count = 0; count <= 6; ++count) {
      // The count travels as a digit character, not as a number. At '6' the answer is 7 whatever
      // the mood.
      EXPECT_EQ(ChooseSummary(mood, static_cast<char>('0' + count)), expected[m][count])
          << "Mood " << int{mood} << ", SeriousCount " << count;
    }
  }
}

TEST(SummariesTest, AMoodOutsideTheThreeChoosesNone) {
  // 3 is the first value past the valid moods and 255 the largest the byte can hold. Summaries
  // count from 1, which leaves 0 free to mean none.
  for (const int mood : {3, 4, 255}) {
    for (char count = '0'; count <= '6'; ++count) {
      EXPECT_EQ(ChooseSummary(static_cast<std::uint8_t>(mood), count), 0) << mood << count;
    }
  }
}

// Looks a row up by its screen row, not by its place in the list, as the lists may skip rows. A
// missing row yields a text that equals no expected one, so the test fails with the row number in
// its message.
std::string RowOf(int summary, int row, std::string_view form_of_address, char serious_count) {
  for (const SummaryRow& r : SummaryRows(summary)) {
    if (r.row == row) return BuildSummaryRow(r, form_of_address, serious_count);
  }
  return "(no row " + std::to_string(row) + ")";
}

struct RowCase {
  int summary;
  int row;
  const char* form_of_address;
  char serious_count;
  const char* text;
};

TEST(SummariesTest, InsertedWordsJoinLeadAndTail) {
  // Doubled blanks are part of the expected text: they stretch "all  6  items on the list on the
  // left" to the full 37 characters.
  const RowCase cases[] = {
      {5, 11, "Brother", '3', "first 3 items on the list on the left"},
      {5, 11, "Sister", '4', "first 4 items on the list on the left"},
      {6, 12, "Brother", '5', "The first 5 items on the list on  the"},
      {9, 11, "Sister", '5', "the first 5 items on the list on  the"},
      {9, 11, "Sister", '2', "the first 2 items on the list on  the"},
      {3, 12, "Brother", '0', "side, Brother! You've done well!"},
      {3, 12, "Sister", '0', "side, Sister! You've done well!"},
      {7, 11, "Sister", '6', "all  6  items on the list on the left"},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(RowOf(c.summary, c.row, c.form_of_address, c.serious_count), c.text)
        << "S" << c.summary << " row " << c.row;
  }
}

TEST(SummariesTest, EverySummaryThanksByTheFormOfAddressOnRowSix) {
  for (int s = 1; s <= kSummaryCount; ++s) {
    EXPECT_EQ(RowOf(s, 6, "Sister", '2'), "Thank you, Sister!") << "S" << s;
    EXPECT_EQ(RowOf(s, 6, "Brother", '2'), "Thank you, Brother!") << "S" << s;
  }
}

TEST(SummariesTest, RowsThatContinueAreThirtySevenWideAndAllEndOnTheHint) {
  for (int s = 1; s <= kSummaryCount; ++s) {
    const auto rows = SummaryRows(s);
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // "Brother" is a letter longer than "Sister", so the upper limit is tried with the longer
      // form.
      const std::string text = BuildSummaryRow(rows[i], "Brother", '3');
      ASSERT_GE(rows[i].row, 6);
      ASSERT_LE(rows[i].row, 21);
      if (i + 1 < rows.size()) {
        ASSERT_LT(rows[i].row, rows[i + 1].row) << "S" << s << ": rows in order";
      }
      // A row continues when the next one lies directly below it; a gap or the end of the list
      // closes a paragraph, whose last row may be shorter. "Thank you, Brother!" on row 6 has 19
      // characters, so no summary may have a row 7.
      const bool continues = i + 1 < rows.size() && rows[i + 1].row == rows[i].row + 1;
      if (continues) {
        EXPECT_EQ(text.size(), 37u) << "S" << s << " row " << rows[i].row << ": " << text;
      } else {
        EXPECT_LE(text.size(), 37u) << "S" << s << " row " << rows[i].row << ": " << text;
      }
    }
    const std::size_t n = rows.size();
    // The hint takes up the last three rows, of which the first and the last are compared. No word
    // is inserted there, hence the empty form of address.
    EXPECT_EQ(BuildSummaryRow(rows[n - 3], "", '0'), "Click on any of the boxes on the left");
    EXPECT_EQ(BuildSummaryRow(rows[n - 1], "", '0'), "ions.");
  }
}

TEST(SummariesTest, OpeningRowsTellTheSummariesApart) {
  // Row 8 alone leaves some pairs alike; rows 8 and 9 together do not.
  const char* row9[kSummaryCount] = {
      "seem  to be plain  sailing for you. I", "pite  your ambiguous feelings, things",
      "pite  your  negative feelings, things", "seem to be going well for you in  ge-",
      "seem to be some  potentially  serious", "to be some potentially serious  prob-",
      "several areas in your  ministry  that", "pite  your  negative feelings, things",
      "some areas in your  ministry that de-"};
  for (int s = 1; s <= kSummaryCount; ++s) EXPECT_EQ(RowOf(s, 9, "Brother", '0'), row9[s - 1]);
  // Summaries 3 and 8 read the same on row 9, so their row 10 is compared as well.
  EXPECT_EQ(RowOf(3, 10, "", '0'), "seem to be going particularly well in");
  EXPECT_EQ(RowOf(8, 10, "", '0'), "seem to be going fairly well in  your");
}

}  // namespace
}  // namespace pastorion
