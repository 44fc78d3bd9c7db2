#include "diagnosis/diagnosis_screen.h"

#include <array>
#include <span>

#include "advice/advice_screen.h"
#include "diagnosis/summaries.h"
#include "diagnosis/summaries_es.h"
#include "hw/mouse_services.h"
#include "pc/system.h"
#include "questionnaire/area_table.h"
#include "run_state/edition.h"
#include "run_state/run_state.h"
#include "ui/panel.h"
#include "ui/push_button.h"
#include "ui/quit_program.h"

namespace pastorion {
namespace {

constexpr std::int16_t kAreaButtonX = 95;
constexpr std::int16_t kFirstAreaButtonY = 157;
constexpr std::int16_t kAreaButtonSpacing = 40;
constexpr std::size_t kQuitChoice = kShortlistLength;

void WriteSummary() {
  const RunState& run = RunState::Current();
  const int summary = ChooseSummary(run.Mood, run.SeriousCount);
  if (summary == 0) return;
  const std::span<const SummaryRow> rows =
      InEdition(SummaryRows(summary), es::SummaryRows(summary));
  for (const SummaryRow& row : rows) {
    WriteRightLine(row.row, BuildSummaryRow(row, run.FormOfAddress, run.SeriousCount));
  }
}

// The six shortlisted areas, entry 1 at the top, then "Quit". The captions
// are the areas' names in the run's edition, and so the keys of its advice
// pages.
std::array<Button, kShortlistLength + 1> ScreenButtons() {
  const RunState& run = RunState::Current();
  std::array<Button, kShortlistLength + 1> buttons{};
  for (int i = 1; i <= kShortlistLength; ++i) {
    buttons[i - 1] = {run.Shortlist[i].Name, kAreaButtonX,
                      static_cast<std::int16_t>(kFirstAreaButtonY + kAreaButtonSpacing * (i - 1))};
  }
  buttons[kQuitChoice] = QuitButtonInEdition();
  return buttons;
}

}  // namespace

void RunDiagnosis() {
  const auto buttons = ScreenButtons();
  for (;;) {
    MouseMoveTo(160, 389);
    ClearPanel();
    WriteSummary();
    for (std::size_t i = 0; i < kQuitChoice; ++i) {
      MainButtons.DrawButton(buttons[i].caption, buttons[i].x, buttons[i].y);
    }
    MouseShow();
    const auto choice = MainButtons.WaitForChoice(buttons);
    // Both buttons held end the run on the spot, the screen left as it is.
    if (!choice) pc::Halt(0);
    if (*choice == kQuitChoice) QuitProgram();
    // The button stays pressed until the advice screen clears the panel.
    ShowAdvice(buttons[*choice].caption);
  }
}

}  // namespace pastorion
