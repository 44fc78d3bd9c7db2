/*
 * Checks how advice rows are worded and numbered: a spouse word fills the markers in a row or
 * picks its alternative text, and a row's index becomes its number on the page. The rows are
 * constants made here, so no catalogue page, screen or printer takes part.
 */
#include "advice/advice_page.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pastorion {
namespace {

TEST(AdvicePageTest, MarkersTakeTheSisterFormOnlyForTheExactWordHusband) {
  // The marker {he} has no space before it in the row because its built form is three characters
  // either way: "that{he}" becomes "thatshe" for "husband" and "that he" for "wife".
  constexpr AdviceRow kRow{"to {his} {wife}; that{he} rests"};
  struct Case {
    std::string_view spouse_word;
    std::string_view built;
  };
  constexpr Case kCases[] = {
      {"husband", "to her husband; thatshe rests"},
      {"wife", "to his wife; that he rests"},
      {"", "to his ; that he rests"},
      {"Husband", "to his Husband; that he rests"},
      {"husband ", "to his husband ; that he rests"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(BuildAdviceRow(kRow, c.spouse_word), c.built) << "\"" << c.spouse_word << "\"";
  }
}

TEST(AdvicePageTest, PronounMarkersKeepTheRowWidthInBothForms) {
  constexpr AdviceRow kRow{"{he} and {his}"};
  EXPECT_EQ(BuildAdviceRow(kRow, "husband").size(), BuildAdviceRow(kRow, "wife").size());
}

TEST(AdvicePageTest, AWholeRowAlternativeIsChosenByTheSpouseWord) {
  constexpr AdviceRow kRow{.text = "your  wife.", .husband_text = "your husband."};
  EXPECT_EQ(BuildAdviceRow(kRow, "husband"), "your husband.");
  EXPECT_EQ(BuildAdviceRow(kRow, "wife"), "your  wife.");
  EXPECT_EQ(BuildAdviceRow(kRow, ""), "your  wife.");
}

TEST(AdvicePageTest, TextWithoutMarkersIsLeftAsItIs) {
  constexpr AdviceRow kRow{"a {brace} that is no marker, and {his"};
  EXPECT_EQ(BuildAdviceRow(kRow, "husband"), "a {brace} that is no marker, and {his");
}

TEST(AdvicePageTest, RowNumbersRunFromFiveToTwentyOneAroundTheGap) {
  AdvicePage page{.area_name = "Any", .gap_row = 12, .takes_spouse_word = false, .rows = {}};
  EXPECT_EQ(AdviceRowNumber(page, 0), 5);
  // With the gap at 12, index 6 is row 5 + 6 = 11, and index 7 steps over the gap to row 13.
  EXPECT_EQ(AdviceRowNumber(page, 6), 11);
  EXPECT_EQ(AdviceRowNumber(page, 7), 13);
  EXPECT_EQ(AdviceRowNumber(page, 15), 21);
}

}  // namespace
}  // namespace pastorion
