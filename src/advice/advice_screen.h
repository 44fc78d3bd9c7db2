// The advice screen, its row writer with the printer mirror, the button bar
// and the print confirmation.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "advice/advice_page.h"
#include "ui/panel.h"
#include "ui/push_button.h"

namespace pastorion {

// The advice pages write their rows on the panel's grid, 3 pixels higher.
constexpr std::int16_t AdviceRowTop(int row) {
  return static_cast<std::int16_t>(PanelRowTop(row) - 3);
}

void ShowAdvice(std::string_view name);
void WriteAdviceLine(std::int16_t row, std::string_view text);
void AdviceButtonBar();
void PrintConfirmation();
// The confirmation again after a print pass that failed: it says which failure
// it was, and below its buttons that a printed page may still come out when the
// printer said so; it sounds the miss buzz, and returns with PrintMirror = 1
// for "Print" (the whole advice page again, as a new job) and 0 for "Cancel".
void PrintFailed();
// One advice page's pass loop: screen pass, button bar, optional print pass.
void RunAdvicePage(const AdvicePage& page, std::string_view spouse_word);

// The advice screens' own buttons in one edition: "Print" and "Continue" on the
// bar under an advice page, "Print" and "Cancel" on the print confirmation. The
// Quit button follows each pair.
struct AdviceScreenButtons {
  std::array<Button, 2> bar;
  std::array<Button, 2> confirmation;
};

}  // namespace pastorion
