// The data model of an advice page.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "run_state/edition.h"

namespace pastorion {

// One stored row. Most rows are fixed text. A gendered row is built anew in
// every pass from the advice page's SpouseWord, which holds still while the
// advice page runs, so the printer gets the words the screen showed:
//  - an inserted row: `text` holds the fixed lead and tail with the inserted
//    words marked by {his} (the minister's own possessive: "her" for a
//    Sister, "his" otherwise), {wife} (SpouseWord itself) and {he} ("she" for
//    a Sister, " he" otherwise), each worked out as the row is built;
//  - a whole-row alternative: `husband_text` is the row shown when SpouseWord
//    is the edition's word for husband, `text` the row shown otherwise.
// The markers' words are English; the Spanish advice pages have whole-row
// alternatives alone.
struct AdviceRow {
  std::string_view text;
  std::string_view husband_text = {};
};

inline constexpr int kAdviceFirstRow = 5;
inline constexpr int kAdviceLastRow = 21;
inline constexpr int kAdviceRowsPerPage = 16;

struct AdvicePage {
  std::string_view area_name;  // as in the area table, matched exactly
  int gap_row;                 // the one blank row between the two paragraphs
  bool takes_spouse_word;      // the advice page has gendered rows
  // Rows 5 to 21 without the gap row, in order.
  std::array<AdviceRow, kAdviceRowsPerPage> rows;
};

// The panel row on which rows[index] stands.
int AdviceRowNumber(const AdvicePage& page, int index);

// Builds the text of a row for the given SpouseWord: a Sister's row when it
// is `husband_word`, the edition's word for husband (the English one's unless
// given).
std::string BuildAdviceRow(const AdviceRow& row, std::string_view spouse_word,
                           std::string_view husband_word = kAddressWords.husband);

}  // namespace pastorion
