#include "../tools/text_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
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

// What each source covers, as "place variant" labels.
std::map<std::string, std::set<std::string>> LabelsBySource() {
  std::map<std::string, std::set<std::string>> labels;
  for (const TextSource& source : TextSources()) {
    for (const Paragraph& paragraph : ParagraphsOf(source)) {
      labels[std::string(source.name)].insert(
          paragraph.variant.empty() ? paragraph.place : paragraph.place + " " + paragraph.variant);
    }
  }
  return labels;
}

// The labels an edition's sources must cover, named with `prefix`, given its
// advice pages, its words for the forms of address and the spouse, and the
// statements that vary with the minister's sex.
void ExpectEdition(std::map<std::string, std::set<std::string>>& expected,
                   const std::string& prefix, const std::array<AdvicePage, 25>& pages,
                   const std::array<std::string, 4>& words, const std::set<int>& varying) {
  const auto& [brother, sister, wife, husband] = words;
  for (const AdvicePage& page : pages) {
    const std::string name(page.area_name);
    auto& labels = expected[prefix + "advice pages"];
    if (page.takes_spouse_word) {
      labels.insert({name + " for \"" + wife + "\"", name + " for \"" + husband + "\""});
    } else {
      labels.insert(name);
    }
  }
  expected[prefix + "print confirmation"] = {
      "before a print",      "after not ready",         "after out of paper",
      "after a write fault", "after a general failure", "when a page may still print"};
  expected[prefix + "opening dialogue"] = {"instruction",      "form of address",
                                           "briefing, mood 0", "briefing, mood 1",
                                           "briefing, mood 2", "information"};
  expected[prefix + "monitor error"] = {"message"};
  // The summaries that insert the count of serious areas, with the counts
  // they are shown with; S7 writes its "6" out.
  const std::map<int, std::string_view> kCounts = {{5, "234"}, {6, "5"}, {9, "2345"}};
  for (int number = 1; number <= kSummaryCount; ++number) {
    for (const std::string& form : {brother, sister}) {
      const std::string label = "S" + std::to_string(number) + " for \"" + form + "\"";
      const auto counts = kCounts.find(number);
      if (counts == kCounts.end()) {
        expected[prefix + "diagnosis summaries"].insert(label);
        continue;
      }
      for (const char digit : counts->second) {
        expected[prefix + "diagnosis summaries"].insert(label + " with SeriousCount " + digit);
      }
    }
  }
  for (int n = 1; n <= kStatementCount; ++n) {
    const std::string place = "statement " + std::to_string(n);
    if (varying.contains(n)) {
      expected[prefix + "statement bank"].insert(
          {place + " for \"" + wife + "\"", place + " for \"" + husband + "\""});
    } else {
      expected[prefix + "statement bank"].insert(place);
    }
  }
}

TEST(TextLayoutTest, TheSourcesCoverEveryStoredTextOfBothEditionsInEachOfItsForms) {
  std::map<std::string, std::set<std::string>> expected;
  ExpectEdition(expected, "", AdviceCatalogue(), {"Brother", "Sister", "wife", "husband"},
                {2, 27, 39, 52});
  ExpectEdition(expected, "Spanish ", es::AdviceCatalogue(),
                {"Hermano", "Hermana", "esposa", "esposo"},
                {2, 4, 17, 27, 28, 33, 39, 41, 52, 67, 70, 74});
  EXPECT_EQ(LabelsBySource(), expected);
}

TEST(TextLayoutTest, SummariesAreBuiltWithTheCountsTheyAreShownWith) {
  struct Case {
    int summary;
    std::vector<char> digits;
  };
  const Case kCases[] = {
      {1, {'0'}}, {3, {'0'}}, {4, {'1'}}, {5, {'2', '3', '4'}},
      {6, {'5'}}, {7, {'6'}}, {8, {'1'}}, {9, {'2', '3', '4', '5'}},
  };
  for (const Case& c : kCases) EXPECT_EQ(SeriousCountsShowing(c.summary), c.digits) << c.summary;

  std::vector<std::string> s5_sister_3;
  RunState state;
  const RunStateScope scope(state);
  for (const Paragraph& paragraph : SummaryParagraphs()) {
    if (paragraph.place == "S5" && paragraph.variant == "for \"Sister\" with SeriousCount 3" &&
        paragraph.first_row == 8) {
      s5_sister_3 = paragraph.rows;
    }
  }
  ASSERT_EQ(s5_sister_3.size(), 6u);
  EXPECT_EQ(s5_sister_3[3], "first 3 items on the list on the left");
}

TEST(TextLayoutTest, StatementsAreTakenFromTheBankLeavingItAsItWas) {
  RunState state;
  const RunStateScope scope(state);
  state.SpouseWord = std::string_view("husband");
  FillStatementBank();
  const std::vector<Paragraph> paragraphs = StatementParagraphs();
  EXPECT_EQ(state.SpouseWord, "husband");
  EXPECT_EQ(state.StatementBank[2].FirstRow,
            "2. I regularly set aside time to spend with my husband and ");

  std::map<std::string, std::vector<std::string>> rows;
  for (const Paragraph& paragraph : paragraphs) {
    EXPECT_EQ(paragraph.first_row, 1);
    rows[paragraph.place + " " + paragraph.variant] = paragraph.rows;
  }
  EXPECT_EQ(rows["statement 1 "],
            (std::vector<std::string>{
                "1. Church leaders have overridden or cancelled my instruct- ", "   ions."}));
  EXPECT_EQ(rows["statement 39 for \"wife\""][1], "    by me or my wife.");
  EXPECT_EQ(rows["statement 39 for \"husband\""][1], "    by me or my husband.");
  EXPECT_EQ(rows["statement 27 for \"husband\""][1], "");
}

TEST(TextLayoutTest, AdvicePagesSplitIntoTheirTwoParagraphs) {
  RunState state;
  const RunStateScope scope(state);
  for (const AdvicePage& page : AdviceCatalogue()) {
    const AdviceParagraphs split = SplitAdvicePage(page, "husband");
    EXPECT_EQ(split.first.size(), static_cast<std::size_t>(page.gap_row - kAdviceFirstRow));
    EXPECT_EQ(split.second.size(), static_cast<std::size_t>(kAdviceLastRow - page.gap_row));
  }
  const AdviceParagraphs home = SplitAdvicePage(AdviceCatalogue()[1], "husband");
  EXPECT_EQ(home.first.back(), "less attention to her husband and children.");
  EXPECT_TRUE(home.second[1].starts_with("your husband."));

  state.Edition = Edition::kSpanish;
  const AdviceParagraphs vida = SplitAdvicePage(es::AdviceCatalogue()[1], "esposo");
  EXPECT_EQ(vida.first.back(), "a su esposo y a sus hijos.");
}

TEST(TextLayoutTest, DialogueRowsSplitIntoParagraphsAtTheGapsBetweenRowNumbers) {
  const std::vector<Paragraph> paragraphs = ProseParagraphs("information", Dialogue().information);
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

TEST(TextLayoutTest, TheSpanishAlphabetLetsItsLettersAndSignsThroughAndNothingElse) {
  using namespace pc::literals;
  EXPECT_TRUE(CheckParagraph({std::string("¿Qué  año,"_cp850), std::string("señor?"_cp850)}, 10,
                             kSpanishAlphabet)
                  .empty());
  // A word broken before an accented letter is carried on by it.
  EXPECT_TRUE(CheckParagraph({std::string("Una  acci-"_cp850), std::string("ón."_cp850)}, 10,
                             kSpanishAlphabet)
                  .empty());
  EXPECT_FALSE(
      CheckParagraph({std::string("¿Qué  año,"_cp850), std::string("señor?"_cp850)}, 10).empty())
      << "English rows hold ASCII alone";
  // Code page 850's other letters and signs stay outside: ç, ø, the pound.
  for (const std::string_view stray : {"ç"_cp850, "ø"_cp850, "£"_cp850}) {
    const std::vector<Violation> found =
        CheckParagraph({"one" + std::string(stray)}, 10, kSpanishAlphabet);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].problem.find("at column 4"), std::string::npos) << found[0].problem;
  }
  EXPECT_TRUE(CheckStatementRows(
                  {std::string("4. Me siento obli-"_cp850), std::string("   gada a más."_cp850)},
                  20, kSpanishAlphabet)
                  .empty());
}

// Statements with one fault each at a known row (0: the first, 1: the
// second); visible rows of at most 20 characters.
TEST(TextLayoutTest, EachKindOfStatementFaultIsFoundAtItsRow) {
  const std::vector<BadParagraph> kCases = {
      {"long first row", {"1. A row that shows twenty-one", ""}, 0, "shows 30 characters"},
      {"long second row", {"1. Short", "   but this row is long"}, 1, "shows 23 characters"},
      {"no number", {"A statement.", ""}, 0, "does not open with a number"},
      {"no blank after the full stop", {"12.A statement.", ""}, 0, "does not open with a"},
      {"two blanks after the full stop", {"12.  Statement.", ""}, 0, "does not open with a"},
      {"nothing after the prefix", {"7. ", ""}, 0, "does not open with a"},
      {"indent short by one", {"12. I have", "   more."}, 1, "not indented with 4 blanks"},
      {"indent long by one", {"1. I have", "    more."}, 1, "not indented with 3 blanks"},
      {"broken word on a blank row", {"1. I instruct-", "   "}, 0, "does not carry it on"},
      {"broken word not carried", {"1. I instruct-", "   - ions"}, 0, "does not carry it on"},
      {"broken word at the end", {"1. I have", "   instruct-"}, 1, "ends the statement with a"},
      {"tab", {"1. I\thave", ""}, 0, "character code 9 at column 5"},
      {"code page 437", {"1. I have", "   more.\xff"}, 1, "character code 255"},
      {"three rows", {"1. One", "   two", "   three"}, 0, "has 3 rows"},
      {"no rows", {}, 0, "has 0 rows"},
  };
  for (const BadParagraph& c : kCases) {
    const std::vector<Violation> found = CheckStatementRows(c.rows, 20);
    bool seen = false;
    for (const Violation& v : found) {
      seen = seen || (v.row == c.row && v.problem.find(c.problem) != std::string::npos);
    }
    EXPECT_TRUE(seen) << c.fault << ": expected row " << c.row << " \"" << c.problem << "\"";
  }
}

TEST(TextLayoutTest, AStatementThatKeepsItsRuleHasNoFaults) {
  const std::vector<std::string> kGood[] = {
      {"1. I have overrid-  ", "   den it.   "},
      {"12. Short.", ""},
      {"12. Short.", "    "},
      {"30. Short.", " "},
      {"100. One row."},
      {"11. Fund-raising is", "    well-meant."},
  };
  for (const auto& rows : kGood) {
    for (const Violation& v : CheckStatementRows(rows, 20)) {
      ADD_FAILURE() << rows.front() << ": row " << v.row << " " << v.problem;
    }
  }
}

TEST(TextLayoutTest, AnAllowanceLetsThroughOnlyTheWidthOfItsRow) {
  const TextSource source{"sample", [] {
                            return std::vector<Paragraph>{
                                {"page one", 12, 10, {"one  two a", "three for", "six "}, "for A"},
                                {"page one", 12, 10, {"one  two a", "three for", "six"}, "for B"},
                                {"page two", 12, 10, {"one  two a", "three for", "six"}}};
                          }};
  constexpr Allowance kAllowances[] = {
      {"sample", "page one", 13},
      {"sample", "page one", 12},
      {"another", "page two", 13},
  };
  EXPECT_EQ(CheckTextSource(source, kAllowances),
            (std::vector<std::string>{
                "sample: page one for A, row 14 ends with a space: \"six \"",
                "sample: page two, row 13 has 9 characters; a full row has 10: \"three for\"",
                "sample: the allowance for page one, row 12 lets nothing through",
            }));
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
