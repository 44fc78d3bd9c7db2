// The Spanish edition's nine summaries of the diagnosis screen. The English
// choice of a summary by Mood and SeriousCount (ChooseSummary) and the
// building of a row (BuildSummaryRow) serve them as they are.
#pragma once

#include <span>

#include "diagnosis/summaries.h"

namespace pastorion::es {

// The rows of summary `number` (1 to 9), in row order. Texts are code page
// 850 bytes.
std::span<const SummaryRow> SummaryRows(int number);

}  // namespace pastorion::es
