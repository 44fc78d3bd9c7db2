// The nine summaries of the diagnosis screen, as data, and the choice of one
// by Mood and SeriousCount.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pastorion {

// What a summary row carries between its lead and its tail.
enum class SummaryInsert : std::uint8_t { kNone, kFormOfAddress, kSeriousCount };

// One row of the right column: the lead, the inserted word (if any) and the
// tail, joined without extra characters. Rows that continue on the next row
// come out 37 characters wide; the last row of a paragraph is shorter.
struct SummaryRow {
  std::uint16_t row;
  std::string_view lead;
  SummaryInsert insert = SummaryInsert::kNone;
  std::string_view tail = {};
};

inline constexpr int kSummaryCount = 9;

// The rows of the English summary `number` (1 to 9), in row order; the
// Spanish summaries are in summaries_es.h.
std::span<const SummaryRow> SummaryRows(int number);

// The summary for a Mood (2 Fine, 1 Middling, 0 Terrible) and a SeriousCount
// digit ('0' to '6'), or 0 when the pair selects none.
int ChooseSummary(std::uint8_t mood, char serious_count);

// The text of a row with its inserted word.
std::string BuildSummaryRow(const SummaryRow& row, std::string_view form_of_address,
                            char serious_count);

}  // namespace pastorion
