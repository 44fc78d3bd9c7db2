#include "advice/advice_screen.h"

#include <array>
#include <string>

#include "advice/advice_catalogue.h"
#include "hw/mouse_services.h"
#include "run_state/interview_values.h"
#include "run_state/quit_program.h"
#include "pc/graphics.h"
#include "pc/short_string.h"
#include "pc/system.h"
#include "ui/colours.h"
#include "ui/panel.h"
#include "ui/push_button.h"
#include "ui/screen_text.h"

namespace pastorion {

AdviceState Advice;

namespace {

constexpr std::array<Button, 3> kBarButtons = {{
    {"Print", 244, 397},
    {"Continue", 340, 397},
    kQuitButton,
}};
constexpr std::array<Button, 3> kConfirmationButtons = {{
    {"Print", 260, 178},
    {"Cancel", 356, 178},
    kQuitButton,
}};
enum BarChoice : std::size_t { kBarPrint, kBarContinue, kBarQuit };
enum ConfirmationChoice : std::size_t { kConfirmPrint, kConfirmCancel, kConfirmQuit };

void Draw(const Button& button) { AdviceButtons.DrawButton(button.caption, button.x, button.y); }

}  // namespace

void ResetAdvice() { Advice = {}; }

void ShowAdvice(std::string_view name) {
  const pc::ShortString<255> area_name(name);
  ClearPanel();
  for (const AdvicePage& page : AdviceCatalogue()) {
    if (page.area_name == std::string_view(area_name)) {
      RunAdvicePage(page, Interview.SpouseWord);
      return;
    }
  }
}

void WriteAdviceLine(std::int16_t row, std::string_view text) {
  const pc::ShortString<255> line(text);
  if (Advice.PrintMirror != 0) {
    // A row number skipped by exactly one is the paragraph break.
    if (row == Advice.LastPrintedRow + 2) pc::PrinterWriteLn("");
    pc::PrinterWriteLn(line);
    Advice.LastPrintedRow = row;
    return;
  }
  const std::int16_t top = AdviceRowTop(row);
  pc::SetColor(colour::kBlack);
  pc::OutTextXY(static_cast<std::int16_t>(kLeftColumnX + 1), static_cast<std::int16_t>(top + 1),
                line);
  pc::SetColor(colour::kWhite);
  pc::OutTextXY(kLeftColumnX, top, line);
  NoteRow(kLeftColumnX, top, line);
}

void PrintConfirmation() {
  ClearPanel();
  AdviceButtons.PressedLook = false;
  // The message goes to the screen, not to the printer.
  Advice.PrintMirror = 0;
  WriteAdviceLine(5, "Please  make  sure  your  printer  is  ON-LINE, then click on");
  WriteAdviceLine(6, "\"Print\" to print, or on \"Cancel\" to cancel printing.");
  Draw(kConfirmationButtons[kConfirmPrint]);
  Draw(kConfirmationButtons[kConfirmCancel]);
  MouseMoveTo(321, 202);
  MouseShow();
  const auto choice = AdviceButtons.WaitForChoice(kConfirmationButtons);
  if (choice == kConfirmQuit) QuitProgram();
  Advice.PrintMirror = choice == kConfirmPrint ? 1 : 0;
}

void AdviceButtonBar() {
  AdviceButtons.PressedLook = false;
  Draw(kBarButtons[kBarPrint]);
  Draw(kBarButtons[kBarContinue]);
  MouseMoveTo(303, 404);
  MouseShow();
  const auto choice = AdviceButtons.WaitForChoice(kBarButtons);
  if (choice == kBarQuit) QuitProgram();
  if (choice == kBarPrint) {
    Advice.PrintMirror = 1;
    PrintConfirmation();
  }
}

void RunAdvicePage(const AdvicePage& page, std::string_view spouse_word) {
  Advice.PrintMirror = 0;
  for (;;) {
    for (int i = 0; i < kAdviceRowsPerPage; ++i) {
      WriteAdviceLine(static_cast<std::int16_t>(AdviceRowNumber(page, i)),
                      BuildAdviceRow(page.rows[i], spouse_word));
    }
    if (Advice.PrintMirror == 1) {
      pc::PrinterWriteLn("");
      pc::PrinterWriteLn("");
      Advice.PrintMirror = 0;
      return;
    }
    Advice.PrintMirror = 0;
    AdviceButtonBar();
    if (Advice.PrintMirror != 1) return;
  }
}

}  // namespace pastorion
