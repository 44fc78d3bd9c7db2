// A whole interview as a person would give it, from the greeting to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advice/advice_catalogue.h"
#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "pc/machine.h"
#include "questionnaire/statement_bank.h"
#include "run_state/run_state.h"
#include "screen_run.h"

namespace pastorion {
namespace {

using screen_run::ButtonCentre;

void Click(script::ScriptedHand& hand, std::string_view caption, int x, int y) {
  const pc::PagePoint centre = ButtonCentre(caption, x, y);
  hand.Click(centre.x, centre.y);
}

// The bar that gives a statement 3 points, or 0.
int BarScoring(char polarity, bool problem) {
  const bool agree = polarity == '-' ? problem : !problem;
  return agree ? 0 : 3;
}

TEST(InterviewScenarioTest, GreetingToDiagnosisToTwoAdvicePagesOnePrintAndQuit) {
  // The polarities are data: fill a bank once to read them.
  std::vector<char> polarity(kStatementCount + 1);
  {
    RunState scratch;
    const RunStateScope scope(scratch);
    FillStatementBank();
    for (int n = 1; n <= kStatementCount; ++n) polarity[n] = scratch.StatementBank[n].Polarity;
  }

  script::ScriptHost host;
  script::ScriptedHand& hand = host.hand();
  Click(hand, "Fine!", 170, 245);
  Click(hand, "Brother", 224, 323);
  Click(hand, "Continue", 360, 382);
  Click(hand, "Continue", 288, 345);
  // Church attendance (area 3) and Church finances (area 7) get every point.
  constexpr struct {
    const char* caption;
    int x, y;
  } kBars[] = {{"Very true", 294, 177},
               {"Fairly true", 286, 217},
               {"Not so true", 286, 257},
               {"Not true at all", 270, 297}};
  for (int n = 1; n <= kStatementCount; ++n) {
    const int area = (n - 1) % kAreaCount + 1;
    const auto& bar = kBars[BarScoring(polarity[n], area == 3 || area == 7)];
    Click(hand, bar.caption, bar.x, bar.y);
  }
  // The first entry, printed; the second, read; then "Quit".
  Click(hand, "Church attendance", 95, 157);
  Click(hand, "Print", 244, 397);
  Click(hand, "Print", 260, 178);
  Click(hand, "Church finances", 95, 197);
  Click(hand, "Continue", 340, 397);
  Click(hand, kQuitButton.caption, kQuitButton.x, kQuitButton.y);

  pc::Machine machine(host);
  RunState state;
  EXPECT_EQ(RunProgram(machine, state), 0);

  EXPECT_EQ(state.Mood, 2);
  EXPECT_EQ(state.FormOfAddress.str(), "Brother");
  EXPECT_EQ(state.CurrentStatement, 101);
  EXPECT_EQ(state.SeriousCount, '2');
  const std::vector<std::string> shortlist = {"Church attendance",  "Church finances",
                                              "Leadership control", "Home life",
                                              "Burn-out",           "Recruitment"};
  for (int i = 1; i <= kShortlistLength; ++i) {
    EXPECT_EQ(state.Shortlist[i].Name.str(), shortlist[i - 1]);
  }

  const AdvicePage& printed = AdviceCatalogue()[2];
  ASSERT_EQ(printed.area_name, "Church attendance");
  std::string expected;
  for (int i = 0; i < kAdviceRowsPerPage; ++i) {
    if (AdviceRowNumber(printed, i) == printed.gap_row + 1) expected += "\r\n";
    expected += BuildAdviceRow(printed.rows[i], "wife") + "\r\n";
  }
  expected += "\r\n\r\n";
  EXPECT_EQ(host.printout(), expected);
  EXPECT_EQ(host.printer_jobs(), 1);

  EXPECT_FALSE(machine.graphics_on());
  EXPECT_NE(host.transcript().find("Pastorion (c)"), std::string::npos);
}

}  // namespace
}  // namespace pastorion
