#include "advice/advice_screen.h"

#include <array>
#include <string>

#include "advice/advice_catalogue.h"
#include "advice/advice_catalogue_es.h"
#include "advice/advice_screen_es.h"
#include "advice/print_messages.h"
#include "advice/print_messages_es.h"
#include "hw/mouse_services.h"
#include "pc/graphics.h"
#include "pc/short_string.h"
#include "pc/system.h"
#include "run_state/edition.h"
#include "run_state/run_state.h"
#include "ui/colours.h"
#include "ui/panel.h"
#include "ui/push_button.h"
#include "ui/quit_program.h"
#include "ui/screen_text.h"

namespace pastorion {
namespace {

constexpr AdviceScreenButtons kButtons{
    .bar = {{{"Print", 244, 397}, {"Continue", 340, 397}}},
    .confirmation = {{{"Print", 260, 178}, {"Cancel", 356, 178}}},
};
enum BarChoice : std::size_t { kBarPrint, kBarContinue, kBarQuit };
enum ConfirmationChoice : std::size_t { kConfirmPrint, kConfirmCancel, kConfirmQuit };

const AdviceScreenButtons& Buttons() { return InEdition(kButtons, es::AdviceButtons()); }
const PrintWords& PrintWordsInEdition() { return InEdition(PrintMessages(), es::PrintMessages()); }

// A pair of buttons and the Quit button after them, as a wait tests them.
std::array<Button, 3> WithQuit(const std::array<Button, 2>& pair) {
  return {pair[0], pair[1], QuitButtonInEdition()};
}

void Draw(const Button& button) { AdviceButtons.DrawButton(button.caption, button.x, button.y); }

// The print pass checks each printer operation itself, with I/O checking off,
// so that a printer that fails ends the pass and not the run: after a failure
// nothing more of the pass is sent.
void NoteFailure() {
  RunState& run = RunState::Current();
  run.PrintError = pc::IOResult();
  if (run.PrintError != 0) run.MayStillPrint = pc::PrinterMayStillPrint() ? 1 : 0;
}

void PrintLine(std::string_view text) {
  RunState& run = RunState::Current();
  if (run.PrintError != 0) return;
  pc::SetIOChecking(false);
  pc::PrinterWriteLn(text);
  pc::SetIOChecking(true);
  NoteFailure();
}

// The job of the pass goes to print; the print system may refuse it only now.
void EndPrintJob() {
  RunState& run = RunState::Current();
  if (run.PrintError != 0) return;
  pc::SetIOChecking(false);
  pc::FlushPrinter();
  pc::SetIOChecking(true);
  NoteFailure();
}

// The confirmation screen with its message; the miss buzz after a failure.
void ShowConfirmation(const PrintMessage& message, bool after_failure) {
  RunState& run = RunState::Current();
  ClearPanel();
  run.AdviceButtons.PressedLook = false;
  // The message goes to the screen, not to the printer.
  run.PrintMirror = 0;
  WriteAdviceLine(5, message.first);
  WriteAdviceLine(6, message.second);
  const std::array<Button, 3> buttons = WithQuit(Buttons().confirmation);
  Draw(buttons[kConfirmPrint]);
  Draw(buttons[kConfirmCancel]);
  if (after_failure && RunState::Current().MayStillPrint != 0) {
    WriteAdviceLine(10, PrintWordsInEdition().may_still_print);
  }
  if (after_failure) AdviceButtons.MissBuzz();
  MouseMoveTo(321, 202);
  MouseShow();
  const auto choice = AdviceButtons.WaitForChoice(buttons);
  if (choice == kConfirmQuit) QuitProgram();
  run.PrintMirror = choice == kConfirmPrint ? 1 : 0;
}

}  // namespace

void ShowAdvice(std::string_view name) {
  const pc::ShortString<255> area_name(name);
  ClearPanel();
  for (const AdvicePage& page : InEdition(AdviceCatalogue(), es::AdviceCatalogue())) {
    if (page.area_name == std::string_view(area_name)) {
      RunAdvicePage(page, RunState::Current().SpouseWord);
      return;
    }
  }
}

void WriteAdviceLine(std::int16_t row, std::string_view text) {
  const pc::ShortString<255> line(text);
  RunState& run = RunState::Current();
  if (run.PrintMirror != 0) {
    // A row number skipped by exactly one is the paragraph break.
    if (row == run.LastPrintedRow + 2) PrintLine("");
    PrintLine(line);
    run.LastPrintedRow = row;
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

void PrintConfirmation() { ShowConfirmation(PrintWordsInEdition().prompt, false); }

void PrintFailed() {
  ShowConfirmation(PrintFailureMessage(PrintWordsInEdition(), RunState::Current().PrintError),
                   true);
}

void AdviceButtonBar() {
  RunState& run = RunState::Current();
  run.AdviceButtons.PressedLook = false;
  const std::array<Button, 3> buttons = WithQuit(Buttons().bar);
  Draw(buttons[kBarPrint]);
  Draw(buttons[kBarContinue]);
  MouseMoveTo(303, 404);
  MouseShow();
  const auto choice = AdviceButtons.WaitForChoice(buttons);
  if (choice == kBarQuit) QuitProgram();
  if (choice == kBarPrint) {
    run.PrintMirror = 1;
    PrintConfirmation();
  }
}

void RunAdvicePage(const AdvicePage& page, std::string_view spouse_word) {
  RunState& run = RunState::Current();
  run.PrintMirror = 0;
  for (;;) {
    run.PrintError = 0;
    run.MayStillPrint = 0;
    for (int i = 0; i < kAdviceRowsPerPage; ++i) {
      WriteAdviceLine(static_cast<std::int16_t>(AdviceRowNumber(page, i)),
                      BuildAdviceRow(page.rows[i], spouse_word, AddressWordsInEdition().husband));
    }
    if (run.PrintMirror == 1) {
      PrintLine("");
      PrintLine("");
      EndPrintJob();
      run.PrintMirror = 0;
      if (run.PrintError == 0) return;
      // The run goes on: "Print" on the confirmation runs the print pass again.
      PrintFailed();
      if (run.PrintMirror != 1) return;
      continue;
    }
    run.PrintMirror = 0;
    AdviceButtonBar();
    if (run.PrintMirror != 1) return;
  }
}

}  // namespace pastorion
