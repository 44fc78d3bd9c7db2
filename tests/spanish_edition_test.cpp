// The Spanish edition's texts against the rules the English texts keep: the
// row rule of every paragraph, the statements' rule, the English rows and
// gaps, and the buttons' room on their screens.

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
#include "advice/print_messages_es.h"
#include "diagnosis/summaries.h"
#include "diagnosis/summaries_es.h"
#include "hw/display_gate_es.h"
#include "hw/mouse_services_es.h"
#include "interview/opening_dialogue.h"
#include "interview/opening_dialogue_es.h"
#include "interview/start_up_es.h"
#include "pc/code_page_850.h"
#include "questionnaire/answer_capture_es.h"
#include "questionnaire/area_table_es.h"
#include "questionnaire/statement_bank.h"
#include "questionnaire/statement_bank_es.h"
#include "run_state/quit_program_es.h"
#include "run_state/run_state.h"
#include "ui/push_button_es.h"

namespace pastorion {
namespace {

using text_layout::CheckParagraph;
using text_layout::CheckStatementRows;
using text_layout::kLeftColumnWidth;
using text_layout::kRightColumnWidth;
using text_layout::Violation;

// The code page 850 bytes of the letters and signs Spanish adds to ASCII,
// from the code page's chart: lower-case, capitals, and the opening marks.
constexpr std::string_view kSmallLetters = "\xA0\x82\xA1\xA2\xA3\x81\xA4";  // áéíóúüñ
constexpr std::string_view kCapitals = "\xB5\x90\xD6\xE0\xE9\x9A\xA5";      // ÁÉÍÓÚÜÑ
constexpr char kOpeningQuestion = '\xA8';                                   // ¿
constexpr char kOpeningExclamation = '\xAD';                                // ¡

// The row as the English rule reads it: each Spanish letter as a plain one,
// each opening mark as its closing one, one character for one. Any other byte
// above ASCII stays, and the rule finds it.
std::string AsAscii(std::string_view row) {
  std::string plain(row);
  for (char& c : plain) {
    if (kSmallLetters.find(c) != std::string_view::npos) c = 'a';
    if (kCapitals.find(c) != std::string_view::npos) c = 'A';
    if (c == kOpeningQuestion) c = '?';
    if (c == kOpeningExclamation) c = '!';
  }
  return plain;
}

// The row in UTF-8, for the messages.
std::string Readable(std::string_view row) {
  std::string text;
  for (const char c : row) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t code = byte < 0x80 ? byte : pc::kCp850High[byte - 0x80];
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

void ExpectSpanishLetters(std::string_view text, const std::string& place) {
  for (const char c : AsAscii(text)) {
    const auto code = static_cast<unsigned char>(c);
    EXPECT_TRUE(code >= 32 && code <= 126)
        << place << " holds byte " << int{code} << ": \"" << Readable(text) << "\"";
  }
}

// One paragraph of rows, named for the messages.
struct Paragraph {
  std::string place;
  std::vector<std::string> rows;
};

void ExpectRowRule(const Paragraph& paragraph, int width) {
  std::vector<std::string> plain;
  for (const std::string& row : paragraph.rows) plain.push_back(AsAscii(row));
  for (const Violation& v : CheckParagraph(plain, width)) {
    ADD_FAILURE() << paragraph.place << ", row " << v.row + 1 << " of its paragraph " << v.problem
                  << ": \"" << Readable(paragraph.rows[static_cast<std::size_t>(v.row)]) << "\"";
  }
}

// Numbered rows as paragraphs of consecutive rows, and the row numbers.
std::vector<Paragraph> Paragraphs(const std::string& place, std::span<const ProseRow> rows) {
  std::vector<Paragraph> paragraphs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].row != rows[i - 1].row + 1) paragraphs.push_back({place, {}});
    paragraphs.back().rows.emplace_back(rows[i].text);
  }
  return paragraphs;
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
    EXPECT_EQ(RowNumbers(es::BriefingRows(mood)), RowNumbers(BriefingRows(mood))) << int{mood};
  }
  EXPECT_EQ(RowNumbers(es::InformationRows()), RowNumbers(InformationRows()));
}

TEST(SpanishEditionTest, TheDialoguesProseKeepsTheRowRule) {
  for (std::uint8_t mood = 0; mood <= 2; ++mood) {
    for (const Paragraph& p :
         Paragraphs("briefing, mood " + std::to_string(mood), es::BriefingRows(mood))) {
      ExpectRowRule(p, kLeftColumnWidth);
    }
  }
  for (const Paragraph& p : Paragraphs("information", es::InformationRows())) {
    ExpectRowRule(p, kLeftColumnWidth);
  }
  const es::DialogueWords& words = es::Dialogue();
  ExpectRowRule(
      {"rows 9 and 10", {std::string(words.instruction[0]), std::string(words.instruction[1])}},
      kLeftColumnWidth);
  ExpectRowRule({"rows 14 and 15",
                 {std::string(words.address_question[0]), std::string(words.address_question[1])}},
                kLeftColumnWidth);
}

TEST(SpanishEditionTest, TheDialoguesSingleRowsFitTheColumn) {
  const es::DialogueWords& words = es::Dialogue();
  std::vector<std::string> rows;
  for (const es::Greeting& greeting : words.greetings) {
    rows.emplace_back(greeting.salutation);
    rows.emplace_back(greeting.question);
  }
  rows.insert(rows.end(), words.replies.begin(), words.replies.end());
  for (const std::string_view form : {words.brother, words.sister}) {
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

TEST(SpanishEditionTest, TheGreetingFollowsTheHour) {
  using namespace pc::literals;
  struct Case {
    std::uint16_t hour;
    std::string_view salutation;
    std::string_view question;
  };
  const Case kCases[] = {
      {0, "¡Buenos días!"_cp850, "¿Cómo le va en el ministerio esta mañana?"_cp850},
      {11, "¡Buenos días!"_cp850, "¿Cómo le va en el ministerio esta mañana?"_cp850},
      {12, "¡Buenas tardes!"_cp850, "¿Cómo le va en el ministerio esta tarde?"_cp850},
      {19, "¡Buenas tardes!"_cp850, "¿Cómo le va en el ministerio esta tarde?"_cp850},
      {20, "¡Buenas noches!"_cp850, "¿Cómo le va en el ministerio esta noche?"_cp850},
      {23, "¡Buenas noches!"_cp850, "¿Cómo le va en el ministerio esta noche?"_cp850},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(es::GreetingAt(c.hour).salutation, c.salutation) << c.hour;
    EXPECT_EQ(es::GreetingAt(c.hour).question, c.question) << c.hour;
  }
}

TEST(SpanishEditionTest, TheFormsOfAddressAndTheSpouseWordsAreTheEditions) {
  const es::DialogueWords& words = es::Dialogue();
  EXPECT_EQ(words.brother, "Hermano");
  EXPECT_EQ(words.sister, "Hermana");
  EXPECT_EQ(words.wife, "esposa");
  EXPECT_EQ(words.husband, "esposo");
  EXPECT_EQ(words.address_buttons[0].caption, words.brother);
  EXPECT_EQ(words.address_buttons[1].caption, words.sister);
}

// ---------------------------------------------------------------------------
// The statements

class SpanishStatementsTest : public ::testing::Test {
 protected:
  RunState state_;
  RunStateScope scope_{state_};
};

std::vector<std::string> Rows(const es::StatementRows& rows) {
  return {AsAscii(rows.first), AsAscii(rows.second)};
}

TEST_F(SpanishStatementsTest, EachStatementKeepsTheStatementsRuleInEachForm) {
  const auto& wordings = es::StatementWordings();
  for (std::size_t i = 0; i < wordings.size(); ++i) {
    const es::StatementWording& wording = wordings[i];
    const std::string number = std::to_string(i + 1) + ". ";
    std::vector<const es::StatementRows*> forms = {&wording.rows};
    if (wording.VariesWithSex()) forms.push_back(&wording.husband_rows);
    for (const es::StatementRows* rows : forms) {
      for (const Violation& v : CheckStatementRows(Rows(*rows), kLeftColumnWidth)) {
        ADD_FAILURE() << "statement " << i + 1 << ", row " << v.row + 1 << " " << v.problem
                      << ": \"" << Readable(v.row == 0 ? rows->first : rows->second) << "\"";
      }
      EXPECT_TRUE(rows->first.starts_with(number)) << Readable(rows->first);
    }
  }
  EXPECT_TRUE(wordings[99].rows.second.empty()) << "statement 100 has one row";
}

TEST_F(SpanishStatementsTest, EachStatementKeepsItsEnglishPolarity) {
  state_.SpouseWord = std::string_view("wife");
  FillStatementBank();
  const auto& wordings = es::StatementWordings();
  for (int n = 1; n <= kStatementCount; ++n) {
    EXPECT_EQ(wordings[static_cast<std::size_t>(n - 1)].polarity, state_.StatementBank[n].Polarity)
        << "statement " << n;
  }
}

TEST_F(SpanishStatementsTest, EveryStatementThatNamesTheSpouseInEnglishVariesInSpanish) {
  const auto rows_for = [this](std::string_view spouse_word) {
    state_.SpouseWord = spouse_word;
    FillStatementBank();
    std::vector<std::string> rows;
    for (int n = 1; n <= kStatementCount; ++n) {
      rows.push_back(state_.StatementBank[n].FirstRow.str() + "|" +
                     state_.StatementBank[n].SecondRow.str());
    }
    return rows;
  };
  const std::vector<std::string> wife = rows_for("wife");
  const std::vector<std::string> husband = rows_for("husband");
  const auto& wordings = es::StatementWordings();
  int varying = 0;
  for (std::size_t i = 0; i < wordings.size(); ++i) {
    const es::StatementWording& wording = wordings[i];
    if (wife[i] != husband[i]) {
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

TEST(SpanishEditionTest, SummariesKeepTheRowRuleForEachFormAndCount) {
  for (int number = 1; number <= kSummaryCount; ++number) {
    for (const std::string_view form : {es::Dialogue().brother, es::Dialogue().sister}) {
      for (char digit = '0'; digit <= '6'; ++digit) {
        std::vector<ProseRow> rows;
        std::vector<std::string> built;
        for (const SummaryRow& row : es::SummaryRows(number)) {
          built.push_back(BuildSummaryRow(row, form, digit));
        }
        std::size_t i = 0;
        for (const SummaryRow& row : es::SummaryRows(number)) rows.push_back({row.row, built[i++]});
        const std::string place =
            "S" + std::to_string(number) + " for " + std::string(form) + " with " + digit;
        for (const Paragraph& p : Paragraphs(place, rows)) ExpectRowRule(p, kRightColumnWidth);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The advice pages

// The heading of a page: the name in capitals and a full stop.
std::string Heading(std::string_view name) {
  std::string heading(name);
  for (char& c : heading) {
    const std::size_t small = kSmallLetters.find(c);
    if (small != std::string_view::npos) c = kCapitals[small];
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
  EXPECT_EQ(Heading(es::AreaNames()[13]), "GRUPOS PEQUE\xA5OS.");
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

TEST(SpanishEditionTest, EachAdvicePageKeepsTheRowRuleInEachForm) {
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
    for (const std::string_view form : {"wife", "husband"}) {
      const text_layout::AdviceParagraphs split = text_layout::SplitAdvicePage(page, form);
      const std::string place = name + " for " + std::string(form);
      ExpectRowRule({place + ", first paragraph", split.first}, kLeftColumnWidth);
      ExpectRowRule({place + ", second paragraph", split.second}, kLeftColumnWidth);
    }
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
  const es::DialogueWords& words = es::Dialogue();
  const es::AnswerScreenWords& answers = es::AnswerScreen();
  const auto& bar = es::BarButtons();
  const auto& confirmation = es::ConfirmationButtons();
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
      {"advice bar", {bar.begin(), bar.end()}, kWholePanel, 303, 404},
      {"print confirmation", {confirmation.begin(), confirmation.end()}, kWholePanel, 321, 202},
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

TEST(SpanishEditionTest, ThePrintConfirmationsRowsKeepTheRowRule) {
  const auto rows = [](const PrintMessage& message) {
    return std::vector<std::string>{std::string(message.first), std::string(message.second)};
  };
  ExpectRowRule({"before a print", rows(es::PrintPrompt())}, kLeftColumnWidth);
  for (const std::uint16_t error : {152, 159, 160, 162}) {
    ExpectRowRule({"after error " + std::to_string(error), rows(es::PrintFailureMessage(error))},
                  kLeftColumnWidth);
  }
  ExpectRowRule({"row 10 after a failure", {std::string(es::PageMayStillPrint())}},
                kLeftColumnWidth);
}

TEST(SpanishEditionTest, TheMonitorErrorHeadingKeepsTheFrameAndBlinksAtItsWords) {
  const std::string heading = es::MonitorErrorHeadingRow();
  ASSERT_EQ(heading.size(), 70u);
  EXPECT_EQ(heading.front(), '\xBA');
  EXPECT_EQ(heading.back(), '\xBA');
  // The row is written from column 6; the English words start at column 46.
  const int column = es::MonitorErrorBlinkingColumn();
  EXPECT_EQ(column, 46);
  const std::string_view words = es::MonitorErrorBlinkingWords();
  EXPECT_EQ(heading.substr(static_cast<std::size_t>(column - 6), words.size()), words);
  EXPECT_LE(column + static_cast<int>(words.size()) - 1, 74);
  EXPECT_EQ(Readable(words), "¡ERROR DE MONITOR!");
}

TEST(SpanishEditionTest, TheMonitorErrorMessageStandsOnTheEnglishRowsInsideTheFrame) {
  std::vector<int> rows;
  std::vector<ProseRow> prose;
  for (const es::MonitorErrorRow& row : es::MonitorErrorRows()) {
    rows.push_back(row.row);
    prose.push_back({static_cast<std::uint16_t>(row.row), row.text});
  }
  EXPECT_EQ(rows, (std::vector<int>{6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21}));
  // Written from column 11, a row of 61 ends at column 71, inside the frame.
  for (const Paragraph& p : Paragraphs("monitor error", prose)) ExpectRowRule(p, 61);
}

TEST(SpanishEditionTest, TheClosingNoticeCarriesTheNameAndTheYearOnRow25) {
  const std::string notice = es::ClosingNotice(1995);
  EXPECT_TRUE(notice.starts_with("Pastorion")) << Readable(notice);
  EXPECT_NE(notice.find("1995"), std::string::npos);
  // Written from column 13 of an 80-column row.
  EXPECT_LE(13 + static_cast<int>(notice.size()) - 1, 80);
  ExpectSpanishLetters(notice, "the closing notice");
}

TEST(SpanishEditionTest, TheStartUpMessagesUseSpanishLetters) {
  ExpectSpanishLetters(es::GraphicsErrorLead(), "the graphics error");
  ExpectSpanishLetters(es::NoMouseMessage(), "the missing mouse");
  for (std::uint8_t mode = 0; mode <= 2; ++mode) {
    ExpectSpanishLetters(es::MouseModeLine(mode), "a mouse mode");
  }
  EXPECT_EQ(Readable(es::NoMouseMessage()), "Error del ratón: ¡el ratón no está instalado!");
}

}  // namespace
}  // namespace pastorion
