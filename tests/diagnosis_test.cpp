#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "advice/advice_catalogue.h"
#include "advice/advice_screen.h"
#include "case_names.h"
#include "diagnosis/diagnosis_screen.h"
#include "diagnosis/summaries.h"
#include "questionnaire/area_table.h"
#include "run_state/run_state.h"
#include "screen_run.h"
#include "ui/panel.h"

namespace pastorion {
namespace {

using screen_run::ButtonCentre;
using screen_run::MissBuzzes;
using screen_run::RowShows;
using screen_run::ScreenRun;

struct Setting {
  std::uint8_t mood = 1;
  char serious_count = '0';
  const char* form_of_address = "Brother";
  // The areas shortlisted, in rank order.
  std::array<int, kShortlistLength> areas = {1, 2, 3, 4, 5, 6};
};

class DiagnosisTest : public ::testing::Test {
 protected:
  static std::optional<int> RunDiagnosisScreen(ScreenRun& run, const Setting& setting) {
    return run.Run([&] {
      RunState& state = RunState::Current();
      ScoreAreas();
      for (int i = 1; i <= kShortlistLength; ++i) {
        state.Shortlist[i] = state.AreaTable[setting.areas[i - 1]];
      }
      state.SeriousCount = setting.serious_count;
      state.Mood = setting.mood;
      state.FormOfAddress = std::string_view(setting.form_of_address);
      RunDiagnosis();
    });
  }

  // Where a person clicks the entry's button on the setting's screen.
  static pc::PagePoint AreaButtonCentre(const Setting& setting, int entry) {
    RunState scratch;
    const RunStateScope scope(scratch);
    ScoreAreas();
    return ButtonCentre(scratch.AreaTable[setting.areas[entry - 1]].Name, 95,
                        157 + 40 * (entry - 1));
  }

  // Nothing but the panel face on a row of the right column.
  static bool RightRowEmpty(const pc::Frame& frame, int row) {
    for (int y = PanelRowTop(row) - 1; y <= PanelRowTop(row) + 9; ++y) {
      for (int x = kRightColumnX - 1; x <= 566; ++x) {
        if (frame.Pixel(x, y) != 7) return false;
      }
    }
    return true;
  }
};

struct SummaryCase {
  Setting setting;
  int summary;  // 0: none
  int row;      // a row to read as quoted
  const char* text;
};

TEST_F(DiagnosisTest, ShowsTheChosenSummaryInTheRightColumn) {
  const SummaryCase cases[] = {
      {{2, '0', "Brother"}, 1, 9, "seem  to be plain  sailing for you. I"},
      {{1, '3', "Sister"}, 5, 11, "first 3 items on the list on the left"},
      {{2, '5', "Brother"}, 6, 14, "The last item on the list is  an area"},
      {{0, '5', "Brother"}, 9, 11, "the first 5 items on the list on  the"},
      {{0, '0', "Brother"}, 3, 12, "side, Brother! You've done well!"},
      {{0, '0', "Sister"}, 3, 6, "Thank you, Sister!"},
      {{0, '6', "Sister"}, 7, 11, "all  6  items on the list on the left"},
      {{0, '1', "Brother"}, 8, 15, "tially  serious  problem  area.  How-"},
      {{3, '2', "Brother"}, 0, 0, ""},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "Mood " << int{c.setting.mood} << ", SeriousCount " << c.setting.serious_count
                 << ", " << c.setting.form_of_address);
    ScreenRun run;
    EXPECT_EQ(RunDiagnosisScreen(run, c.setting), std::nullopt);
    ASSERT_EQ(ChooseSummary(c.setting.mood, c.setting.serious_count), c.summary);
    if (c.summary != 0) {
      EXPECT_TRUE(RowShows(run.frame(), kRightColumnX, PanelRowTop(c.row), c.text));
    }
    std::array<bool, 22> listed{};
    if (c.summary != 0) {
      for (const SummaryRow& row : SummaryRows(c.summary)) {
        listed[row.row] = true;
        EXPECT_TRUE(
            RowShows(run.frame(), kRightColumnX, PanelRowTop(row.row),
                     BuildSummaryRow(row, c.setting.form_of_address, c.setting.serious_count)))
            << "row " << row.row;
      }
    }
    for (int row = 5; row <= 21; ++row) {
      if (!listed[row]) {
        EXPECT_TRUE(RightRowEmpty(run.frame(), row)) << "row " << row;
      }
    }
  }
}

TEST_F(DiagnosisTest, SixAreaButtonsStandFortyPixelsApartWithThePointerBelowThem) {
  ScreenRun run;
  const Setting setting{.areas = {9, 25, 1, 17, 5, 14}};
  EXPECT_EQ(RunDiagnosisScreen(run, setting), std::nullopt);
  for (int i = 1; i <= kShortlistLength; ++i) {
    SCOPED_TRACE(run.state().Shortlist[i].Name.str());
    EXPECT_EQ(run.state().Shortlist[i].Name, run.state().AreaTable[setting.areas[i - 1]].Name);
    const int n = static_cast<int>(run.state().Shortlist[i].Name.size());
    const int left = 88 - 14, top = 157 + 40 * (i - 1) - 12;
    const int right = 88 + 8 * n + 13, bottom = top + 30;
    EXPECT_EQ(run.frame().Pixel(left + 1, top), 15) << "raised top bevel";
    EXPECT_EQ(run.frame().Pixel(left - 1, top), 7);
    EXPECT_EQ(run.frame().Pixel(right, bottom), 8) << "raised bottom bevel";
    EXPECT_EQ(run.frame().Pixel(right + 1, bottom), 7);
    EXPECT_EQ(run.frame().Pixel(right, bottom + 1), 7);
  }
  ASSERT_FALSE(run.host().warps().empty());
  EXPECT_EQ(run.host().warps().back(), (script::PointerPosition{160, 389}));
  EXPECT_TRUE(run.frame().pointer_visible);
}

TEST_F(DiagnosisTest, AnAreaButtonOpensItsAdviceAndTheScreenComesBackTheSame) {
  const AdvicePage& page = AdviceCatalogue()[0];
  // "Leadership control" as the second entry.
  const Setting setting{.mood = 2, .serious_count = '2', .areas = {3, 1, 2, 4, 5, 6}};

  ScreenRun untouched;
  RunDiagnosisScreen(untouched, setting);

  ScreenRun opened;
  const pc::PagePoint second = AreaButtonCentre(setting, 2);
  opened.hand().Click(second.x, second.y);
  EXPECT_EQ(RunDiagnosisScreen(opened, setting), std::nullopt);
  EXPECT_TRUE(RowShows(opened.frame(), kLeftColumnX, AdviceRowTop(AdviceRowNumber(page, 0)),
                       BuildAdviceRow(page.rows[0], "wife")))
      << "the advice page of the second entry";

  for (const int visits : {1, 2}) {
    SCOPED_TRACE(visits);
    ScreenRun back;
    for (int i = 0; i < visits; ++i) {
      back.hand().Click(second.x, second.y);
      back.ClickButton("Continue", 340, 397);
    }
    EXPECT_EQ(RunDiagnosisScreen(back, setting), std::nullopt);
    EXPECT_EQ(back.frame().pixels(), untouched.frame().pixels());
    EXPECT_EQ(back.host().warps().back(), (script::PointerPosition{160, 389}));
  }
}

TEST_F(DiagnosisTest, EveryShortlistedAreaOpensItsOwnPage) {
  // Five shortlists that between them hold every area, at varied ranks.
  const std::array<std::array<int, kShortlistLength>, 5> kShortlists = {{
      {1, 2, 3, 4, 5, 6},
      {12, 11, 10, 9, 8, 7},
      {13, 14, 15, 16, 17, 18},
      {24, 23, 22, 21, 20, 19},
      {25, 1, 12, 13, 24, 6},
  }};
  constexpr script::PointerPosition kBarPointer{303, 404};
  // Inside every area button: the faces begin at x = 75 and the shortest
  // name has five letters.
  constexpr int kInsideButtonX = 100;
  for (const auto& areas : kShortlists) {
    ScreenRun run;
    // Each page as it stood when its bar began to wait.
    std::vector<pc::Frame> pages;
    std::size_t warps_seen = 0;
    run.host().on_poll = [&] {
      const auto& warps = run.host().warps();
      if (warps.size() != warps_seen && warps.back() == kBarPointer) pages.push_back(run.frame());
      warps_seen = warps.size();
    };
    for (int entry = 1; entry <= kShortlistLength; ++entry) {
      run.hand().Click(kInsideButtonX, 160 + 40 * (entry - 1));
      run.ClickButton("Continue", 340, 397);
    }
    EXPECT_EQ(RunDiagnosisScreen(run, {.areas = areas}), std::nullopt);
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(kShortlistLength));
    for (int entry = 1; entry <= kShortlistLength; ++entry) {
      // The catalogue stands in area-table order.
      const AdvicePage& page = AdviceCatalogue()[areas[entry - 1] - 1];
      SCOPED_TRACE(std::string(page.area_name));
      const pc::Frame& shown = pages[entry - 1];
      EXPECT_TRUE(RowShows(shown, kLeftColumnX, AdviceRowTop(kAdviceFirstRow),
                           BuildAdviceRow(page.rows.front(), "wife")));
      EXPECT_TRUE(RowShows(shown, kLeftColumnX, AdviceRowTop(kAdviceLastRow),
                           BuildAdviceRow(page.rows.back(), "wife")));
    }
  }
}

TEST_F(DiagnosisTest, AMissBuzzesAndChangesNothing) {
  ScreenRun untouched;
  RunDiagnosisScreen(untouched, {});
  for (const pc::PagePoint miss : {pc::PagePoint{120, 180}, pc::PagePoint{400, 200}}) {
    ScreenRun run;
    run.hand().Click(miss.x, miss.y);
    EXPECT_EQ(RunDiagnosisScreen(run, {}), std::nullopt);
    EXPECT_EQ(MissBuzzes(run.host().speaker_timeline()), 1);
    EXPECT_EQ(run.frame().pixels(), untouched.frame().pixels());
  }
}

TEST_F(DiagnosisTest, BothButtonsEndTheRunAtOnceLeavingTheScreen) {
  ScreenRun untouched;
  RunDiagnosisScreen(untouched, {});
  ScreenRun run;
  run.hand().Move(400, 200).HoldBoth(500);
  EXPECT_EQ(RunDiagnosisScreen(run, {}), 0);
  EXPECT_TRUE(run.machine().graphics_on());
  EXPECT_EQ(run.host().transcript().find("Pastorion (c)"), std::string::npos);
  EXPECT_EQ(run.frame().pixels(), untouched.frame().pixels());
}

TEST_F(DiagnosisTest, AJobRefusedWhenFinishedShowsAsAFailedLastLineDoes) {
  const Setting setting{.areas = {3, 1, 2, 4, 5, 6}};  // "Leadership control" second
  const pc::PagePoint second = AreaButtonCentre(setting, 2);
  auto print_second = [&](ScreenRun& run) {
    run.hand().Click(second.x, second.y);
    run.ClickButton("Print", 244, 397);
    run.ClickButton("Print", 260, 178);
  };
  for (const pc::PrinterStatus refusal :
       {pc::PrinterStatus::kGeneralFailure, pc::PrinterStatus::kNotReady}) {
    SCOPED_TRACE(static_cast<int>(refusal));
    ScreenRun last_line_failed;
    last_line_failed.config().printer_failure = script::PrinterFailure{19, refusal, false};
    print_second(last_line_failed);
    ASSERT_EQ(RunDiagnosisScreen(last_line_failed, setting), std::nullopt);

    ScreenRun refused;
    refused.config().printer_refuses_jobs = pc::PrinterReply{refusal};
    print_second(refused);
    EXPECT_EQ(RunDiagnosisScreen(refused, setting), std::nullopt) << "the run goes on";
    EXPECT_EQ(refused.host().printer_lines_tried(), 19);
    EXPECT_EQ(refused.host().printer_jobs(), 0);
    // The confirmation says the same failure, waiting for "Print" or
    // "Cancel"; nothing on the console.
    EXPECT_EQ(refused.frame().pixels(), last_line_failed.frame().pixels());
    EXPECT_EQ(refused.host().warps(), last_line_failed.host().warps());
    EXPECT_EQ(refused.host().transcript().find("Runtime error"), std::string::npos);
    EXPECT_TRUE(refused.frame().pointer_visible);
  }
}

TEST_F(DiagnosisTest, QuitEndsTheRunWithTheClosingNotice) {
  ScreenRun run;
  run.ClickButton(kQuitButton);
  EXPECT_EQ(RunDiagnosisScreen(run, {}), 0);
  EXPECT_FALSE(run.machine().graphics_on());
  EXPECT_NE(run.host().transcript().find("Pastorion (c)"), std::string::npos);
}

}  // namespace
}  // namespace pastorion
