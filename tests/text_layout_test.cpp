#include "../tools/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace pastorion::text_layout {
namespace {

TEST(TextLayoutTest, EveryStoredTextKeepsTheRowRule) {
  for (const TextSource& source : TextSources()) {
    for (const std::string& message : CheckTextSource(source)) ADD_FAILURE() << message;
  }
}

TEST(TextLayoutTest, AdvicePagesSplitIntoTheirTwoParagraphs) {
  for (const AdvicePage& page : AdviceCatalogue()) {
    const AdviceParagraphs split = SplitAdvicePage(page, "husband");
    EXPECT_EQ(split.first.size(), static_cast<std::size_t>(page.gap_row - kAdviceFirstRow));
    EXPECT_EQ(split.second.size(), static_cast<std::size_t>(kAdviceLastRow - page.gap_row));
  }
  const AdviceParagraphs home = SplitAdvicePage(AdviceCatalogue()[1], "husband");
  EXPECT_EQ(home.first.back(), "less attention to her husband and children.");
  EXPECT_TRUE(home.second[1].starts_with("your husband."));
}

TEST(TextLayoutTest, DialogueRowsSplitIntoParagraphsAtTheGapsBetweenRowNumbers) {
  const std::vector<Paragraph> paragraphs = ProseParagraphs("information", InformationRows());
  ASSERT_EQ(paragraphs.size(), 4u);
  const int first_rows[] = {5, 8, 12, 18};
  const std::size_t sizes[] = {2, 3, 5, 3};
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    EXPECT_EQ(paragraphs[i].first_row, first_rows[i]);
    EXPECT_EQ(paragraphs[i].rows.size(), sizes[i]);
  }
  EXPECT_EQ(paragraphs[3].rows.back(), "thankful that you haven't got them!");
}

// Paragraphs of width 10 (the rule is the same at 61 and 37), each with one
// fault at a known row.
struct BadParagraph {
  std::string_view fault;
  std::vector<std::string> rows;
  int row;
  std::string_view problem;
};

TEST(TextLayoutTest, EachKindOfFaultIsFoundAtItsRow) {
  const std::vector<BadParagraph> kCases = {
      {"short full row",
       {"one  two a", "three for", "six"},
       1,
       "has 9 characters; a full row has 10"},
      {"long full row", {"one two  ab", "three"}, 0, "has 11 characters; a full row has 10"},
      {"padded last row", {"one  two a", "three four"}, 1, "a last row is shorter than 10"},
      {"empty last row", {"one  two a", ""}, 1, "ends the paragraph empty"},
      {"leading space", {" one two a", "b"}, 0, "begins with a space"},
      {"trailing space", {"one  two a", "three "}, 1, "ends with a space"},
      {"tab", {"one\ttwo  a", "b"}, 0, "character code 9 at column 4"},
      {"code page 437", {"one tw\x82  a", "b"}, 0, "character code 130 at column 7"},
      {"broken word not carried", {"one  twot-", " ree"}, 0, "next row does not carry it on"},
      {"broken word at the end",
       {"one  two a", "three fo-"},
       1,
       "ends the paragraph with a broken"},
      {"no rows", {}, 0, "the paragraph has no rows"},
  };
  for (const BadParagraph& c : kCases) {
    const std::vector<Violation> found = CheckParagraph(c.rows, 10);
    bool seen = false;
    for (const Violation& v : found) {
      seen = seen || (v.row == c.row && v.problem.find(c.problem) != std::string::npos);
    }
    EXPECT_TRUE(seen) << c.fault << ": expected row " << c.row << " \"" << c.problem << "\"";
  }
}

TEST(TextLayoutTest, AParagraphThatKeepsTheRuleHasNoFaults) {
  const std::vector<std::string> kGood[] = {
      {"one  two a", "three  fo-", "ur, five"},
      {"one row"},
      {"a - dash b", "ends  a  -", "row"},
  };
  for (const auto& rows : kGood) {
    for (const Violation& v : CheckParagraph(rows, 10)) {
      ADD_FAILURE() << rows.front() << ": row " << v.row << " " << v.problem;
    }
  }
  EXPECT_TRUE(CheckParagraph({"After thinking it through,  things do", "seem."}, kRightColumnWidth)
                  .empty());
}

TEST(TextLayoutTest, MessagesNameTheSourceThePlaceAndThePanelRow) {
  const TextSource source{
      "sample", [] {
        return std::vector<Paragraph>{{"page one", 12, 10, {"one  two a", "three for", "six"}}};
      }};
  const std::vector<std::string> messages = CheckTextSource(source);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "sample: page one, row 13 has 9 characters; a full row has 10: \"three for\"");
}

}  // namespace
}  // namespace pastorion::text_layout
