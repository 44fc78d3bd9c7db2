// Checks the layout of the program's stored prose, in each of its editions:
// the row rule every screen text keeps, the rule of the questionnaire's
// statements, and the table of texts that the check covers.
//
//   Alphabet            the characters an edition's rows hold beyond ASCII
//   CheckParagraph      the faults of one paragraph's rows
//   CheckStatementRows  the faults of one statement's two rows
//   SplitAdvicePage     an advice page as its two paragraphs of built rows
//   ProseParagraphs     stored dialogue rows as their paragraphs
//   PrintMessageParagraphs  the print confirmation's messages
//   TextSources         every stored text the check knows of, by name
//   kAllowances         quoted rows whose width strays from the rule
//   ParagraphsOf        a source's paragraphs in its edition
//   CheckTextSource     the faults of one source, as readable messages
//
// To check another text, write a function that returns its paragraphs in the
// run's edition and add it to TextSources, for each edition, with the rule
// its rows keep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "advice/advice_catalogue.h"
#include "advice/advice_catalogue_es.h"
#include "advice/advice_page.h"
#include "advice/print_messages.h"
#include "advice/print_messages_es.h"
#include "diagnosis/summaries.h"
#include "diagnosis/summaries_es.h"
#include "hw/display_gate.h"
#include "hw/display_gate_es.h"
#include "interview/opening_dialogue.h"
#include "interview/opening_dialogue_es.h"
#include "pc/code_page_850.h"
#include "questionnaire/statement_bank.h"
#include "run_state/edition.h"
#include "run_state/run_state.h"

namespace pastorion::text_layout {

// Full rows of the left column and of the advice pages, and of the right
// column the diagnosis summary writes in.
inline constexpr int kLeftColumnWidth = 61;
inline constexpr int kRightColumnWidth = 37;

struct Violation {
  int row;              // index into the paragraph's rows
  std::string problem;  // what is wrong with that row
  bool width = false;   // the fault is the row's length, which an allowance may let through
};

// The characters an edition's rows may hold beyond printable ASCII, as the
// bytes of its code page: letters, which words are made of and broken
// between, and other signs. English has none.
struct Alphabet {
  std::string_view letters;
  std::string_view signs;
};

using namespace pc::literals;

inline constexpr Alphabet kEnglishAlphabet{};
// Code page 850's accented letters and the opening question and exclamation
// marks.
inline constexpr Alphabet kSpanishAlphabet{"áéíóúüñÁÉÍÓÚÜÑ"_cp850, "¿¡"_cp850};

inline const Alphabet& AlphabetOf(Edition edition) {
  return edition == Edition::kSpanish ? kSpanishAlphabet : kEnglishAlphabet;
}

namespace detail {

inline bool IsLetter(char c, const Alphabet& alphabet) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         alphabet.letters.find(c) != std::string_view::npos;
}
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool EndsInWordBreak(std::string_view row, const Alphabet& alphabet) {
  return row.size() >= 2 && row.back() == '-' && IsLetter(row[row.size() - 2], alphabet);
}

// The row without its trailing blanks.
inline std::string_view Visible(std::string_view row) {
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

inline void CheckCharacters(const std::string& row, int index, const Alphabet& alphabet,
                            std::vector<Violation>& found) {
  for (std::size_t column = 0; column < row.size(); ++column) {
    const char c = row[column];
    const auto code = static_cast<unsigned char>(c);
    const bool in_alphabet = alphabet.letters.find(c) != std::string_view::npos ||
                             alphabet.signs.find(c) != std::string_view::npos;
    if ((code < 32 || code > 126) && !in_alphabet) {
      found.push_back({index, "has character code " + std::to_string(code) + " at column " +
                                  std::to_string(column + 1) +
                                  ", outside printable ASCII and the edition's letters"});
    }
  }
}

}  // namespace detail

// A paragraph keeps the row rule when every row but the last is exactly
// `full_width` characters, the last is shorter, no row begins or ends with a
// space, every character is printable ASCII or of the edition's alphabet, and
// a row that ends in a hyphen after a letter is followed by a row that
// carries the word on.
inline std::vector<Violation> CheckParagraph(const std::vector<std::string>& rows, int full_width,
                                             const Alphabet& alphabet = kEnglishAlphabet) {
  std::vector<Violation> found;
  if (rows.empty()) {
    found.push_back({0, "is missing: the paragraph has no rows"});
    return found;
  }
  const int last = static_cast<int>(rows.size()) - 1;
  for (int index = 0; index <= last; ++index) {
    const std::string& row = rows[static_cast<std::size_t>(index)];
    const int length = static_cast<int>(row.size());
    if (index < last && length != full_width) {
      found.push_back({index,
                       "has " + std::to_string(length) + " characters; a full row has " +
                           std::to_string(full_width),
                       true});
    }
    if (index == last && length >= full_width) {
      found.push_back({index,
                       "ends the paragraph with " + std::to_string(length) +
                           " characters; a last row is shorter than " + std::to_string(full_width),
                       true});
    }
    if (index == last && row.empty()) found.push_back({index, "ends the paragraph empty"});
    if (!row.empty() && row.front() == ' ') found.push_back({index, "begins with a space"});
    if (!row.empty() && row.back() == ' ') found.push_back({index, "ends with a space"});
    detail::CheckCharacters(row, index, alphabet, found);
    if (detail::EndsInWordBreak(row, alphabet)) {
      if (index == last) {
        found.push_back({index, "ends the paragraph with a broken word"});
      } else {
        const std::string& next = rows[static_cast<std::size_t>(index) + 1];
        if (next.empty() || !detail::IsLetter(next.front(), alphabet)) {
          found.push_back({index, "breaks a word but the next row does not carry it on"});
        }
      }
    }
  }
  return found;
}

// A statement of the questionnaire keeps its own rule: a first row that
// opens with the statement's number, a full stop and a blank, and an optional
// second row indented with blanks to the width of that prefix. Trailing
// blanks show nothing and are allowed; the visible text of a row is at most
// `visible_width` characters, and a word broken at the end of the first row
// is carried on by the second.
inline std::vector<Violation> CheckStatementRows(const std::vector<std::string>& rows,
                                                 int visible_width,
                                                 const Alphabet& alphabet = kEnglishAlphabet) {
  std::vector<Violation> found;
  if (rows.empty() || rows.size() > 2) {
    found.push_back({0, "has " + std::to_string(rows.size()) + " rows; a statement has 1 or 2"});
    return found;
  }
  for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
    const std::string& row = rows[static_cast<std::size_t>(index)];
    const int length = static_cast<int>(detail::Visible(row).size());
    if (length > visible_width) {
      found.push_back({index,
                       "shows " + std::to_string(length) + " characters; a row shows at most " +
                           std::to_string(visible_width),
                       true});
    }
    detail::CheckCharacters(row, index, alphabet, found);
  }
  const std::string_view first = detail::Visible(rows[0]);
  std::size_t digits = 0;
  while (digits < first.size() && detail::IsDigit(first[digits])) ++digits;
  const std::size_t prefix = digits + 2;
  if (digits == 0 || first.size() <= prefix || first.substr(digits, 2) != ". " ||
      first[prefix] == ' ') {
    found.push_back({0, "does not open with a number, a full stop and a blank"});
    return found;
  }
  const std::string_view second = rows.size() == 2 ? detail::Visible(rows[1]) : "";
  if (!second.empty() && second.find_first_not_of(' ') != prefix) {
    found.push_back(
        {1, "is not indented with " + std::to_string(prefix) + " blanks to the number prefix"});
  }
  if (detail::EndsInWordBreak(first, alphabet) &&
      (second.size() <= prefix || !detail::IsLetter(second[prefix], alphabet))) {
    found.push_back({0, "breaks a word but the next row does not carry it on"});
  }
  if (detail::EndsInWordBreak(second, alphabet)) {
    found.push_back({1, "ends the statement with a broken word"});
  }
  return found;
}

// One stored paragraph, with what the messages need to name its rows.
struct Paragraph {
  std::string place;  // which text, e.g. "Home life"
  int first_row;      // the row number of rows[0]
  int full_width;
  std::vector<std::string> rows;
  std::string variant = {};  // which form of a text that varies, e.g. "for \"husband\""
};

// The two paragraphs of an advice page as they are shown for `spouse_word`
// in the run's edition.
struct AdviceParagraphs {
  std::vector<std::string> first;   // row 5 to the row before the gap
  std::vector<std::string> second;  // the row after the gap to row 21
};

inline AdviceParagraphs SplitAdvicePage(const AdvicePage& page, std::string_view spouse_word) {
  AdviceParagraphs split;
  for (int index = 0; index < kAdviceRowsPerPage; ++index) {
    std::string row = BuildAdviceRow(page.rows[static_cast<std::size_t>(index)], spouse_word,
                                     AddressWordsInEdition().husband);
    auto& paragraph = AdviceRowNumber(page, index) < page.gap_row ? split.first : split.second;
    paragraph.push_back(std::move(row));
  }
  return split;
}

// A text's forms, for the messages: "for \"husband\"".
inline std::string For(std::string_view word) { return "for \"" + std::string(word) + "\""; }

// Every advice page of the run's edition, the gendered ones in their Brother
// and their Sister form.
inline std::vector<Paragraph> AdvicePageParagraphs() {
  const AddressWords& address = AddressWordsInEdition();
  std::vector<Paragraph> paragraphs;
  for (const AdvicePage& page : InEdition(AdviceCatalogue(), es::AdviceCatalogue())) {
    const std::vector<std::string_view> spouse_words =
        page.takes_spouse_word ? std::vector<std::string_view>{address.wife, address.husband}
                               : std::vector<std::string_view>{address.wife};
    for (const std::string_view spouse_word : spouse_words) {
      AdviceParagraphs split = SplitAdvicePage(page, spouse_word);
      const std::string place(page.area_name);
      const std::string variant = page.takes_spouse_word ? For(spouse_word) : "";
      paragraphs.push_back(
          {place, kAdviceFirstRow, kLeftColumnWidth, std::move(split.first), variant});
      paragraphs.push_back(
          {place, page.gap_row + 1, kLeftColumnWidth, std::move(split.second), variant});
    }
  }
  return paragraphs;
}

// A row of text and the panel row it is written on.
struct NumberedRow {
  int row;
  std::string text;
};

// Rows as paragraphs: rows with consecutive numbers.
inline std::vector<Paragraph> RowParagraphs(const std::string& place, const std::string& variant,
                                            int full_width, std::span<const NumberedRow> rows) {
  std::vector<Paragraph> paragraphs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].row != rows[i - 1].row + 1) {
      paragraphs.push_back({place, rows[i].row, full_width, {}, variant});
    }
    paragraphs.back().rows.push_back(rows[i].text);
  }
  return paragraphs;
}

// Stored dialogue rows as paragraphs.
inline std::vector<Paragraph> ProseParagraphs(const std::string& place,
                                              std::span<const ProseRow> rows) {
  std::vector<NumberedRow> numbered;
  for (const ProseRow& row : rows) numbered.push_back({row.row, std::string(row.text)});
  return RowParagraphs(place, "", kLeftColumnWidth, numbered);
}

// The opening dialogue of the run's edition: the first screen's instruction,
// the question of the form of address, the briefing for each mood, and the
// information screen.
inline std::vector<Paragraph> OpeningDialogueParagraphs() {
  const DialogueWords& words = InEdition(Dialogue(), es::Dialogue());
  std::vector<Paragraph> paragraphs = {
      {"instruction",
       9,
       kLeftColumnWidth,
       {std::string(words.instruction[0]), std::string(words.instruction[1])}},
      {"form of address",
       14,
       kLeftColumnWidth,
       {std::string(words.address_question[0]), std::string(words.address_question[1])}},
  };
  for (std::uint8_t mood = 0; mood <= 2; ++mood) {
    const std::vector<ProseRow> rows = BriefingRows(words, mood);
    for (Paragraph& paragraph : ProseParagraphs("briefing, mood " + std::to_string(mood), rows)) {
      paragraphs.push_back(std::move(paragraph));
    }
  }
  for (Paragraph& paragraph : ProseParagraphs("information", words.information)) {
    paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

// The SeriousCount digits with which some Mood shows summary `number`.
inline std::vector<char> SeriousCountsShowing(int number) {
  std::vector<char> digits;
  for (char digit = '0'; digit <= '6'; ++digit) {
    for (std::uint8_t mood = 0; mood <= 2; ++mood) {
      if (ChooseSummary(mood, digit) == number) {
        digits.push_back(digit);
        break;
      }
    }
  }
  return digits;
}

// Every diagnosis summary of the run's edition in the right column, built
// for each form of address and, where a row inserts the count of serious
// areas, for each digit it is shown with.
inline std::vector<Paragraph> SummaryParagraphs() {
  const AddressWords& address = AddressWordsInEdition();
  std::vector<Paragraph> paragraphs;
  for (int number = 1; number <= kSummaryCount; ++number) {
    const std::span<const SummaryRow> rows =
        InEdition(SummaryRows(number), es::SummaryRows(number));
    bool inserts_count = false;
    for (const SummaryRow& row : rows) {
      inserts_count = inserts_count || row.insert == SummaryInsert::kSeriousCount;
    }
    std::vector<char> digits = SeriousCountsShowing(number);
    if (!inserts_count) digits.resize(1, '0');
    for (const std::string_view form_of_address : {address.brother, address.sister}) {
      for (const char digit : digits) {
        std::vector<NumberedRow> built;
        for (const SummaryRow& row : rows) {
          built.push_back({row.row, BuildSummaryRow(row, form_of_address, digit)});
        }
        std::string variant = For(form_of_address);
        if (inserts_count) variant += " with SeriousCount " + std::string(1, digit);
        for (Paragraph& paragraph :
             RowParagraphs("S" + std::to_string(number), variant, kRightColumnWidth, built)) {
          paragraphs.push_back(std::move(paragraph));
        }
      }
    }
  }
  return paragraphs;
}

// The statement bank's 100 statements as they are filled for a Brother, and
// the statements that vary with the minister's sex also as they are filled
// for a Sister. Each statement is one paragraph of its two rows, numbered 1
// and 2. The bank is filled in a run state of its own each time, in the
// run's edition.
inline std::vector<Paragraph> StatementParagraphs() {
  const AddressWords& address = AddressWordsInEdition();
  const Edition edition = RunState::Current().Edition;
  const auto rows_for = [edition](std::string_view spouse_word) {
    RunState scratch;
    const RunStateScope scope(scratch);
    scratch.Edition = edition;
    scratch.SpouseWord = spouse_word;
    FillStatementBank();
    std::vector<std::vector<std::string>> rows(kStatementCount + 1);
    for (int n = 1; n <= kStatementCount; ++n) {
      const Statement& statement = scratch.StatementBank[static_cast<std::size_t>(n)];
      rows[static_cast<std::size_t>(n)] = {statement.FirstRow.str(), statement.SecondRow.str()};
    }
    return rows;
  };
  const auto for_wife = rows_for(address.wife);
  const auto for_husband = rows_for(address.husband);

  std::vector<Paragraph> paragraphs;
  for (std::size_t n = 1; n <= kStatementCount; ++n) {
    const std::string place = "statement " + std::to_string(n);
    if (for_wife[n] == for_husband[n]) {
      paragraphs.push_back({place, 1, kLeftColumnWidth, for_wife[n]});
    } else {
      paragraphs.push_back({place, 1, kLeftColumnWidth, for_wife[n], For(address.wife)});
      paragraphs.push_back({place, 1, kLeftColumnWidth, for_husband[n], For(address.husband)});
    }
  }
  return paragraphs;
}

// The print confirmation's message of the run's edition before a print and
// after each failure of the printer, as rows 5 and 6, and the row below its
// buttons after a failure that may still leave a page printed.
inline std::vector<Paragraph> PrintMessageParagraphs() {
  struct Failure {
    const char* place;
    std::uint16_t error;
  };
  constexpr Failure kFailures[] = {{"after not ready", 152},
                                   {"after out of paper", 159},
                                   {"after a write fault", 160},
                                   {"after a general failure", 162}};
  const PrintWords& words = InEdition(PrintMessages(), es::PrintMessages());
  const auto rows = [](const PrintMessage& message) {
    return std::vector<std::string>{std::string(message.first), std::string(message.second)};
  };
  std::vector<Paragraph> paragraphs = {{"before a print", 5, kLeftColumnWidth, rows(words.prompt)}};
  for (const Failure& failure : kFailures) {
    paragraphs.push_back(
        {failure.place, 5, kLeftColumnWidth, rows(PrintFailureMessage(words, failure.error))});
  }
  paragraphs.push_back(
      {"when a page may still print", 10, kLeftColumnWidth, {std::string(words.may_still_print)}});
  return paragraphs;
}

// The monitor-error screen's message of the run's edition, written from
// column 11 of the text screen and as wide as a panel's full row, so that it
// ends inside the frame.
inline std::vector<Paragraph> MonitorErrorParagraphs() {
  std::vector<NumberedRow> rows;
  for (const MessageRow& row : InEdition(MonitorError(), es::MonitorError()).message) {
    rows.push_back({row.row, std::string(row.text)});
  }
  return RowParagraphs("message", "", kLeftColumnWidth, rows);
}

struct TextSource {
  std::string_view name;
  std::vector<Paragraph> (*paragraphs)();
  // The rule the source's rows keep, given a paragraph's rows, its width and
  // the edition's alphabet.
  std::vector<Violation> (*check)(const std::vector<std::string>&, int,
                                  const Alphabet&) = CheckParagraph;
  Edition edition = Edition::kEnglish;
};

// Every source in each edition, the Spanish ones named so.
inline const std::vector<TextSource>& TextSources() {
  static const std::vector<TextSource> sources = [] {
    struct Kind {
      std::string_view english_name;
      std::string_view spanish_name;
      std::vector<Paragraph> (*paragraphs)();
      std::vector<Violation> (*check)(const std::vector<std::string>&, int, const Alphabet&);
    };
    const Kind kinds[] = {
        {"advice pages", "Spanish advice pages", AdvicePageParagraphs, CheckParagraph},
        {"opening dialogue", "Spanish opening dialogue", OpeningDialogueParagraphs, CheckParagraph},
        {"diagnosis summaries", "Spanish diagnosis summaries", SummaryParagraphs, CheckParagraph},
        {"print confirmation", "Spanish print confirmation", PrintMessageParagraphs,
         CheckParagraph},
        {"statement bank", "Spanish statement bank", StatementParagraphs, CheckStatementRows},
        {"monitor error", "Spanish monitor error", MonitorErrorParagraphs, CheckParagraph},
    };
    std::vector<TextSource> list;
    for (const Kind& kind : kinds) {
      list.push_back({kind.english_name, kind.paragraphs, kind.check, Edition::kEnglish});
    }
    for (const Kind& kind : kinds) {
      list.push_back({kind.spanish_name, kind.paragraphs, kind.check, Edition::kSpanish});
    }
    return list;
  }();
  return sources;
}

// A row whose width is let through: the source, the text (a Paragraph's
// place, in all its variants) and the row number.
struct Allowance {
  std::string_view source;
  std::string_view place;
  int row;
};

// Rows that are shown word for word as they were written and stray from the
// width rule. Only their width is let through; every other fault of theirs is
// still found, and an allowance that lets nothing through is a fault itself.
inline constexpr Allowance kAllowances[] = {
    // S8 ends its paragraph on rows 8 to 11 with a row of the full 37
    // characters.
    {"diagnosis summaries", "S8", 11},
    // The information screen's second paragraph opens with a short row of
    // 52 characters that breaks its last word.
    {"opening dialogue", "information", 8},
    // The monitor-error screen's message keeps its rows as they were first
    // written: three of them short, and one a character long, which still
    // ends inside the frame.
    {"monitor error", "message", 6},
    {"monitor error", "message", 10},
    {"monitor error", "message", 11},
    {"monitor error", "message", 16},
};

// A row as a person reads it: the code page 850 bytes of a Spanish row in
// UTF-8, an English row as it is.
inline std::string Readable(std::string_view row, Edition edition) {
  if (edition != Edition::kSpanish) return std::string(row);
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

// The source's paragraphs, taken in a run state of its edition.
inline std::vector<Paragraph> ParagraphsOf(const TextSource& source) {
  RunState scratch;
  const RunStateScope scope(scratch);
  scratch.Edition = source.edition;
  return source.paragraphs();
}

// One message per violation, naming the source, the paragraph and the panel
// row, followed by the row itself; and one for each of the source's
// allowances that let nothing through.
inline std::vector<std::string> CheckTextSource(
    const TextSource& source, std::span<const Allowance> allowances = kAllowances) {
  const Alphabet& alphabet = AlphabetOf(source.edition);
  std::vector<std::string> messages;
  std::vector<bool> used(allowances.size(), false);
  for (const Paragraph& paragraph : ParagraphsOf(source)) {
    for (const Violation& violation :
         source.check(paragraph.rows, paragraph.full_width, alphabet)) {
      const int row = paragraph.first_row + violation.row;
      bool allowed = false;
      for (std::size_t i = 0; i < allowances.size(); ++i) {
        if (violation.width && allowances[i].source == source.name &&
            allowances[i].place == paragraph.place && allowances[i].row == row) {
          allowed = used[i] = true;
        }
      }
      if (allowed) continue;
      std::string message =
          std::string(source.name) + ": " + Readable(paragraph.place, source.edition);
      if (!paragraph.variant.empty()) {
        message += " " + Readable(paragraph.variant, source.edition);
      }
      message += ", row " + std::to_string(row) + " " + violation.problem;
      if (static_cast<std::size_t>(violation.row) < paragraph.rows.size()) {
        message +=
            ": \"" +
            Readable(paragraph.rows[static_cast<std::size_t>(violation.row)], source.edition) +
            "\"";
      }
      messages.push_back(std::move(message));
    }
  }
  for (std::size_t i = 0; i < allowances.size(); ++i) {
    if (allowances[i].source == source.name && !used[i]) {
      messages.push_back(std::string(source.name) + ": the allowance for " +
                         std::string(allowances[i].place) + ", row " +
                         std::to_string(allowances[i].row) + " lets nothing through");
    }
  }
  return messages;
}

}  // namespace pastorion::text_layout
