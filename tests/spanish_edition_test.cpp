// The Spanish edition's texts against what the English texts keep beyond the
// row rule, which the layout check holds both editions to: the English rows,
// gaps, inserts and polarities, the area names' room, and the buttons' room
// on their screens.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../tools/text_layout.h"
#include "advice/advice_catalogue.h"
#include "advice/advice_catalogue_es.h"
#include "advice/advice_screen_es.h"
#include "diagnosis/summaries.h"
#include "diagnosis/summaries_es.h"
#include "hw/mouse_services_es.h"
#include "interview/opening_dialogue.h"
#include "interview/opening_dialogue_es.h"
#include "interview/start_up_es.h"
#include "pc/code_page_850.h"
#include "questionnaire/answer_capture_es.h"
#include "questionnaire/area_table.h"
#include "questionnaire/area_table_es.h"
#include "questionnaire/statement_bank.h"
#include "questionnaire/statement_bank_es.h"
#include "run_state/edition_es.h"
#include "ui/push_button_es.h"
#include "ui/quit_program_es.h"

namespace pastorion {
namespace {

using namespace pc::literals;
using text_layout::kLeftColumnWidth;
using text_layout::kSpanishAlphabet;

std::string Readable(std::string_view row) { return text_layout::Readable(row, Edition::kSpanish); }

// Every byte of the text is printable ASCII or a Spanish letter or sign.
void ExpectSpanishLetters(std::string_view text, const std::string& place) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    const bool spanish = kSpanishAlphabet.letters.find(c) != std::string_view::npos ||
                         kSpanishAlphabet.signs.find(c) != std::string_view::npos;
    EXPECT_TRUE((code >= 32 && code <= 126) || spanish)
        << place << " holds byte " << int{code} << ": \"" << Readable(text) << "\"";
  }
}

std::vector<int> RowNumbers(std::span<const ProseRow> rows) {
  std::vector<int> numbers;
  for (const ProseRow& row : rows) numbers.push_back(row.row);
  return numbers;
}

// ---------------------------------------------------------------------------
// The opening dialogue

TEST(SpanishEditionTest, TheBriefingAndTheInformationScreenUseTheEnglishRows) {
  for (std::uint8_t mood = 0; mood <= 3; ++mood) {
    EXPECT_EQ(RowNumbers(BriefingRows(es::Dialogue(), mood)),
              RowNumbers(BriefingRows(Dialogue(), mood)))
        << int{mood};
  }
  EXPECT_EQ(RowNumbers(es::Dialogue().information), RowNumbers(Dialogue().information));
}

TEST(SpanishEditionTest, TheDialoguesSingleRowsFitTheColumn) {
  const DialogueWords& words = es::Dialogue();
  std::vector<std::string> rows;
  for (const Greeting& greeting : words.greetings) {
    rows.emplace_back(greeting.salutation);
    rows.emplace_back(greeting.question);
  }
  rows.insert(rows.end(), words.replies.begin(), words.replies.end());
  for (const std::string_view form : {es::kAddressWords.brother, es::kAddressWords.sister}) {
    rows.push_back(std::string(words.thanks_lead) + std::string(form) +
                   std::string(words.thanks_tail));
    rows.push_back(std::string(words.briefing_lead) + std::string(form) +
                   std::string(words.briefing_tail));
  }
  rows.emplace_back(words.introduction);
  rows.emplace_back(words.send_off);
  for (const std::string& row : rows) {
    EXPECT_LT(row.size(), static_cast<std::size_t>(kLeftColumnWidth)) << Readable(row);
    ExpectSpanishLetters(row, "a dialogue row");
  }
}

TEST(SpanishEditionTest, TheGreetingIsAWholePhraseByTheHour) {
  struct Case {
    std::uint16_t hour;
    std::string_view word;
    std::string_view salutation;
    std::string_view question;
  };
  const Case kCases[] = {
      {0, "mañana"_cp850, "¡Buenos días!"_cp850, "¿Cómo le va en el ministerio esta mañana?"_cp850},
      {11, "mañana"_cp850, "¡Buenos días!"_cp850,
       "¿Cómo le va en el ministerio esta mañana?"_cp850},
      {12, "tarde", "¡Buenas tardes!"_cp850, "¿Cómo le va en el ministerio esta tarde?"_cp850},
      {19, "tarde", "¡Buenas tardes!"_cp850, "¿Cómo le va en el ministerio esta tarde?"_cp850},
      {20, "noche", "¡Buenas noches!"_cp850, "¿Cómo le va en el ministerio esta noche?"_cp850},
      {23, "noche", "¡Buenas noches!"_cp850, "¿Cómo le va en el ministerio esta noche?"_cp850},
  };
  for (const Case& c : kCases) {
    const Greeting& greeting = GreetingAt(es::Dialogue(), c.hour);
    EXPECT_EQ(greeting.word, c.word) << c.hour;
    EXPECT_EQ(greeting.salutation, c.salutation) << c.hour;
    EXPECT_EQ(greeting.question, c.question) << c.hour;
  }
}

TEST(SpanishEditionTest, TheFormsOfAddressAndTheSpouseWordsAreTheEditions) {
  EXPECT_EQ(es::kAddressWords.brother, "Hermano");
  EXPECT_EQ(es::kAddressWords.sister, "Hermana");
  EXPECT_EQ(es::kAddressWords.wife, "esposa");
  EXPECT_EQ(es::kAddressWords.husband, "esposo");
  EXPECT_EQ(es::Dialogue().address_buttons[0].caption, "Hermano");
  EXPECT_EQ(es::Dialogue().address_buttons[1].caption, "Hermana");
}

// ---------------------------------------------------------------------------
// The statements

TEST(SpanishEditionTest, EachStatementOpensWithItsNumberInEachForm) {
  const auto& wordings = es::StatementWordings();
  for (std::size_t i = 0; i < wordings.size(); ++i) {
    const std::string number = std::to_string(i + 1) + ". ";
    EXPECT_TRUE(wordings[i].rows.first.starts_with(number)) << Readable(wordings[i].rows.first);
    if (wordings[i].VariesWithSex()) {
      EXPECT_TRUE(wordings[i].husband_rows.first.starts_with(number))
          << Readable(wordings[i].husband_rows.first);
    }
  }
  EXPECT_TRUE(wordings[99].rows.second.empty()) << "statement 100 has one row";
}

TEST(SpanishEditionTest, EachStatementKeepsItsEnglishPolarity) {
  const auto& english = StatementWordings();
  const auto& spanish = es::StatementWordings();
  for (std::size_t i = 0; i < spanish.size(); ++i) {
    EXPECT_EQ(spanish[i].polarity, english[i].polarity) << "statement " << i + 1;
  }
}

TEST(SpanishEditionTest, EveryStatementThatNamesTheSpouseInEnglishVariesInSpanish) {
  const auto& english = StatementWordings();
  const auto& spanish = es::StatementWordings();
  int varying = 0;
  for (std::size_t i = 0; i < spanish.size(); ++i) {
    const StatementWording& wording = spanish[i];
    if (english[i].VariesWithSex()) {
      EXPECT_TRUE(wording.VariesWithSex()) << "statement " << i + 1;
    }
    if (!wording.VariesWithSex()) {
      EXPECT_TRUE(wording.husband_rows.second.empty()) << "statement " << i + 1;
      continue;
    }
    ++varying;
    EXPECT_TRUE(wording.rows.first != wording.husband_rows.first ||
                wording.rows.second != wording.husband_rows.second)
        << "statement " << i + 1 << " is marked as varying but its forms are the same";
  }
  EXPECT_GT(varying, 4) << "Spanish agreement varies more statements than the spouse's four";
}

// ---------------------------------------------------------------------------
// The area names and the summaries

TEST(SpanishEditionTest, AreaNamesAreDistinctAndFitTheDiagnosisButtons) {
  const auto& names = es::AreaNames();
  const std::set<std::string_view> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size());
  for (const std::string_view name : names) {
    EXPECT_LE(name.size(), 20u) << Readable(name);
    ExpectSpanishLetters(name, "an area name");
    // A button at x = 95 ends at 88 + 8n + 13, left of the summary at 269.
    EXPECT_LT(88 + 8 * static_cast<int>(name.size()) + 13, 269) << Readable(name);
  }
}

TEST(SpanishEditionTest, SummariesUseTheEnglishRowsAndInserts) {
  for (int number = 1; number <= kSummaryCount; ++number) {
    const std::span<const SummaryRow> english = SummaryRows(number);
    const std::span<const SummaryRow> spanish = es::SummaryRows(number);
    ASSERT_EQ(spanish.size(), english.size()) << "S" << number;
    for (std::size_t i = 0; i < english.size(); ++i) {
      EXPECT_EQ(spanish[i].row, english[i].row) << "S" << number;
      EXPECT_EQ(spanish[i].insert, english[i].insert) << "S" << number << " row " << english[i].row;
    }
  }
}

// ---------------------------------------------------------------------------
// The advice pages

// The heading of a page: the name in capitals and a full stop.
std::string Heading(std::string_view name) {
  constexpr std::string_view kSmall = "áéíóúüñ"_cp850;
  constexpr std::string_view kCapital = "ÁÉÍÓÚÜÑ"_cp850;
  std::string heading(name);
  for (char& c : heading) {
    const std::size_t small = kSmall.find(c);
    if (small != std::string_view::npos) c = kCapital[small];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return heading + ".";
}

TEST(SpanishEditionTest, EachAdvicePageIsNamedAndHeadedByItsArea) {
  const auto& pages = es::AdviceCatalogue();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const AdvicePage& page = pages[i];
    EXPECT_EQ(page.area_name, es::AreaNames()[i]);
    EXPECT_TRUE(page.rows[0].text.starts_with(Heading(page.area_name) + " "))
        << Readable(page.rows[0].text);
  }
  EXPECT_EQ(Heading(es::AreaNames()[13]), "GRUPOS PEQUEÑOS."_cp850);
}

TEST(SpanishEditionTest, EachAdvicePageHasItsEnglishPagesGapAndSoPrints19Lines) {
  const auto& english = AdviceCatalogue();
  const auto& spanish = es::AdviceCatalogue();
  for (std::size_t i = 0; i < spanish.size(); ++i) {
    EXPECT_EQ(spanish[i].gap_row, english[i].gap_row) << Readable(spanish[i].area_name);
    // A print pass sends the page's rows, an empty line at the gap and two
    // empty lines after them.
    int lines = 2;
    int last_row = 0;
    for (int index = 0; index < kAdviceRowsPerPage; ++index) {
      const int row = AdviceRowNumber(spanish[i], index);
      if (last_row != 0 && row == last_row + 2) ++lines;
      ++lines;
      last_row = row;
    }
    EXPECT_EQ(lines, 19) << Readable(spanish[i].area_name);
  }
}

TEST(SpanishEditionTest, EachGenderedPageHoldsWholeRowsWithoutTheEnglishMarkers) {
  for (const AdvicePage& page : es::AdviceCatalogue()) {
    const std::string name = Readable(page.area_name);
    bool varies = false;
    for (const AdviceRow& row : page.rows) {
      varies = varies || !row.husband_text.empty();
      // The markers stand for English words.
      EXPECT_EQ(row.text.find('{'), std::string_view::npos) << name;
      EXPECT_EQ(row.husband_text.find('{'), std::string_view::npos) << name;
    }
    EXPECT_EQ(page.takes_spouse_word, varies) << name;
  }
}

// ---------------------------------------------------------------------------
// The buttons

struct Rect {
  int left, top, right, bottom;
};

// A button's outer rectangle: 8 pixels a character from its reference x
// rounded down to a multiple of 8.
Rect Outline(const Button& button) {
  const int x8 = button.x - button.x % 8;
  const int n = static_cast<int>(button.caption.size());
  return {x8 - 14, button.y - 12, x8 + 8 * n + 13, button.y + 18};
}

bool Apart(const Rect& a, const Rect& b) {
  return a.right + 1 < b.left || b.right + 1 < a.left || a.bottom + 1 < b.top ||
         b.bottom + 1 < a.top;
}

bool Inside(int x, int y, const Rect& r) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// A screen's buttons, the strip that clears them (only its columns are
// checked: the English strips leave some buttons' lowest rows too), and
// where the pointer is placed.
struct Screen {
  std::string_view name;
  std::vector<Button> buttons;
  Rect strip;
  int pointer_x, pointer_y;
};

std::vector<Screen> Screens() {
  const DialogueWords& words = es::Dialogue();
  const AnswerScreenWords& answers = es::AnswerScreen();
  const AdviceScreenButtons& advice = es::AdviceButtons();
  const Rect kWholePanel{53, 53, 585, 425};
  std::vector<Button> questionnaire(answers.bars.begin(), answers.bars.end());
  questionnaire.push_back(answers.back_up);
  questionnaire.push_back(es::kQuitButton);
  return {
      {"mood",
       {words.mood_buttons[0], words.mood_buttons[1], words.mood_buttons[2], es::kQuitButton},
       {100, 225, 540, 275},
       310,
       275},
      {"form of address",
       {words.address_buttons[0], words.address_buttons[1], es::kQuitButton},
       {150, 303, 490, 373},
       313,
       338},
      {"introduction",
       {words.introduction_buttons[0], words.introduction_buttons[1], es::kQuitButton},
       {150, 362, 490, 412},
       327,
       402},
      {"briefing", {words.briefing_continue, es::kQuitButton}, {150, 295, 490, 345}, 320, 375},
      {"information",
       {words.information_continue, es::kQuitButton},
       {150, 362, 490, 412},
       299,
       399},
      {"questionnaire", questionnaire, kWholePanel, 410, 240},
      {"advice bar", {advice.bar[0], advice.bar[1], es::kQuitButton}, kWholePanel, 303, 404},
      {"print confirmation",
       {advice.confirmation[0], advice.confirmation[1], es::kQuitButton},
       kWholePanel,
       321,
       202},
  };
}

TEST(SpanishEditionTest, CaptionsFitTheirButtonsWithoutTouchingANeighbourOrThePanel) {
  for (const Screen& screen : Screens()) {
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
      const Button& button = screen.buttons[i];
      const Rect r = Outline(button);
      const std::string what = std::string(screen.name) + ": " + Readable(button.caption);
      ExpectSpanishLetters(button.caption, what);
      // The panel's bevels run from 49 to 53 and from 585 to 589.
      EXPECT_GT(r.left, 53) << what << " reaches the panel's left bevel";
      EXPECT_LT(r.right, 585) << what << " reaches the panel's right bevel";
      EXPECT_FALSE(Inside(screen.pointer_x, screen.pointer_y, r)) << what << " holds the pointer";
      const bool quit = button.caption == es::kQuitButton.caption;
      if (!quit) {
        EXPECT_GE(r.left, screen.strip.left) << what << " starts left of its strip";
        EXPECT_LE(r.right, screen.strip.right) << what << " ends right of its strip";
      }
      for (std::size_t j = i + 1; j < screen.buttons.size(); ++j) {
        EXPECT_TRUE(Apart(r, Outline(screen.buttons[j])))
            << what << " touches " << Readable(screen.buttons[j].caption);
      }
    }
  }
}

TEST(SpanishEditionTest, QuitStaysOutsideWhatClearingThePanelPaints) {
  // The panel's clear paints x 70 to 510 down to y 423.
  const Rect r = Outline(es::kQuitButton);
  EXPECT_GT(r.left, 510);
  EXPECT_EQ(r.top, Outline(kQuitButton).top);
}

TEST(SpanishEditionTest, TheAnswerBarsAndBackUpShareACentreAsNearlyAsTheGridAllows) {
  std::vector<Button> buttons(es::AnswerScreen().bars.begin(), es::AnswerScreen().bars.end());
  buttons.push_back(es::AnswerScreen().back_up);
  for (const Button& button : buttons) {
    const Rect r = Outline(button);
    // The English bars' centre is 323.5; twice it is 647.
    EXPECT_LE(std::abs(r.left + r.right - 647), 8) << Readable(button.caption);
  }
  // "Back up" is erased by a fill of x 280 to 370.
  const Rect back_up = Outline(es::AnswerScreen().back_up);
  EXPECT_GE(back_up.left, 280);
  EXPECT_LE(back_up.right, 370);
}

// ---------------------------------------------------------------------------
// Printing, the text screens and the closing notice

TEST(SpanishEditionTest, TheClosingNoticeCarriesTheNameAndFitsRow25) {
  const ClosingNotice& notice = es::ClosingNoticeWords();
  EXPECT_TRUE(notice.lead.starts_with("Pastorion")) << Readable(notice.lead);
  // Written from column 13 of an 80-column row, with a four-digit year.
  EXPECT_LE(13 + static_cast<int>(notice.lead.size() + 4 + notice.tail.size()) - 1, 80);
  ExpectSpanishLetters(notice.tail, "the closing notice");
}

TEST(SpanishEditionTest, TheStartUpMessagesUseSpanishLetters) {
  ExpectSpanishLetters(es::StartUp().graphics_error, "the graphics error");
  ExpectSpanishLetters(es::MouseCheck().no_mouse, "the missing mouse");
  for (const std::string_view line : es::MouseCheck().mode_lines) {
    ExpectSpanishLetters(line, "a mouse mode");
  }
  EXPECT_EQ(Readable(es::MouseCheck().no_mouse), "Error del ratón: ¡el ratón no está instalado!");
}

}  // namespace
}  // namespace pastorion
