#include "advice/advice_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice_catalogue.h"
#include "case_names.h"
#include "program_fixture.h"
#include "run_state/run_state.h"
#include "screen_run.h"
#include "ui/panel.h"
#include "ui/push_button.h"

namespace pastorion {
namespace {

using screen_run::MissBuzzes;
using screen_run::RowShows;
using screen_run::ScreenRun;

const AdvicePage& PageNamed(std::string_view name) {
  for (const AdvicePage& page : AdviceCatalogue()) {
    if (page.area_name == name) return page;
  }
  throw std::invalid_argument("no page " + std::string(name));
}

// Two printouts as the paper shows them: the rows before the gap, one empty
// line, the rows after it, two empty lines.
const std::vector<std::string> kLeadershipControlPrinted = {
    "LEADERSHIP CONTROL.  You have allowed your  church leaders to",
    "take  over the  leading role  that  belongs to  you as  their",
    "minister,  or to behave in ways  that you cannot accept.  You",
    "need to take a far firmer hold of the reins,  and to act even",
    "on small offences.  Do  not be afraid of  seeming harsh:  the",
    "principles of biblical law and of  the gospel give you ground",
    "enough to act, and you need no other justification.",
    "",
    "It is  tempting to  let such  things pass  in order  to avoid",
    "a confrontation,  but that is risky.  Small offences pile up;",
    "over the years  they wear down your ministry,  and  in a cri-",
    "sis they  can turn disastrous,  when  a leader who  was never",
    "corrected pulls the other way.  Deal with them early, while a",
    "quiet word is still enough.  Scripture asks the highest stan-",
    "dards of those who lead the church, and raising the standards",
    "does more  than prevent  trouble:  leaders who  know what  is",
    "expected of them are fired with new purpose and zeal.",
    "",
    "",
};
// For a Sister: her own pronoun and her husband in the first paragraph, the
// row written for a husband in the second.
const std::vector<std::string> kHomeLifeForASisterPrinted = {
    "HOME LIFE.  Every minister needs a  peaceful retreat from the",
    "strain and the  demands of her calling,  and  the business of",
    "the church should not be allowed  to invade the home.  A poor",
    "home life usually grows out of burn-out:  as the work mounts,",
    "the minister  gives less  and less  time to  the family,  and",
    "less attention to her husband and children.",
    "",
    "Every week,  set aside an evening in your diary to spend with",
    "your husband.  Agree together  to confine  talk about  church",
    "business to  fixed times,  and hold  to it,  even  though old",
    "habits die hard.  Above all,  learn to speak openly with each",
    "other,  both about old hurts and about how you feel now.  Say",
    "what is on your heart,  gently and honestly, without blaming,",
    "and listen without defending yourself. This is hard at first,",
    "and may feel  awkward,  but it becomes easier  with practice,",
    "and  it is  the  surest way  back  to a  home  where you  can",
    "both find rest.",
    "",
    "",
};

std::string AsPrinted(const std::vector<std::string>& lines, std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) bytes += lines[i] + "\r\n";
  return bytes;
}
std::string AsPrinted(const std::vector<std::string>& lines) {
  return AsPrinted(lines, lines.size());
}

constexpr pc::PagePoint kBesideBar{150, 300};

class AdviceScreenTest : public ::testing::Test {
 protected:
  // Shows the advice of each named area in turn, for the given spouse word.
  std::optional<int> ShowAdviceFor(ScreenRun& run, std::vector<std::string> names,
                                   std::string_view spouse_word = "wife") {
    return run.Run([&] {
      RunState::Current().SpouseWord = spouse_word;
      for (const std::string& name : names) ShowAdvice(name);
      returned_ = true;
    });
  }

  static void ClickBarPrint(ScreenRun& run) { run.ClickButton("Print", 244, 397); }
  static void ClickBarContinue(ScreenRun& run) { run.ClickButton("Continue", 340, 397); }
  static void ClickConfirmPrint(ScreenRun& run) { run.ClickButton("Print", 260, 178); }
  static void ClickCancel(ScreenRun& run) { run.ClickButton("Cancel", 356, 178); }
  static void ClickQuit(ScreenRun& run) { run.ClickButton(kQuitButton); }
  static void BothBeside(ScreenRun& run) {
    run.hand().Move(kBesideBar.x, kBesideBar.y).HoldBoth(400);
  }

  bool returned_ = false;
};

TEST_F(AdviceScreenTest, ThePageShowsItsRowsAboveTheBar) {
  ScreenRun run;
  const AdvicePage& page = PageNamed("Small groups");
  EXPECT_EQ(ShowAdviceFor(run, {"Small groups"}, "husband"), std::nullopt);
  for (int i = 0; i < kAdviceRowsPerPage; ++i) {
    const int row = AdviceRowNumber(page, i);
    EXPECT_TRUE(RowShows(run.frame(), kLeftColumnX, AdviceRowTop(row),
                         BuildAdviceRow(page.rows[i], "husband")))
        << "row " << row;
  }
  EXPECT_EQ(run.host().warps().back(), (script::PointerPosition{303, 404}));
  EXPECT_TRUE(run.frame().pointer_visible);
}

TEST_F(AdviceScreenTest, PrintingLeadershipControlGivesNineteenLines) {
  ScreenRun run;
  ClickBarPrint(run);
  ClickConfirmPrint(run);
  EXPECT_EQ(ShowAdviceFor(run, {"Leadership control"}), 0);
  EXPECT_TRUE(returned_);
  EXPECT_EQ(run.host().printout(), AsPrinted(kLeadershipControlPrinted));
  EXPECT_EQ(run.host().printout().find('\f'), std::string::npos) << "no page feed";
  EXPECT_EQ(run.state().LastPrintedRow, 21);
  EXPECT_EQ(run.state().PrintMirror, 0);
  // The print pass draws nothing: the confirmation is still on the screen.
  EXPECT_TRUE(RowShows(run.frame(), kLeftColumnX, AdviceRowTop(5),
                       "Please  make  sure  your  printer  is  ON-LINE, then click on"));
  EXPECT_TRUE(RowShows(run.frame(), kLeftColumnX, AdviceRowTop(6),
                       "\"Print\" to print, or on \"Cancel\" to cancel printing."));
}

// The printout split at its line ends; a last line without CR LF is kept.
std::vector<std::string> LinesOf(const std::string& printout) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = printout.find("\r\n"); end != std::string::npos;
       end = printout.find("\r\n", from)) {
    lines.push_back(printout.substr(from, end - from));
    from = end + 2;
  }
  if (from < printout.size()) lines.push_back(printout.substr(from));
  return lines;
}

TEST_F(AdviceScreenTest, EveryPagePrintsTheRowsItShowedAsNineteenLines) {
  constexpr script::PointerPosition kBarPointer{303, 404};
  for (const AdvicePage& page : AdviceCatalogue()) {
    for (const std::string_view spouse_word : page.takes_spouse_word
                                                  ? std::vector<std::string_view>{"wife", "husband"}
                                                  : std::vector<std::string_view>{"wife"}) {
      SCOPED_TRACE(std::string(page.area_name) + " for " + std::string(spouse_word));
      ScreenRun run;
      // The page as it stood when its bar began to wait.
      std::optional<pc::Frame> shown;
      run.host().on_poll = [&] {
        if (!shown && !run.host().warps().empty() && run.host().warps().back() == kBarPointer) {
          shown = run.frame();
        }
      };
      ClickBarPrint(run);
      ClickConfirmPrint(run);
      ASSERT_EQ(ShowAdviceFor(run, {std::string(page.area_name)}, spouse_word), 0);
      ASSERT_TRUE(shown.has_value());

      const std::vector<std::string> lines = LinesOf(run.host().printout());
      ASSERT_EQ(lines.size(), 19u);
      EXPECT_TRUE(run.host().printout().ends_with("\r\n"));
      const std::size_t first_paragraph = static_cast<std::size_t>(page.gap_row - kAdviceFirstRow);
      EXPECT_EQ(lines[first_paragraph], "") << "one empty line at the paragraph break";
      EXPECT_EQ(lines[17], "");
      EXPECT_EQ(lines[18], "");
      for (int i = 0; i < kAdviceRowsPerPage; ++i) {
        const int row = AdviceRowNumber(page, i);
        const std::string& line = lines[static_cast<std::size_t>(row - kAdviceFirstRow)];
        EXPECT_EQ(line, BuildAdviceRow(page.rows[static_cast<std::size_t>(i)], spouse_word))
            << "row " << row;
        EXPECT_FALSE(line.empty()) << "row " << row;
        EXPECT_TRUE(RowShows(*shown, kLeftColumnX, AdviceRowTop(row), line)) << "row " << row;
      }
    }
  }
}

TEST_F(AdviceScreenTest, ASecondPrintStartsWithRowFiveAndTheSpouseWordsShown) {
  ScreenRun run;
  for (int i = 0; i < 2; ++i) {
    ClickBarPrint(run);
    ClickConfirmPrint(run);
  }
  EXPECT_EQ(ShowAdviceFor(run, {"Leadership control", "Home life"}, "husband"), 0);
  EXPECT_EQ(run.host().printout(),
            AsPrinted(kLeadershipControlPrinted) + AsPrinted(kHomeLifeForASisterPrinted));
}

TEST_F(AdviceScreenTest, LeavingWithoutPrintingPrintsNothing) {
  struct Case {
    const char* what;
    std::function<void(ScreenRun&)> script;
    bool confirmation_shown;
  };
  const Case cases[] = {
      {"Continue", [](ScreenRun& run) { ClickBarContinue(run); }, false},
      {"Cancel", [](ScreenRun& run) { ClickBarPrint(run), ClickCancel(run); }, true},
      {"both buttons on the bar", [](ScreenRun& run) { BothBeside(run); }, false},
      {"both buttons on the confirmation",
       [](ScreenRun& run) { ClickBarPrint(run), BothBeside(run); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    returned_ = false;
    ScreenRun run;
    c.script(run);
    EXPECT_EQ(ShowAdviceFor(run, {"Outreach"}), 0);
    EXPECT_TRUE(returned_) << "back to the caller, not to the page";
    EXPECT_EQ(run.host().printout(), "");
    EXPECT_EQ(run.host().printer_lines_tried(), 0);
    EXPECT_EQ(run.state().PrintMirror, 0);
    EXPECT_LE(MissBuzzes(run.host().speaker_timeline()), 1);
    EXPECT_EQ(RowShows(run.frame(), kLeftColumnX, AdviceRowTop(5),
                       "Please  make  sure  your  printer  is  ON-LINE, then click on"),
              c.confirmation_shown);
  }
}

TEST_F(AdviceScreenTest, QuitEndsTheRunOnThePageAndOnTheConfirmation) {
  struct Case {
    const char* what;
    std::function<void(ScreenRun&)> script;
  };
  const Case cases[] = {
      {"page", [](ScreenRun& run) { ClickQuit(run); }},
      {"confirmation", [](ScreenRun& run) { ClickBarPrint(run), ClickQuit(run); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    returned_ = false;
    ScreenRun run;
    c.script(run);
    EXPECT_EQ(ShowAdviceFor(run, {"Leadership control"}), 0);
    EXPECT_FALSE(returned_);
    EXPECT_EQ(run.host().printout(), "");
    EXPECT_FALSE(run.machine().graphics_on());
    EXPECT_NE(run.host().transcript().find("Pastorion (c)"), std::string::npos);
  }
}

constexpr std::string_view kPrintAgain =
    "\"Print\" to print again, or on \"Cancel\" to cancel printing.";

TEST_F(AdviceScreenTest, AFailedPrintPassSaysWhichFailureItWasAndTheRunGoesOn) {
  struct Case {
    int at_line;
    pc::PrinterStatus status;
    std::string_view message;
  };
  constexpr std::string_view kNotReady =
      "The  printer is not ready or OFF-LINE.  Check it and click on";
  constexpr std::string_view kOutOfPaper =
      "The  printer  is  out of paper.  Put paper in it and click on";
  constexpr std::string_view kWriteFault =
      "The  printer  reports  a  write fault.  Check it and click on";
  constexpr std::string_view kGeneralFailure =
      "The printer reports a general failure.  Check it and click on";
  const Case cases[] = {
      {1, pc::PrinterStatus::kNotReady, kNotReady},
      {19, pc::PrinterStatus::kNotReady, kNotReady},
      {1, pc::PrinterStatus::kOutOfPaper, kOutOfPaper},
      {19, pc::PrinterStatus::kOutOfPaper, kOutOfPaper},
      {1, pc::PrinterStatus::kWriteFault, kWriteFault},
      {19, pc::PrinterStatus::kWriteFault, kWriteFault},  // the last empty line
      {1, pc::PrinterStatus::kGeneralFailure, kGeneralFailure},
      {19, pc::PrinterStatus::kGeneralFailure, kGeneralFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " at line " + std::to_string(c.at_line));
    const script::PrinterFailure failure{.at_line = c.at_line, .status = c.status};

    // The confirmation says what failed, and waits.
    returned_ = false;
    ScreenRun failed;
    failed.config().printer_failure = failure;
    ClickBarPrint(failed);
    ClickConfirmPrint(failed);
    EXPECT_EQ(ShowAdviceFor(failed, {"Leadership control"}), std::nullopt) << "the run goes on";
    EXPECT_EQ(failed.host().printout(), AsPrinted(kLeadershipControlPrinted, c.at_line - 1));
    EXPECT_EQ(failed.host().printer_lines_tried(), c.at_line) << "no line after the failure";
    EXPECT_EQ(failed.host().printer_jobs(), 0);
    EXPECT_TRUE(RowShows(failed.frame(), kLeftColumnX, AdviceRowTop(5), c.message));
    EXPECT_TRUE(RowShows(failed.frame(), kLeftColumnX, AdviceRowTop(6), kPrintAgain));
    EXPECT_EQ(failed.frame().Pixel(262, 169), 15) << "\"Print\" is raised again";
    EXPECT_EQ(MissBuzzes(failed.host().speaker_timeline()), 1);
    EXPECT_EQ(failed.host().warps().back(), (script::PointerPosition{321, 202}));
    EXPECT_TRUE(failed.frame().pointer_visible);
    EXPECT_EQ(failed.host().transcript().find("Runtime error"), std::string::npos);

    // "Print" there runs the whole page again, as a new job.
    returned_ = false;
    ScreenRun again;
    again.config().printer_failure = failure;
    ClickBarPrint(again);
    ClickConfirmPrint(again);
    ClickConfirmPrint(again);
    EXPECT_EQ(ShowAdviceFor(again, {"Leadership control"}), 0);
    EXPECT_TRUE(returned_);
    EXPECT_EQ(again.host().printout(), AsPrinted(kLeadershipControlPrinted, c.at_line - 1) +
                                           AsPrinted(kLeadershipControlPrinted));
    EXPECT_EQ(again.host().printer_lines_tried(), c.at_line + 19);
    EXPECT_EQ(again.host().printer_jobs(), 1);
  }
}

TEST_F(AdviceScreenTest, AfterAFailedPassCancelAndBothButtonsGoBackAndQuitQuits) {
  struct Case {
    const char* what;
    std::function<void(ScreenRun&)> then;
    bool returned;
  };
  const Case cases[] = {
      {"Cancel", [](ScreenRun& run) { ClickCancel(run); }, true},
      {"both buttons", [](ScreenRun& run) { BothBeside(run); }, true},
      {"Quit", [](ScreenRun& run) { ClickQuit(run); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    returned_ = false;
    ScreenRun run;
    run.config().printer_failure = script::PrinterFailure{.at_line = 3, .from_then_on = true};
    ClickBarPrint(run);
    ClickConfirmPrint(run);
    c.then(run);
    EXPECT_EQ(ShowAdviceFor(run, {"Leadership control"}), 0);
    EXPECT_EQ(returned_, c.returned);
    EXPECT_EQ(run.host().printer_lines_tried(), 3);
    EXPECT_EQ(run.host().printout(), AsPrinted(kLeadershipControlPrinted, 2));
    EXPECT_EQ(run.host().transcript().find("Runtime error"), std::string::npos);
    EXPECT_EQ(run.host().transcript().find("Pastorion (c)") != std::string::npos, !c.returned)
        << "the closing notice after Quit";
  }
}

TEST_F(AdviceScreenTest, AJobRefusedAtItsEndIsSeenOnTheConfirmation) {
  ScreenRun run;
  run.config().printer_refuses_jobs = pc::PrinterReply{pc::PrinterStatus::kOutOfPaper};
  ClickBarPrint(run);
  ClickConfirmPrint(run);
  EXPECT_EQ(ShowAdviceFor(run, {"Leadership control"}), std::nullopt);
  EXPECT_EQ(run.host().printer_lines_tried(), 19);
  EXPECT_EQ(run.host().printer_jobs(), 0);
  EXPECT_TRUE(RowShows(run.frame(), kLeftColumnX, AdviceRowTop(5),
                       "The  printer  is  out of paper.  Put paper in it and click on"));
  EXPECT_EQ(MissBuzzes(run.host().speaker_timeline()), 1);
}

// Only a printer that says so has the page that failed may still come out:
// the confirmation then says it below its buttons, until a failure that does
// not.
TEST_F(AdviceScreenTest, APageThatMayStillPrintIsSaidBelowTheButtons) {
  struct Case {
    const char* what;
    bool may_still_print;
    bool printed_again;  // and the new job's first line fails
    std::string_view row_10;
  };
  constexpr std::string_view kMayStillPrint =
      "A page that failed may still come out. Look before printing.";
  const Case cases[] = {
      {"the printer may still print it", true, false, kMayStillPrint},
      {"the printer cannot print it", false, false, ""},
      {"then a failure that leaves nothing to print", true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenRun run;
    run.config().printer_refuses_jobs =
        pc::PrinterReply{pc::PrinterStatus::kNotReady, c.may_still_print};
    run.config().printer_failure = script::PrinterFailure{.at_line = 20};
    ClickBarPrint(run);
    ClickConfirmPrint(run);
    if (c.printed_again) ClickConfirmPrint(run);
    EXPECT_EQ(ShowAdviceFor(run, {"Leadership control"}), std::nullopt);
    EXPECT_EQ(run.host().printer_lines_tried(), c.printed_again ? 20 : 19);
    EXPECT_TRUE(RowShows(run.frame(), kLeftColumnX, AdviceRowTop(5),
                         "The  printer is not ready or OFF-LINE.  Check it and click on"));
    EXPECT_EQ(pastorion_test::ReadText(run.frame(), kLeftColumnX, AdviceRowTop(10), 61), c.row_10);
    if (!c.row_10.empty()) {
      EXPECT_TRUE(RowShows(run.frame(), kLeftColumnX, AdviceRowTop(10), c.row_10));
    }
  }
}

TEST_F(AdviceScreenTest, AnUnknownNameClearsThePanelAndReturns) {
  // The panel as the set-up leaves it: cleared, with the title and "Quit".
  ScreenRun bare;
  bare.Run([] {});
  for (const char* name : {"Leadership Control", "Leadership control ", "Youth group", ""}) {
    SCOPED_TRACE(name);
    returned_ = false;
    ScreenRun run;
    EXPECT_EQ(ShowAdviceFor(run, {name}), 0);
    EXPECT_TRUE(returned_);
    EXPECT_EQ(run.host().polls(), 0) << "no page waited";

    // What the diagnosis screen leaves when it hands a name over.
    ScreenRun cleared;
    EXPECT_EQ(cleared.Run([&] {
      WriteRightLine(6, "Thank you, Brother!");
      WriteRightLine(21, "ions.");
      MainButtons.DrawButton("Leadership control", 95, 157);
      MainButtons.DrawButton("Internal conflict", 95, 357);
      ShowAdvice(name);
    }),
              0);
    EXPECT_EQ(cleared.frame().pixels(), bare.frame().pixels()) << "the panel is cleared";
  }
}

// A page of the test's own: its gap elsewhere, a gendered row at each end.
constexpr AdvicePage kOwnPage = {
    .area_name = "Own page",
    .gap_row = 8,
    .takes_spouse_word = true,
    .rows = {{
        {"OWN PAGE. {he} said to {his} {wife}:"},
        {"one"},
        {"two"},
        {"three"},
        {"four"},
        {"five"},
        {"six"},
        {"seven"},
        {"eight"},
        {"nine"},
        {"ten"},
        {"eleven"},
        {"twelve"},
        {"thirteen"},
        {"fourteen"},
        {.text = "fifteen and his wife.", .husband_text = "fifteen and her husband."},
    }},
};

TEST_F(AdviceScreenTest, ThePassLoopPrintsWhatTheScreenShowed) {
  for (const std::string spouse_word : {"husband", "wife"}) {
    SCOPED_TRACE(spouse_word);
    const bool sister = spouse_word == "husband";
    const std::string first =
        sister ? "OWN PAGE. she said to her husband:" : "OWN PAGE.  he said to his wife:";
    const std::string last = sister ? "fifteen and her husband." : "fifteen and his wife.";
    const auto run_page = [&] {
      ClearPanel();
      RunAdvicePage(kOwnPage, spouse_word);
    };

    ScreenRun shown;
    EXPECT_EQ(shown.Run(run_page), std::nullopt);
    EXPECT_TRUE(RowShows(shown.frame(), kLeftColumnX, AdviceRowTop(5), first));
    EXPECT_TRUE(RowShows(shown.frame(), kLeftColumnX, AdviceRowTop(7), "two"));
    EXPECT_TRUE(RowShows(shown.frame(), kLeftColumnX, AdviceRowTop(9), "three"));
    EXPECT_TRUE(RowShows(shown.frame(), kLeftColumnX, AdviceRowTop(21), last));

    ScreenRun printed;
    ClickBarPrint(printed);
    ClickConfirmPrint(printed);
    EXPECT_EQ(printed.Run(run_page), 0);
    EXPECT_EQ(printed.host().printout(),
              first +
                  "\r\none\r\ntwo\r\n\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\n"
                  "eight\r\nnine\r\nten\r\neleven\r\ntwelve\r\nthirteen\r\nfourteen\r\n" +
                  last + "\r\n\r\n\r\n");
  }
}

}  // namespace
}  // namespace pastorion
