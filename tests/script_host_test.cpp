// The script host, suite by suite: ScriptedHandTest (the hand's steps in
// program time), ScriptExhaustedTest (where a run stops), ScriptHostFilesTest,
// ScriptHostPrinterTest (failures and jobs), ScriptHostConsoleTest (the
// transcript), PngTest and WavTest (pictures and sound written out), and
// ScriptHostMachineTest (a whole run on the host).
#include "host/script/script_host.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "case_names.h"
#include "host/script/png_image.h"
#include "host/script/wav_file.h"
#include "pc/dos.h"
#include "pc/machine.h"

namespace {

using pc::PointerEvent;
using pc::PrinterStatus;
using script::PrinterFailure;
using script::ScriptConfig;
using script::ScriptExhausted;
using script::ScriptHost;
using Kind = PointerEvent::Kind;

constexpr pc::ProgramTime kMs = 1000;

std::vector<PointerEvent> PollAt(ScriptHost& host, pc::ProgramTime now) {
  std::vector<PointerEvent> events;
  const pc::PollResult result = host.Poll(now, events);
  EXPECT_EQ(result.now, now) << "the script host keeps the program's clock";
  return events;
}

// Events as text, so that a failure shows the whole sequence.
std::string Describe(const std::vector<PointerEvent>& events) {
  std::string text;
  for (const PointerEvent& e : events) {
    if (!text.empty()) text += ' ';
    switch (e.kind) {
      case Kind::kMotion:
        text += "move";
        break;
      case Kind::kButtonDown:
        text += "down" + std::to_string(e.button);
        break;
      case Kind::kButtonUp:
        text += "up" + std::to_string(e.button);
        break;
    }
    text += "@" + std::to_string(e.x) + "," + std::to_string(e.y);
  }
  return text;
}

ScriptExhausted::Reason ReasonOfPollAt(ScriptHost& host, pc::ProgramTime now) {
  std::vector<PointerEvent> events;
  try {
    host.Poll(now, events);
  } catch (const ScriptExhausted& stop) {
    return stop.reason();
  }
  ADD_FAILURE() << "the poll at " << now << " us did not stop the run";
  return ScriptExhausted::Reason::kStepsTaken;
}

TEST(ScriptedHandTest, ClickPressesAtOnceAndReleasesFiftyMillisecondsLater) {
  ScriptHost host;
  host.hand().Click(170, 245);
  EXPECT_EQ(Describe(PollAt(host, 7 * kMs)), "move@170,245 down1@170,245");
  EXPECT_EQ(Describe(PollAt(host, 7 * kMs + 49'999)), "");
  EXPECT_EQ(Describe(PollAt(host, 57 * kMs)), "up1@170,245");
}

TEST(ScriptedHandTest, WaitCountsProgramTimeFromThePollAtWhichItBegan) {
  ScriptHost host;
  host.hand().Move(5, 5).Wait(10).Move(6, 6).Wait(20).Move(7, 7);
  struct Case {
    pc::ProgramTime poll_at;
    const char* events;
  };
  const Case cases[] = {
      {300 * kMs, "move@5,5"},  // the program ran a while before its first poll
      {309 * kMs + 999, ""},   {310 * kMs, "move@6,6"},
      {329 * kMs + 999, ""},   {335 * kMs, "move@7,7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(PollAt(host, c.poll_at)), c.events) << "poll at " << c.poll_at << " us";
  }
}

TEST(ScriptedHandTest, EveryStepWhoseTimeHasComeIsTakenAtOnePoll) {
  ScriptHost host;
  host.hand().Move(10, 20).Press().Release().Click(30, 40).HoldBoth(100).Move(1, 2);
  EXPECT_EQ(Describe(PollAt(host, 0)), "move@10,20 down1@10,20 up1@10,20 move@30,40 down1@30,40");
  // A poll long after: the click's release is due, and the wait of HoldBoth
  // begins only now.
  EXPECT_EQ(Describe(PollAt(host, 1000 * kMs)), "up1@30,40 down1@30,40 down2@30,40");
  EXPECT_EQ(Describe(PollAt(host, 1099 * kMs)), "");
  EXPECT_EQ(Describe(PollAt(host, 1100 * kMs)), "up1@30,40 up2@30,40 move@1,2");
  EXPECT_TRUE(host.hand().done());
}

TEST(ScriptedHandTest, PlacingThePointerMovesTheHandUntilItsNextMove) {
  ScriptHost host;
  host.hand().Press().Wait(1).Release(2).Move(7, 8).Release();
  host.WarpPointer(100, 50);
  EXPECT_EQ(Describe(PollAt(host, 0)), "down1@100,50");
  host.WarpPointer(200, 60);
  EXPECT_EQ(Describe(PollAt(host, kMs)), "up2@200,60 move@7,8 up1@7,8");
  EXPECT_EQ(host.warps(), (std::vector<script::PointerPosition>{{100, 50}, {200, 60}}));
}

TEST(ScriptedHandTest, EachEventCarriesTheTimeItsStepCameNotThatOfItsPoll) {
  ScriptHost host;
  host.hand().Move(1, 1).Wait(10).Press().Mark().WaitSinceMark(30).Release().Wait(5).Move(2, 2);
  struct Case {
    pc::ProgramTime poll_at;
    std::vector<pc::ProgramTime> times;
  };
  const Case cases[] = {
      {2 * kMs, {0}},          // the script's start; its wait begins at this poll
      {20 * kMs, {12 * kMs}},  // the wait ended at 12 ms; the mark is at 20 ms
      {60 * kMs, {50 * kMs}},
      {70 * kMs, {65 * kMs}},
  };
  for (const Case& c : cases) {
    std::vector<pc::ProgramTime> times;
    for (const PointerEvent& event : PollAt(host, c.poll_at)) times.push_back(event.at);
    EXPECT_EQ(times, c.times) << "poll at " << c.poll_at << " us";
  }
}

TEST(ScriptedHandTest, CloseAsksForTheWindowToCloseAtItsPollOnly) {
  ScriptHost host;
  host.hand().Move(1, 1).Wait(5).Close().Move(2, 2);
  std::vector<PointerEvent> events;
  EXPECT_FALSE(host.Poll(0, events).close_requested);
  EXPECT_TRUE(host.Poll(5 * kMs, events).close_requested);
  EXPECT_TRUE(host.hand().done());
}

TEST(ScriptExhaustedTest, ThrownAtTheFirstPollAfterTheLastStep) {
  ScriptHost host;
  host.hand().Click(1, 1);
  PollAt(host, 0);
  PollAt(host, 20 * kMs);
  EXPECT_EQ(Describe(PollAt(host, 50 * kMs)), "up1@1,1");
  EXPECT_EQ(ReasonOfPollAt(host, 50 * kMs + 50), ScriptExhausted::Reason::kStepsTaken);
}

TEST(ScriptExhaustedTest, AnEmptyScriptStopsAtTheFirstPoll) {
  ScriptHost host;
  EXPECT_EQ(ReasonOfPollAt(host, 0), ScriptExhausted::Reason::kStepsTaken);
}

TEST(ScriptExhaustedTest, LimitsStopARunWhoseScriptNeverEnds) {
  {
    ScriptConfig config;
    config.max_program_time_us = 1'000 * kMs;
    ScriptHost host(config);
    host.hand().Wait(3'600'000).Click(1, 1);
    PollAt(host, 1'000 * kMs);
    EXPECT_EQ(ReasonOfPollAt(host, 1'000 * kMs + 1), ScriptExhausted::Reason::kTimeLimit);
  }
  {
    ScriptConfig config;
    config.max_polls = 3;
    ScriptHost host(config);
    host.hand().Wait(3'600'000).Click(1, 1);
    for (int i = 0; i < 3; ++i) PollAt(host, i);
    EXPECT_EQ(ReasonOfPollAt(host, 3), ScriptExhausted::Reason::kPollLimit);
    EXPECT_EQ(host.polls(), 4);
  }
}

TEST(ScriptHostFilesTest, ReadFileMatchesNamesInAnyCaseAndCutsLargeFiles) {
  ScriptConfig config;
  config.files["IBM8514.BGI"] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ScriptHost host(config);
  struct Case {
    const char* name;
    std::size_t max_bytes;
    std::optional<std::size_t> size;  // nothing: no such file
  };
  const Case cases[] = {
      {"ibm8514.bgi", 100, 10}, {"Ibm8514.Bgi", 10, 10}, {"IBM8514.BGI", 9, 10},
      {"IBM8514.BGI", 4, 5},    {"IBM8514.BG", 100, {}}, {"IBM8514", 100, {}},
  };
  for (const Case& c : cases) {
    const auto bytes = host.ReadFile(c.name, c.max_bytes);
    SCOPED_TRACE(std::string(c.name) + " up to " + std::to_string(c.max_bytes));
    ASSERT_EQ(bytes.has_value(), c.size.has_value());
    if (!bytes) continue;
    ASSERT_EQ(bytes->size(), *c.size);
    for (std::size_t i = 0; i < bytes->size(); ++i) EXPECT_EQ((*bytes)[i], i + 1);
  }
}

TEST(ScriptHostFilesTest, NamesDifferingOnlyInCaseAreOneFile) {
  ScriptConfig config;
  config.files["ibm8514.bgi"] = {1};
  config.files["IBM8514.BGI"] = {2};
  EXPECT_EQ(config.files.size(), 1u);
  EXPECT_EQ(config.files.begin()->second, std::vector<std::uint8_t>{2});
}

TEST(ScriptHostPrinterTest, AFailureHitsTheChosenLineAndKeepsTheLinesBeforeIt) {
  struct Case {
    const char* what;
    std::optional<PrinterFailure> failure;
    std::vector<PrinterStatus> statuses;  // of lines 1 to 4
    std::string printout;
  };
  constexpr PrinterStatus kOk = PrinterStatus::kOk;
  const Case cases[] = {
      {"no failure", {}, {kOk, kOk, kOk, kOk}, "a\r\nb\r\nc\r\nd\r\n"},
      {"line 3 once",
       PrinterFailure{3, PrinterStatus::kOutOfPaper, false},
       {kOk, kOk, PrinterStatus::kOutOfPaper, kOk},
       "a\r\nb\r\nd\r\n"},
      {"line 1 on",
       PrinterFailure{1, PrinterStatus::kNotReady, true},
       {PrinterStatus::kNotReady, PrinterStatus::kNotReady, PrinterStatus::kNotReady,
        PrinterStatus::kNotReady},
       ""},
      {"line 2 on",
       PrinterFailure{2, PrinterStatus::kWriteFault, true},
       {kOk, PrinterStatus::kWriteFault, PrinterStatus::kWriteFault, PrinterStatus::kWriteFault},
       "a\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptConfig config;
    config.printer_failure = c.failure;
    ScriptHost host(config);
    std::vector<PrinterStatus> statuses;
    for (const char* line : {"a\r\n", "b\r\n", "c\r\n", "d\r\n"}) {
      statuses.push_back(host.PrinterWrite(line).status);
    }
    EXPECT_EQ(statuses, c.statuses);
    EXPECT_EQ(host.printout(), c.printout);
  }
}

TEST(ScriptHostPrinterTest, AJobIsTheWritesBetweenTwoIdles) {
  ScriptHost host;
  host.PrinterIdle();
  host.PrinterWrite("one\r\n");
  host.PrinterWrite("two\r\n");
  host.PrinterIdle();
  host.PrinterIdle();
  EXPECT_EQ(host.printer_jobs(), 1);
  host.PrinterWrite("three\r\n");
  host.PrinterIdle();
  EXPECT_EQ(host.printer_jobs(), 2);
  EXPECT_EQ(host.printout(), "one\r\ntwo\r\nthree\r\n");
}

TEST(ScriptHostConsoleTest, TranscriptIsTheTextAndLineEndsWithoutPositioning) {
  ScriptHost host;
  const pc::TextScreen screen(80, 25);
  using Op = pc::ConsoleOp;
  host.Console({Op::Kind::kClear, 1, 1, 7, {}}, screen);
  host.Console({Op::Kind::kGoto, 24, 1, 7, {}}, screen);
  host.Console({Op::Kind::kWrite, 24, 1, 7, "Mouse Mode: "}, screen);
  host.Console({Op::Kind::kWrite, 36, 1, 7, "PC Mouse Mode"}, screen);
  host.Console({Op::Kind::kLineEnd, 1, 2, 7, {}}, screen);
  host.Console({Op::Kind::kWrite, 1, 1, 0x87, "\xB0 blink"}, screen);
  EXPECT_EQ(host.transcript(), "Mouse Mode: PC Mouse Mode\n\xB0 blink");
  ASSERT_EQ(host.console_ops().size(), 6u);
  EXPECT_EQ(host.console_ops()[1].column, 24);
  EXPECT_EQ(host.console_ops()[5].attribute, 0x87);
}

// A directory of the test's own, removed with everything in it.
class TemporaryDirectoryTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "script_host_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override {
    if (!directory_.empty()) std::filesystem::remove_all(directory_);
  }
  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }

  std::filesystem::path directory_;
};

std::vector<std::uint8_t> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using PngTest = TemporaryDirectoryTest;

// Stripes of all sixteen colours, a diagonal and a DAC register changed, so
// that rows, columns and the palette all count.
pc::Frame PatternFrame() {
  pc::Frame frame;
  frame.Reset(pc::GraphicsModeKind::kVga16);
  frame.set_dac(frame.palette_register(3), 63, 32, 1);
  for (int y = 0; y < pc::Frame::kHeight; ++y) {
    for (int x = 0; x < pc::Frame::kWidth; ++x) {
      frame.SetPixel(x, y, static_cast<std::uint8_t>(x == y ? 15 : (x / 40 + y / 30) % 16));
    }
  }
  frame.pointer_visible = true;  // never drawn into a picture
  return frame;
}

TEST_F(PngTest, WrittenPictureReadsBackAsTheColoursShown) {
  const pc::Frame frame = PatternFrame();
  const std::vector<std::uint8_t> png = script::EncodePng(frame);
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");

  const std::string path = PathOf("pattern.png");
  ASSERT_TRUE(script::WritePng(frame, path));
  EXPECT_EQ(ReadWhole(path), png);
  const std::optional<script::RgbImage> read = script::ReadPng(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->width, 640);
  EXPECT_EQ(read->height, 480);
  EXPECT_TRUE(read->rgb == script::FrameToRgb(frame).rgb);
  // Colour 3 at (120, 0) shows DAC values 63, 32, 1 widened to 8 bits.
  EXPECT_EQ(read->At(120, 0), (pc::Rgb8{255, 130, 4}));
}

TEST_F(PngTest, ComparisonNamesTheFirstDifferingPixel) {
  pc::Frame frame = PatternFrame();
  const std::string path = PathOf("golden.png");
  ASSERT_TRUE(script::WritePng(frame, path));
  EXPECT_EQ(script::CompareWithPng(frame, path), std::nullopt);

  frame.SetPixel(500, 400, 15);
  frame.SetPixel(123, 45, 15);
  const std::optional<std::string> difference = script::CompareWithPng(frame, path);
  ASSERT_TRUE(difference.has_value());
  EXPECT_NE(difference->find("(123, 45)"), std::string::npos) << *difference;
  EXPECT_NE(difference->find("colour 15"), std::string::npos) << *difference;
  EXPECT_NE(difference->find("2 pixels differ"), std::string::npos) << *difference;

  EXPECT_TRUE(script::CompareWithPng(frame, PathOf("missing.png")).has_value());
  EXPECT_FALSE(script::WritePng(frame, PathOf("no/such/directory.png")));
}

using WavTest = TemporaryDirectoryTest;

std::uint32_t LittleEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

TEST_F(WavTest, TimelineBecomesASquareWaveOfTheRunsLength) {
  // 1 kHz for 10 ms, then silence until 20 ms: 882 samples.
  const std::vector<pc::SpeakerChange> timeline = {{0, 1000.0}, {10 * kMs, 0.0}};
  const std::string path = PathOf("chirp.wav");
  ASSERT_TRUE(script::WriteWav(timeline, 20 * kMs, path));
  const std::vector<std::uint8_t> wav = ReadWhole(path);
  constexpr std::size_t kSamples = 882;
  ASSERT_EQ(wav.size(), 44 + 2 * kSamples);

  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(LittleEndianAt(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(LittleEndianAt(wav, 16, 4), 16u);
  EXPECT_EQ(LittleEndianAt(wav, 20, 2), 1u);  // PCM
  EXPECT_EQ(LittleEndianAt(wav, 22, 2), 1u);  // mono
  EXPECT_EQ(LittleEndianAt(wav, 24, 4), 44100u);
  EXPECT_EQ(LittleEndianAt(wav, 28, 4), 88200u);
  EXPECT_EQ(LittleEndianAt(wav, 32, 2), 2u);
  EXPECT_EQ(LittleEndianAt(wav, 34, 2), 16u);
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(LittleEndianAt(wav, 40, 4), 2 * kSamples);

  auto sample = [&](std::size_t n) {
    return static_cast<std::int16_t>(LittleEndianAt(wav, 44 + 2 * n, 2));
  };
  int sign_changes = 0;
  for (std::size_t n = 1; n < 441; ++n) {
    ASSERT_NE(sample(n), 0) << "sample " << n;
    if ((sample(n) > 0) != (sample(n - 1) > 0)) ++sign_changes;
  }
  EXPECT_NEAR(sign_changes, 19, 1) << "ten cycles of 1 kHz in 10 ms";
  for (std::size_t n = 441; n < kSamples; ++n) ASSERT_EQ(sample(n), 0) << "sample " << n;
}

TEST(ScriptHostMachineTest, ARunStopsAtTheFirstPollAfterTheScriptAndKeepsTheMachine) {
  ScriptHost host;
  host.hand().Click(170, 150).Wait(10);
  pc::Machine machine(host);
  int presses_seen = 0;
  int pressed_x = -1;
  int pressed_y = -1;
  const auto program = [&] {
    pc::Registers r;
    pc::Intr(0x33, r);  // reset
    ASSERT_EQ(r.ax, 0xFFFF);
    bool held = false;
    for (;;) {
      r.ax = 3;
      pc::Intr(0x33, r);
      const bool down = (r.bx & 1) != 0;
      if (down && !held) {
        ++presses_seen;
        pressed_x = r.cx;
        pressed_y = r.dx;
      }
      held = down;
    }
  };
  try {
    machine.Run(program);
    ADD_FAILURE() << "the run ended by itself";
  } catch (const ScriptExhausted& stop) {
    EXPECT_EQ(stop.reason(), ScriptExhausted::Reason::kStepsTaken) << stop.what();
  }
  EXPECT_EQ(presses_seen, 1);
  EXPECT_EQ(pressed_x, 170);
  EXPECT_EQ(pressed_y, 150);
  EXPECT_EQ(machine.mouse().buttons_held(), 0) << "the release was seen before the stop";
  EXPECT_GE(machine.now(), 60 * kMs);
  EXPECT_LT(machine.now(), 61 * kMs);
}

}  // namespace
