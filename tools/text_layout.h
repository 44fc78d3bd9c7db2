// Checks the layout of the program's stored prose: the row rule every screen
// text keeps, and the table of texts that the check covers.
//
//   CheckParagraph     the faults of one paragraph's rows
//   SplitAdvicePage    an advice page as its two paragraphs of built rows
//   ProseParagraphs    stored dialogue rows as their paragraphs
//   TextSources        every stored text the check knows of, by name
//   CheckTextSource    the faults of one source, as readable messages
//
// To check another text, write a function that returns its paragraphs and add
// it to TextSources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "advice/advice_catalogue.h"
#include "advice/advice_page.h"
#include "interview/opening_dialogue.h"

namespace pastorion::text_layout {

// Full rows of the left column and of the advice pages, and of the right
// column the diagnosis summary writes in.
inline constexpr int kLeftColumnWidth = 61;
inline constexpr int kRightColumnWidth = 37;

struct Violation {
  int row;              // index into the paragraph's rows
  std::string problem;  // what is wrong with that row
};

namespace detail {

inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

inline bool EndsInWordBreak(std::string_view row) {
  return row.size() >= 2 && row.back() == '-' && IsLetter(row[row.size() - 2]);
}

}  // namespace detail

// A paragraph keeps the row rule when every row but the last is exactly
// `full_width` characters, the last is shorter, no row begins or ends with a
// space, every character is printable ASCII, and a row that ends in a hyphen
// after a letter is followed by a row that carries the word on.
inline std::vector<Violation> CheckParagraph(const std::vector<std::string>& rows, int full_width) {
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
      found.push_back({index, "has " + std::to_string(length) + " characters; a full row has " +
                                  std::to_string(full_width)});
    }
    if (index == last && length >= full_width) {
      found.push_back({index, "ends the paragraph with " + std::to_string(length) +
                                  " characters; a last row is shorter than " +
                                  std::to_string(full_width)});
    }
    if (index == last && row.empty()) found.push_back({index, "ends the paragraph empty"});
    if (!row.empty() && row.front() == ' ') found.push_back({index, "begins with a space"});
    if (!row.empty() && row.back() == ' ') found.push_back({index, "ends with a space"});
    for (std::size_t column = 0; column < row.size(); ++column) {
      const auto code = static_cast<unsigned char>(row[column]);
      if (code < 32 || code > 126) {
        found.push_back({index, "has character code " + std::to_string(code) + " at column " +
                                    std::to_string(column + 1) + ", outside printable ASCII"});
      }
    }
    if (detail::EndsInWordBreak(row)) {
      if (index == last) {
        found.push_back({index, "ends the paragraph with a broken word"});
      } else {
        const std::string& next = rows[static_cast<std::size_t>(index) + 1];
        if (next.empty() || !detail::IsLetter(next.front())) {
          found.push_back({index, "breaks a word but the next row does not carry it on"});
        }
      }
    }
  }
  return found;
}

// One stored paragraph, with what the messages need to name its rows.
struct Paragraph {
  std::string place;  // which text, e.g. "Home life for \"husband\""
  int first_row;      // the panel row of rows[0]
  int full_width;
  std::vector<std::string> rows;
};

// The two paragraphs of an advice page as they are shown for `spouse_word`.
struct AdviceParagraphs {
  std::vector<std::string> first;   // row 5 to the row before the gap
  std::vector<std::string> second;  // the row after the gap to row 21
};

inline AdviceParagraphs SplitAdvicePage(const AdvicePage& page, std::string_view spouse_word) {
  AdviceParagraphs split;
  for (int index = 0; index < kAdviceRowsPerPage; ++index) {
    std::string row = BuildAdviceRow(page.rows[static_cast<std::size_t>(index)], spouse_word);
    auto& paragraph = AdviceRowNumber(page, index) < page.gap_row ? split.first : split.second;
    paragraph.push_back(std::move(row));
  }
  return split;
}

// Every advice page, the gendered ones in their Brother and their Sister form.
inline std::vector<Paragraph> AdvicePageParagraphs() {
  std::vector<Paragraph> paragraphs;
  for (const AdvicePage& page : AdviceCatalogue()) {
    const std::vector<std::string_view> spouse_words =
        page.takes_spouse_word ? std::vector<std::string_view>{"wife", "husband"}
                               : std::vector<std::string_view>{"wife"};
    for (const std::string_view spouse_word : spouse_words) {
      AdviceParagraphs split = SplitAdvicePage(page, spouse_word);
      std::string place(page.area_name);
      if (page.takes_spouse_word) place += " for \"" + std::string(spouse_word) + "\"";
      paragraphs.push_back({place, kAdviceFirstRow, kLeftColumnWidth, std::move(split.first)});
      paragraphs.push_back({place, page.gap_row + 1, kLeftColumnWidth, std::move(split.second)});
    }
  }
  return paragraphs;
}

// Stored dialogue rows as paragraphs: rows with consecutive numbers.
inline std::vector<Paragraph> ProseParagraphs(const std::string& place,
                                              std::span<const ProseRow> rows) {
  std::vector<Paragraph> paragraphs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || rows[i].row != rows[i - 1].row + 1) {
      paragraphs.push_back({place, rows[i].row, kLeftColumnWidth, {}});
    }
    paragraphs.back().rows.emplace_back(rows[i].text);
  }
  return paragraphs;
}

// The briefing for each mood, and the information screen. The information
// screen's paragraph on rows 8 to 10 is shown word for word as it was
// written, short first row and all, so the rule is not applied to it.
inline std::vector<Paragraph> OpeningDialogueParagraphs() {
  std::vector<Paragraph> paragraphs;
  for (std::uint8_t mood = 0; mood <= 2; ++mood) {
    const std::vector<ProseRow> rows = BriefingRows(mood);
    for (Paragraph& paragraph : ProseParagraphs("briefing, mood " + std::to_string(mood), rows)) {
      paragraphs.push_back(std::move(paragraph));
    }
  }
  for (Paragraph& paragraph : ProseParagraphs("information", InformationRows())) {
    if (paragraph.first_row != 8) paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

struct TextSource {
  std::string_view name;
  std::vector<Paragraph> (*paragraphs)();
};

inline const std::vector<TextSource>& TextSources() {
  static const std::vector<TextSource> sources = {
      {"advice pages", AdvicePageParagraphs},
      {"opening dialogue", OpeningDialogueParagraphs},
  };
  return sources;
}

// One message per violation, naming the source, the paragraph and the panel
// row, followed by the row itself.
inline std::vector<std::string> CheckTextSource(const TextSource& source) {
  std::vector<std::string> messages;
  for (const Paragraph& paragraph : source.paragraphs()) {
    for (const Violation& violation : CheckParagraph(paragraph.rows, paragraph.full_width)) {
      std::string message = std::string(source.name) + ": " + paragraph.place + ", row " +
                            std::to_string(paragraph.first_row + violation.row) + " " +
                            violation.problem;
      if (static_cast<std::size_t>(violation.row) < paragraph.rows.size()) {
        message += ": \"" + paragraph.rows[static_cast<std::size_t>(violation.row)] + "\"";
      }
      messages.push_back(std::move(message));
    }
  }
  return messages;
}

}  // namespace pastorion::text_layout
