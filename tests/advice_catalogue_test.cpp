#include "advice/advice_catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pastorion {
namespace {

const AdvicePage& Page(std::string_view area_name) {
  for (const AdvicePage& page : AdviceCatalogue()) {
    if (page.area_name == area_name) return page;
  }
  ADD_FAILURE() << "no page for " << area_name;
  return AdviceCatalogue().front();
}

// The built text of the page's panel row `row`.
std::string Row(std::string_view area_name, int row, std::string_view spouse_word) {
  const AdvicePage& page = Page(area_name);
  for (int index = 0; index < kAdviceRowsPerPage; ++index) {
    if (AdviceRowNumber(page, index) == row) {
      return BuildAdviceRow(page.rows[static_cast<std::size_t>(index)], spouse_word);
    }
  }
  ADD_FAILURE() << area_name << " has no row " << row;
  return {};
}

// The row with every run of spaces made one, to compare wording whatever the
// justification did to the gaps.
std::string Words(std::string_view row) {
  std::string words;
  for (const char c : row) {
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  }
  return words;
}

struct Layout {
  std::string_view area_name;
  int gap_row;
  bool takes_spouse_word;
};
constexpr Layout kLayouts[] = {
    {"Leadership control", 12, false},
    {"Home life", 11, true},
    {"Church attendance", 11, false},
    {"Burn-out", 9, false},
    {"Recruitment", 11, false},
    {"The denomination", 9, false},
    {"Church finances", 10, false},
    {"Visitation", 11, false},
    {"Evangelical focus", 14, false},
    {"Outreach", 10, false},
    {"Fund-raising", 11, false},
    {"Opposition", 10, false},
    {"Congregationalism", 10, false},
    {"Small groups", 12, true},
    {"Youth", 9, false},
    {"Sunday School", 8, false},
    {"Minister's salary", 13, true},
    {"General focus", 11, false},
    {"Spiritual focus", 10, false},
    {"Faultfinding", 10, false},
    {"Preaching", 11, false},
    {"Administration", 12, true},
    {"Leadership example", 10, false},
    {"Persecution", 11, false},
    {"Internal conflict", 13, false},
};

TEST(AdviceCatalogueTest, PagesStandInAreaTableOrderWithTheirGapRows) {
  const auto& catalogue = AdviceCatalogue();
  ASSERT_EQ(std::size(kLayouts), catalogue.size());
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(catalogue[i].area_name, kLayouts[i].area_name) << "page " << i + 1;
    EXPECT_EQ(catalogue[i].gap_row, kLayouts[i].gap_row) << kLayouts[i].area_name;
    EXPECT_EQ(catalogue[i].takes_spouse_word, kLayouts[i].takes_spouse_word)
        << kLayouts[i].area_name;
  }
}

TEST(AdviceCatalogueTest, SixteenRowsFillRowsFiveToTwentyOneAroundTheGap) {
  for (const AdvicePage& page : AdviceCatalogue()) {
    std::vector<int> rows;
    for (int index = 0; index < kAdviceRowsPerPage; ++index) {
      rows.push_back(AdviceRowNumber(page, index));
      EXPECT_FALSE(page.rows[static_cast<std::size_t>(index)].text.empty())
          << page.area_name << " row " << rows.back();
    }
    std::vector<int> expected;
    for (int row = kAdviceFirstRow; row <= kAdviceLastRow; ++row) {
      if (row != page.gap_row) expected.push_back(row);
    }
    EXPECT_EQ(rows, expected) << page.area_name;
  }
}

TEST(AdviceCatalogueTest, RowFiveOpensWithTheHeadingAndGoesOnWithTheText) {
  for (const AdvicePage& page : AdviceCatalogue()) {
    std::string heading;
    for (const char c : page.area_name) {
      heading += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    heading += ". ";
    for (const std::string_view spouse_word : {"wife", "husband"}) {
      const std::string row = BuildAdviceRow(page.rows[0], spouse_word);
      EXPECT_TRUE(row.starts_with(heading)) << row;
      EXPECT_NE(row.find_first_not_of(' ', heading.size()), std::string::npos) << row;
    }
  }
}

// Fragments of the gendered rows, in words, that carry the pronouns.
struct PronounRow {
  std::string_view area_name;
  int row;
  std::string_view sister_words;
  std::string_view brother_words;
};
constexpr PronounRow kPronounRows[] = {
    {"Home life", 6, "of her calling", "of his calling"},
    {"Home life", 10, "less attention to her ", "less attention to his "},
    {"Minister's salary", 6, "member of her congregation", "member of his congregation"},
    {"Minister's salary", 7, "that she and her family", "that he and his family"},
    {"Minister's salary", 12, "the minister and her family.", "the minister and his family."},
    {"Administration", 7, "to follow her spiritual", "to follow his spiritual"},
};

TEST(AdviceCatalogueTest, PronounsAreHersForASisterAndHisForAnyOtherSpouseWord) {
  for (const PronounRow& r : kPronounRows) {
    const std::string sister = Words(Row(r.area_name, r.row, "husband"));
    EXPECT_NE(sister.find(r.sister_words), std::string::npos) << sister;
    for (const std::string_view other : {"wife", "", "Husband"}) {
      const std::string brother = Words(Row(r.area_name, r.row, other));
      EXPECT_NE(brother.find(r.brother_words), std::string::npos)
          << "\"" << other << "\": " << brother;
    }
  }
}

TEST(AdviceCatalogueTest, RowsWithTheSpouseWordNameHusbandOrWife) {
  struct Case {
    std::string_view area_name;
    int row;
    std::string_view for_husband;
    std::string_view for_wife;
  };
  constexpr Case kCases[] = {
      {"Home life", 10, "less attention to her husband and children.",
       "less attention to his wife and children."},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Row(c.area_name, c.row, "husband"), c.for_husband);
    EXPECT_EQ(Row(c.area_name, c.row, "wife"), c.for_wife);
  }
  EXPECT_TRUE(Row("Home life", 13, "husband").starts_with("your husband. "));
  EXPECT_TRUE(Row("Home life", 13, "wife").starts_with("your  wife. "));
  EXPECT_TRUE(Row("Home life", 13, "").starts_with("your  wife. "));
}

TEST(AdviceCatalogueTest, HomeLifeRowTenIsFortyThreeOrFortyCharacters) {
  EXPECT_EQ(Row("Home life", 10, "husband").size(), 43u);
  EXPECT_EQ(Row("Home life", 10, "wife").size(), 40u);
}

TEST(AdviceCatalogueTest, SmallGroupsBreaksHusbandAcrossRowsNineAndTen) {
  const std::string sister_nine = Row("Small groups", 9, "husband");
  const std::string sister_ten = Row("Small groups", 10, "husband");
  EXPECT_TRUE(sister_nine.ends_with(" hus-")) << sister_nine;
  EXPECT_TRUE(sister_ten.starts_with("band ")) << sister_ten;

  const std::string brother_nine = Row("Small groups", 9, "wife");
  EXPECT_TRUE(brother_nine.ends_with(" wife")) << brother_nine;
  EXPECT_EQ(brother_nine.substr(0, brother_nine.size() - 4),
            sister_nine.substr(0, sister_nine.size() - 4));
  // The Brother form moves its words forward and so ends its paragraph
  // sooner.
  EXPECT_LT(Row("Small groups", 11, "wife").size(), Row("Small groups", 11, "husband").size());
}

TEST(AdviceCatalogueTest, OnlyTheGenderedPagesVaryWithTheSpouseWord) {
  for (const AdvicePage& page : AdviceCatalogue()) {
    bool varies = false;
    for (int index = 0; index < kAdviceRowsPerPage; ++index) {
      const AdviceRow& row = page.rows[static_cast<std::size_t>(index)];
      if (!page.takes_spouse_word) {
        EXPECT_TRUE(row.husband_text.empty()) << page.area_name << " row " << index;
        EXPECT_EQ(row.text.find('{'), std::string_view::npos) << row.text;
      }
      const std::string sister = BuildAdviceRow(row, "husband");
      const std::string brother = BuildAdviceRow(row, "wife");
      varies = varies || sister != brother;
      for (const std::string& built : {sister, brother, BuildAdviceRow(row, "")}) {
        EXPECT_EQ(built.find_first_of("{}"), std::string::npos) << built;
      }
    }
    EXPECT_EQ(varies, page.takes_spouse_word) << page.area_name;
  }
}

TEST(AdviceCatalogueTest, OnlyPersecutionSpeaksInTheFirstPerson) {
  for (const AdvicePage& page : AdviceCatalogue()) {
    int first_person = 0;
    for (const AdviceRow& row : page.rows) {
      const std::string words = " " + Words(BuildAdviceRow(row, "wife")) + " ";
      for (const std::string_view word : {" I ", " I'", " me ", " my ", " me,", " me."}) {
        for (std::size_t at = words.find(word); at != std::string::npos;
             at = words.find(word, at + 1)) {
          ++first_person;
        }
      }
    }
    EXPECT_EQ(first_person, page.area_name == "Persecution" ? 1 : 0) << page.area_name;
  }
}

}  // namespace
}  // namespace pastorion
