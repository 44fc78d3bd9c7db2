// Every way a run can end before the first screen, through whole runs on the
// script host.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"
#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "pc/machine.h"
#include "ui/push_button.h"

namespace {

using pc::Adapter;

// Runs the whole program in its constructor, so a test finds a finished run and only inspects what
// it left: the exit code, the text screen, the mouse and the host's transcript. The members are
// initialised in the order they are declared, and that order matters: the machine is built on the
// host, and RunProgram needs the machine. Tests describe the computer in a ScriptConfig, mostly
// through WithAdapter or by changing one default setting, and parameterised suites repeat one
// ending over several adapters, refusals or years.
struct WholeRun {
  script::ScriptHost host;
  pc::Machine machine;
  int exit_code;

  // The hand clicks "Quit" on the first screen, if the run gets that far.
  explicit WholeRun(script::ScriptConfig config)
      : host(QuitAtOnce(std::move(config))),
        machine(host),
        exit_code(pastorion::RunProgram(machine)) {}

  // The click is queued before the host reaches the machine, because the run starts and ends
  // inside the constructor and leaves no later moment to script the hand.
  static script::ScriptHost QuitAtOnce(script::ScriptConfig config) {
    script::ScriptHost quitting(std::move(config));
    quitting.hand().Click(pastorion::kQuitButton.x, pastorion::kQuitButton.y);
    return quitting;
  }

  // Rows count from 1, but the returned string is indexed from 0, so substr(5, 70) covers columns
  // 6 to 75.
  std::string Row(int row) const { return machine.text_screen().RowText(row); }
};

script::ScriptConfig WithAdapter(Adapter adapter) {
  script::ScriptConfig config;
  config.setup.adapter = adapter;
  return config;
}

class UnsupportedDisplayTest : public testing::TestWithParam<Adapter> {};

TEST_P(UnsupportedDisplayTest, ShowsTheMonitorErrorScreenAndEndsWithZero) {
  WholeRun run(WithAdapter(GetParam()));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.host.graphics_mode_changes().empty()) << "nothing is drawn in graphics";
  const pc::TextScreen& screen = run.machine.text_screen();
  // The frame is 70 wide: 1 border + 27 spaces + 26 characters of title + 15 spaces + 1 border.
  EXPECT_EQ(run.Row(3).substr(5, 70), "\xBA" + std::string(27, ' ') + "PASTORION : MONITOR ERROR!" +
                                          std::string(15, ' ') + "\xBA");
  EXPECT_EQ(run.Row(2).substr(5, 70), "\xC9" + std::string(68, '\xCD') + "\xBB");
  EXPECT_EQ(run.Row(4).substr(5, 70), "\xCC" + std::string(68, '\xCD') + "\xB9");
  EXPECT_EQ(run.Row(23).substr(5, 70), "\xC8" + std::string(68, '\xCD') + "\xBC");
  EXPECT_EQ(run.Row(22).substr(5, 70), "\xBA" + std::string(68, ' ') + "\xBA");
  // The two spaces before "SuperVGA" belong to the expected text and count towards the 61
  // characters.
  EXPECT_EQ(run.Row(7).substr(10, 61),
            "IBM8514, VGA, and  SuperVGA monitors only. It will not run on");
  EXPECT_EQ(run.Row(21).substr(10, 35), "placement of your computer monitor!");
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // The title starts in column 34 (6 + 1 border + 27 spaces) and "MONITOR ERROR!" 12
      // characters later, so its 14 characters fill columns 46 to 59. Attribute 0x87 is 0x07 with
      // the blink bit 0x80 set.
      const bool blinking = row == 3 && column >= 46 && column <= 59;
      // ASSERT stops at the first wrong cell, where EXPECT could report up to 2000 of them.
      ASSERT_EQ(screen.Cell(column, row).attribute, blinking ? 0x87 : 0x07)
          << "column " << column << ", row " << row;
    }
  }
  EXPECT_EQ(screen.cursor_column(), 1);
  // Row 24 is the line just below the frame's bottom edge on row 23.
  EXPECT_EQ(screen.cursor_row(), 24);
  EXPECT_EQ(screen.cursor_start_line(), 6);
  EXPECT_EQ(screen.cursor_end_line(), 7);
}

// kIbm8514 is not listed because it gets past this check and ends later, with a graphics error
// about its driver file.
INSTANTIATE_TEST_SUITE_P(Adapters, UnsupportedDisplayTest,
                         testing::Values(Adapter::kEgaColour, Adapter::kEgaMono, Adapter::kCga,
                                         Adapter::kHercules, Adapter::kMda, Adapter::kNone),
                         case_names::ByCaseName());

TEST(StartUpTest, MonochromeTextModeGetsTheMonochromeCursor) {
  script::ScriptConfig config = WithAdapter(Adapter::kHercules);
  config.setup.bios_mode = 7;
  WholeRun run(config);
  EXPECT_EQ(run.machine.text_screen().cursor_start_line(), 12);
  EXPECT_EQ(run.machine.text_screen().cursor_end_line(), 13);
}

TEST(StartUpTest, Ibm8514WithoutItsDriverFileIsAGraphicsError) {
  WholeRun run(WithAdapter(Adapter::kIbm8514));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.host.transcript(),
            "Graphics error: Device driver file not found (IBM8514.BGI)\n\n");
}

TEST(StartUpTest, Ibm8514WithABadDriverFileIsAnInvalidDriver) {
  script::ScriptConfig config = WithAdapter(Adapter::kIbm8514);
  // The file exists this time but is no valid driver, so the message must differ from the one for
  // a missing file.
  config.files["ibm8514.bgi"] = {'M', 'Z', 0x90, 0x00};
  WholeRun run(config);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.host.transcript(), "Graphics error: Invalid device driver file (IBM8514.BGI)\n\n");
}

TEST(StartUpTest, NoMouseEndsWithItsMessageAndZero) {
  script::ScriptConfig config;
  config.setup.mouse_present = false;
  WholeRun run(config);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.Row(1).substr(0, 33), "Mouse Error: Mouse not installed!");
  // The message takes 33 of the 80 columns, and the other 47 must be blank, so nothing of an
  // earlier screen may remain on the row.
  EXPECT_EQ(run.Row(1).substr(33), std::string(80 - 33, ' '));
  EXPECT_FALSE(run.machine.graphics_on());
  EXPECT_EQ(run.machine.text_screen().cursor_start_line(), 6);
}

// The name both selects the registration to refuse and labels the test; the line is the expected
// message without the line ends around it.
struct RefusalCase {
  const char* name;
  const char* line;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
// Names such as "AT&T" and "PC-3270" hold characters that googletest does not accept in a test
// name, so they go through FromWords first.
std::string CaseName(const RefusalCase& c) { return case_names::FromWords(c.name); }

class RefusedRegistrationTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedRegistrationTest, ReportsTheNameAndEndsWithOne) {
  script::ScriptConfig config;
  config.setup.refused_registration = GetParam().name;
  WholeRun run(config);
  EXPECT_EQ(run.exit_code, 1);
  // The whole transcript is compared, so any other output before or after the refusal fails the
  // test too.
  EXPECT_EQ(run.host.transcript(), std::string("\n") + GetParam().line + "\n");
  EXPECT_TRUE(run.host.graphics_mode_changes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    LinkedFontsAndDrivers, RefusedRegistrationTest,
    testing::Values(RefusalCase{"SansSerif", "SansSerif font: Invalid font file (SANS.CHR)"},
                    RefusalCase{"Small", "Small font: Invalid font file (LITT.CHR)"},
                    RefusalCase{"AT&T", "AT&T: Invalid device driver file (ATT.BGI)"},
                    RefusalCase{"EGA-VGA", "EGA-VGA: Invalid device driver file (EGAVGA.BGI)"},
                    RefusalCase{"PC-3270", "PC-3270: Invalid device driver file (PC3270.BGI)"}),
    case_names::ByCaseName());

struct YearCase {
  int clock_year;
  const char* shown;
};

void PrintTo(const YearCase& c, std::ostream* out) {
  *out << "the clock in " << c.clock_year << ", shown as " << c.shown;
}
// The clock's year names the case because the shown year is not unique: 1980 and 1995 both show
// "1995".
std::string CaseName(const YearCase& c) { return std::to_string(c.clock_year); }

class ClosingNoticeTest : public testing::TestWithParam<YearCase> {};

// The notice never shows a year before 1995: a clock in 1980 gives "1995", while 1996 is shown as
// it is. The case of 10000 checks that a fifth digit is neither cut off nor wrapped.
TEST_P(ClosingNoticeTest, ShowsTheYearOnRow25FromColumn13) {
  script::ScriptConfig config;
  config.clock.year = GetParam().clock_year;
  WholeRun run(config);
  EXPECT_EQ(run.exit_code, 0);
  const std::string row = run.Row(25);
  // Twelve blanks fill columns 1 to 12, which puts the name in column 13.
  EXPECT_EQ(row.substr(0, 12), std::string(12, ' '));
  EXPECT_EQ(row.substr(12, 9), "Pastorion");
  EXPECT_NE(row.find(GetParam().shown), std::string::npos) << row;
  EXPECT_EQ(run.machine.text_screen().cursor_column(), 1);
  EXPECT_EQ(run.machine.text_screen().cursor_row(), 1);
  EXPECT_EQ(run.machine.text_screen().cursor_start_line(), 6);
  EXPECT_FALSE(run.machine.graphics_on());
  EXPECT_EQ(run.host.transcript().back(), '!') << "no line end after the notice";
}

INSTANTIATE_TEST_SUITE_P(Years, ClosingNoticeTest,
                         testing::Values(YearCase{1980, "1995"}, YearCase{1995, "1995"},
                                         YearCase{1996, "1996"}, YearCase{2026, "2026"},
                                         YearCase{10000, "10000"}),
                         case_names::ByCaseName());

TEST(StartUpTest, MouseModeLineGoesToTheTextScreenNotThePage) {
  script::ScriptConfig config;
  config.setup.mouse_buttons = 3;
  WholeRun run(config);
  // The line is searched for, not compared with the whole transcript, because the closing notice
  // follows it there.
  EXPECT_NE(run.host.transcript().find("Mouse Mode: Microsoft Mouse Mode\n"), std::string::npos);
}

TEST(StartUpTest, MouseIsResetAgainByItsExitStep) {
  WholeRun run(script::ScriptConfig{});
  EXPECT_EQ(run.machine.mouse().visibility_level(), -1);
  // The mouse driver counts 8 units to a text row, so 25 rows give 0 to 199.
  EXPECT_EQ(run.machine.mouse().max_y(), 199) << "the reset range of an 80 x 25 screen";
  EXPECT_EQ(run.machine.exit_proc(), nullptr);
}

// Builds the host and machine by hand because WholeRun would queue its click on "Quit", and here
// closing the window must be what ends the run.
TEST(StartUpTest, ClosingTheWindowLeavesAsQuitDoes) {
  script::ScriptHost host;
  host.hand().Wait(10).Close();
  pc::Machine machine(host);
  EXPECT_EQ(pastorion::RunProgram(machine), 0);
  EXPECT_FALSE(machine.graphics_on());
  EXPECT_EQ(machine.text_screen().RowText(25).substr(12, 9), "Pastorion");
  EXPECT_EQ(machine.mouse().visibility_level(), -1) << "the exit step ran";
}

TEST(StartUpTest, AFailedWriteToStandardOutputIsAWriteFault) {
  script::ScriptConfig config;
  config.console_broken = true;
  WholeRun run(config);
  EXPECT_EQ(run.exit_code, 160) << "the first write, the mouse mode line, fails its check";
  EXPECT_TRUE(run.machine.graphics_on()) << "the run stops where the write failed";
  // Only the first 18 characters are compared, up to the space after the code, which leaves the
  // rest of the report open.
  EXPECT_EQ(run.host.unshown_report().substr(0, 18), "Runtime error 160 ")
      << "the report goes to the host, which has another way to the user";
}

// Each run is destroyed before the next begins, so a later one fails here if the program keeps
// state in globals that it does not set up again.
TEST(StartUpTest, RunsRepeatInOneProcess) {
  for (int i = 0; i < 3; ++i) {
    WholeRun run(script::ScriptConfig{});
    EXPECT_EQ(run.exit_code, 0);
  }
}

}  // namespace
