// The advice screen, its row writer with the printer mirror, the button bar
// and the print confirmation.
#pragma once

#include <cstdint>
#include <string_view>

#include "advice/advice_page.h"
#include "ui/panel.h"

namespace pastorion {

struct AdviceState {
  std::uint8_t PrintMirror = 0;     // 1: rows go to the printer, not the screen
  std::int16_t LastPrintedRow = 0;  // row of the last line sent to the printer
  // The run-time error number with which the print pass failed; 0 while it
  // has not. Once set, no further line of the pass is sent.
  std::uint16_t PrintError = 0;
  // 1: the printer said with its failure that a page that failed may still
  // be printed, and the confirmation says so.
  std::uint8_t MayStillPrint = 0;
};
extern AdviceState Advice;

// Back to the starting values, for a fresh run.
void ResetAdvice();

// The advice pages write their rows on the panel's grid, 3 pixels higher.
constexpr std::int16_t AdviceRowTop(int row) {
  return static_cast<std::int16_t>(PanelRowTop(row) - 3);
}

void ShowAdvice(std::string_view name);
void WriteAdviceLine(std::int16_t row, std::string_view text);
void AdviceButtonBar();
void PrintConfirmation();
// The confirmation again after a print pass that failed: it says which
// failure it was, and below its buttons that a page may still come out when
// the printer said so; it sounds the miss buzz, and returns with
// PrintMirror = 1 for "Print" (the whole page again, as a new job) and 0 for
// "Cancel".
void PrintFailed();
// The pass loop of one page: screen pass, button bar, optional print pass.
void RunAdvicePage(const AdvicePage& page, std::string_view spouse_word);

}  // namespace pastorion
