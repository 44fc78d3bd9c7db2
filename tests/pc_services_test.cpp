// The machine's clock, speaker, console, printer port and run-time support.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/script/script_host.h"
#include "pc/crt.h"
#include "pc/dos.h"
#include "pc/machine.h"
#include "pc/system.h"
#include "pc/user_language.h"

namespace {

class PcServicesTest : public testing::Test {
 protected:
  script::ScriptHost host;
  pc::Machine machine{host};
};

TEST_F(PcServicesTest, ThreeHundredOneMillisecondPausesAddExactly300Milliseconds) {
  pc::MachineScope scope(machine);
  const pc::ProgramTime start = machine.now();
  for (int i = 0; i < 300; ++i) pc::Delay(1);
  EXPECT_EQ(machine.now() - start, 300'000);
}

TEST_F(PcServicesTest, SoundUsesTheTimerDivisorAndIgnoresVeryLowTones) {
  pc::MachineScope scope(machine);
  pc::Sound(1000);
  pc::Delay(4);
  pc::Sound(18);  // changes nothing
  pc::Sound(0);
  pc::Delay(1);
  pc::NoSound();
  const std::vector<pc::SpeakerChange> expected = {{0, 1193181.0 / 1193}, {5000, 0}};
  EXPECT_EQ(host.speaker_timeline(), expected);
}

TEST_F(PcServicesTest, TextColorKeepsTheBackgroundAndFoldsHighColoursIntoBlink) {
  pc::MachineScope scope(machine);
  machine.SetTextAttribute(0x17);
  struct Case {
    std::uint8_t colour;
    std::uint8_t attribute;
  };
  for (const Case c : {Case{7, 0x17}, Case{135, 0x97}, Case{15, 0x1F}, Case{31, 0x9F}}) {
    pc::TextColor(c.colour);
    EXPECT_EQ(machine.text_attribute(), c.attribute) << int{c.colour};
  }
}

TEST_F(PcServicesTest, ConsoleStartUpTakesTheAttributeUnderTheCursorWithoutBlink) {
  pc::MachineScope scope(machine);
  machine.SetTextAttribute(0x9E);
  machine.ConsoleWrite("x");
  machine.ConsoleGoto(1, 1);
  machine.SetTextAttribute(7);
  pc::StartConsole();
  EXPECT_EQ(machine.text_attribute(), 0x1E);
}

TEST_F(PcServicesTest, ConsoleTextNeverReachesTheGraphicsPage) {
  pc::MachineScope scope(machine);
  machine.SetGraphicsOn(true);
  const auto before = machine.frame().pixels();
  pc::GotoXY(24, 1);
  pc::WriteLn("Mouse Mode: Microsoft Mouse Mode");
  EXPECT_EQ(machine.frame().pixels(), before);
  EXPECT_EQ(machine.text_screen().RowText(1).substr(23, 32), "Mouse Mode: Microsoft Mouse Mode");
}

// Exit steps chain as the program installs them: each new one in front, each
// putting back the one it found.
std::vector<std::string> exit_log;
pc::ExitStep first_found = nullptr;
pc::ExitStep second_found = nullptr;

void FirstExitStep() {
  pc::ExitProc() = first_found;
  exit_log.push_back("first");
}

void SecondExitStep() {
  pc::ExitProc() = second_found;
  exit_log.push_back("second");
}

void InstallTwoExitSteps() {
  first_found = pc::ExitProc();
  pc::ExitProc() = FirstExitStep;
  second_found = pc::ExitProc();
  pc::ExitProc() = SecondExitStep;
}

TEST_F(PcServicesTest, ExitStepsRunOnceNewestFirstAtEveryEnd) {
  struct EndCase {
    const char* name;
    void (*end)();
    int exit_code;
  };
  const EndCase ends[] = {
      {"return", [] {}, 0},
      {"halt", [] { pc::Halt(1); }, 1},
      {"run-time error", [] { pc::RunError(160); }, 160},
  };
  for (const EndCase& c : ends) {
    exit_log.clear();
    script::ScriptHost fresh_host;
    pc::Machine fresh(fresh_host);
    const int code = fresh.Run([&] {
      InstallTwoExitSteps();
      c.end();
    });
    EXPECT_EQ(code, c.exit_code) << c.name;
    EXPECT_EQ(exit_log, (std::vector<std::string>{"second", "first"})) << c.name;
  }
}

TEST_F(PcServicesTest, PrinterFailureStopsWithTheRunTimeErrorAfterTheExitSteps) {
  struct FailureCase {
    pc::PrinterStatus status;
    int exit_code;
  };
  for (const FailureCase c : {FailureCase{pc::PrinterStatus::kNotReady, 152},
                              FailureCase{pc::PrinterStatus::kOutOfPaper, 159},
                              FailureCase{pc::PrinterStatus::kWriteFault, 160},
                              FailureCase{pc::PrinterStatus::kGeneralFailure, 162}}) {
    script::ScriptConfig config;
    config.printer_failure = script::PrinterFailure{2, c.status, false};
    script::ScriptHost printer_host(config);
    pc::Machine printing(printer_host);
    exit_log.clear();
    const int code = printing.Run([] {
      InstallTwoExitSteps();
      pc::OpenPrinter();
      pc::PrinterWriteLn("first line");
      pc::PrinterWriteLn("second line");
      pc::PrinterWriteLn("never sent");
    });
    EXPECT_EQ(code, c.exit_code);
    EXPECT_EQ(printer_host.printout(), "first line\r\n");
    EXPECT_EQ(exit_log.size(), 2u);
    const std::string& transcript = printer_host.transcript();
    ASSERT_EQ(transcript.size(), std::string("Runtime error NNN at XXXX:YYYY.\n").size())
        << transcript;
    EXPECT_EQ(transcript.substr(0, 14), "Runtime error ");
    EXPECT_EQ(transcript.substr(14, 3), std::to_string(c.exit_code));
    EXPECT_EQ(transcript.substr(17, 4), " at ");
    EXPECT_EQ(transcript[25], ':');
    EXPECT_EQ(transcript.substr(30), ".\n");
    for (int i : {21, 22, 23, 24, 26, 27, 28, 29}) {
      EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(transcript[i])) &&
                  !std::islower(static_cast<unsigned char>(transcript[i])))
          << transcript;
    }
  }
}

TEST(RunErrorAddressTest, NamesTheSourceFileAsTheRepositoryHasIt) {
  // So that an address is the same wherever the tree was checked out.
  EXPECT_STREQ(pc::CodeLocation::Current().file_name(), "tests/pc_services_test.cpp");
}

TEST(RunErrorAddressTest, ALeftOutLocationIsTheCallersLine) {
  script::ScriptHost host;
  pc::Machine machine(host);
  std::uint_least32_t line = 0;
  machine.Run([&line] {
    line = __LINE__ + 1;
    pc::RunError(160);
  });
  char offset[8];
  std::snprintf(offset, sizeof offset, ":%04X.", static_cast<unsigned>(line));
  EXPECT_NE(host.transcript().find(offset), std::string::npos) << host.transcript();
}

TEST_F(PcServicesTest, AJobRefusedWhenFinishedEndsTheRunWithIOCheckingOn) {
  // Finished by a flush, or at the end of the run.
  struct Case {
    const char* after_printing;
    std::function<void()> then;
  };
  const Case cases[] = {
      {"a flush",
       [] {
         pc::FlushPrinter();
         exit_log.push_back("went on");
       }},
      {"the end of the run", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after_printing);
    script::ScriptConfig config;
    config.printer_refuses_jobs = pc::PrinterReply{pc::PrinterStatus::kGeneralFailure};
    script::ScriptHost refusing(config);
    pc::Machine printing(refusing);
    exit_log.clear();
    const int code = printing.Run([&] {
      InstallTwoExitSteps();
      pc::OpenPrinter();
      pc::PrinterWriteLn("first line");
      pc::PrinterWriteLn("last line");
      c.then();
    });
    EXPECT_EQ(code, 162);
    EXPECT_EQ(exit_log, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(refusing.transcript().substr(0, 18), "Runtime error 162 ");
    EXPECT_EQ(refusing.printer_jobs(), 0);
  }
}

TEST_F(PcServicesTest, WithIOCheckingOffAFailureWaitsForIOResultAndStopsThePrinterUntilRead) {
  script::ScriptConfig config;
  config.printer_failure = script::PrinterFailure{2, pc::PrinterStatus::kOutOfPaper, false};
  script::ScriptHost printer_host(config);
  pc::Machine printing(printer_host);
  std::vector<int> results;
  const int code = printing.Run([&] {
    pc::OpenPrinter();
    pc::SetIOChecking(false);
    pc::PrinterWriteLn("first line");
    results.push_back(pc::IOResult());
    pc::PrinterWriteLn("fails");
    pc::PrinterWriteLn("skipped, as the error was not read");
    pc::FlushPrinter();
    results.push_back(pc::IOResult());
    results.push_back(pc::IOResult());
    pc::PrinterWriteLn("a new job");
    pc::FlushPrinter();
    results.push_back(pc::IOResult());
    pc::SetIOChecking(true);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(results, (std::vector<int>{0, 159, 0, 0}));
  EXPECT_EQ(printer_host.printer_lines_tried(), 3);
  EXPECT_EQ(printer_host.printout(), "first line\r\na new job\r\n");
  EXPECT_EQ(printer_host.printer_jobs(), 1) << "the failed line ended the first job";
  EXPECT_EQ(printer_host.transcript(), "");
}

TEST_F(PcServicesTest, WithIOCheckingOffARefusedJobIsTheFlushsResult) {
  script::ScriptConfig config;
  config.printer_refuses_jobs = pc::PrinterReply{pc::PrinterStatus::kNotReady};
  script::ScriptHost refusing(config);
  pc::Machine printing(refusing);
  int result = -1;
  const int code = printing.Run([&] {
    pc::OpenPrinter();
    pc::SetIOChecking(false);
    pc::PrinterWriteLn("only line");
    pc::FlushPrinter();
    result = pc::IOResult();
  });
  EXPECT_EQ(code, 0) << "the job was finished once, by the flush";
  EXPECT_EQ(result, 152);
  EXPECT_EQ(refusing.transcript(), "");
}

TEST_F(PcServicesTest, AFailedFlushSaysWhetherTheJobMayStillPrintUntilTheNextWrite) {
  for (const bool may_still_print : {true, false}) {
    SCOPED_TRACE(may_still_print ? "may still print" : "cannot print");
    script::ScriptConfig config;
    config.printer_refuses_jobs = pc::PrinterReply{pc::PrinterStatus::kNotReady, may_still_print};
    script::ScriptHost refusing(config);
    pc::Machine printing(refusing);
    std::vector<bool> reported;
    printing.Run([&] {
      pc::OpenPrinter();
      pc::SetIOChecking(false);
      pc::PrinterWriteLn("only line");
      reported.push_back(pc::PrinterMayStillPrint());
      pc::FlushPrinter();
      EXPECT_EQ(pc::IOResult(), 152);
      reported.push_back(pc::PrinterMayStillPrint());
      pc::PrinterWriteLn("a new job");
      reported.push_back(pc::PrinterMayStillPrint());
    });
    EXPECT_EQ(reported, (std::vector<bool>{false, may_still_print, false}));
  }
}

TEST_F(PcServicesTest, DosFunction66hMakesACodePageActiveAndTellsTheHostOfEachChange) {
  pc::MachineScope scope(machine);
  struct Call {
    std::uint16_t ax;
    std::uint16_t bx;
    bool carry;
    std::uint16_t ax_after;
    std::uint16_t bx_after;
    std::uint16_t dx_after;
  };
  const Call kCalls[] = {
      {0x6601, 0, false, 0x6601, 437, 437},  // at power-on
      {0x6602, 850, false, 0x6602, 850, 0},  // told
      {0x6602, 850, false, 0x6602, 850, 0},  // no change, nothing told
      {0x6601, 0, false, 0x6601, 850, 437},  // the one the machine started with stays
      {0x6602, 852, true, 2, 852, 0},        // no tables for it: "file not found"
      {0x6601, 0, false, 0x6601, 850, 437},  // still 850
      {0x6603, 850, true, 1, 850, 0},        // no such subfunction
      {0x6602, 437, false, 0x6602, 437, 0},  // told
  };
  for (const Call& call : kCalls) {
    pc::Registers r;
    r.ax = call.ax;
    r.bx = call.bx;
    r.flags = call.carry ? 0 : pc::kCarryFlag;  // the service sets or clears it
    pc::MsDos(r);
    const std::string shown = "AX " + std::to_string(call.ax) + " BX " + std::to_string(call.bx);
    EXPECT_EQ((r.flags & pc::kCarryFlag) != 0, call.carry) << shown;
    EXPECT_EQ(r.ax, call.ax_after) << shown;
    EXPECT_EQ(r.bx, call.bx_after) << shown;
    EXPECT_EQ(r.dx, call.dx_after) << shown;
  }
  EXPECT_EQ(host.code_page_changes(),
            (std::vector<pc::CodePage>{pc::CodePage::k850, pc::CodePage::k437}));
}

TEST(UserLanguageTest, IsTheOneTheHostDecided) {
  for (const pc::Language language : {pc::Language::kEnglish, pc::Language::kSpanish}) {
    script::ScriptConfig config;
    config.setup.language = language;
    script::ScriptHost host(config);
    pc::Machine machine(host);
    pc::MachineScope scope(machine);
    EXPECT_EQ(pc::UserLanguage(), language);
  }
  script::ScriptHost host;
  pc::Machine machine(host);
  pc::MachineScope scope(machine);
  EXPECT_EQ(pc::UserLanguage(), pc::Language::kEnglish) << "unless the host decides otherwise";
}

TEST_F(PcServicesTest, APrintPassIsOneJob) {
  int code = machine.Run([] {
    pc::OpenPrinter();
    pc::PrinterWriteLn("a");
    pc::PrinterWriteLn("b");
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(host.printout(), "a\r\nb\r\n");
  EXPECT_EQ(host.printer_jobs(), 1);
}

}  // namespace
