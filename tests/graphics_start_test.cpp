// Starting graphics: detection, linked and loaded drivers, modes, fonts and
// the error messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "pc/graphics.h"

namespace {

// A driver file the graphics library takes: its signature, then filling.
std::vector<std::uint8_t> DriverFile(std::size_t size = 4000) {
  // The size must be at least 7, the length of the signature copied over the start.
  std::vector<std::uint8_t> bytes(size, 0x90);
  // The literal is split because a hex escape takes in every hex digit that follows: joined, the B
  // would become part of the second \x08.
  const std::string signature =
      "pk\x08\x08"
      "BGI";
  std::copy(signature.begin(), signature.end(), bytes.begin());
  return bytes;
}

class GraphicsStartTest : public graphics_fixture::BootedMachine {};

TEST_F(GraphicsStartTest, DetectGraphNamesTheDriverAndItsBestMode) {
  struct DetectCase {
    pc::Adapter adapter;
    std::int16_t driver, mode;
  };
  constexpr std::array<DetectCase, 11> kCases = {{
      {pc::Adapter::kVgaColour, 9, 2},
      {pc::Adapter::kVgaMono, 9, 2},
      {pc::Adapter::kMcgaColour, 2, 5},
      {pc::Adapter::kMcgaMono, 2, 5},
      {pc::Adapter::kIbm8514, 6, 1},
      {pc::Adapter::kEgaColour, 3, 1},
      {pc::Adapter::kEgaMono, 5, 3},
      {pc::Adapter::kCga, 1, 4},
      {pc::Adapter::kHercules, 7, 0},
      {pc::Adapter::kMda, pc::grNotDetected, 0},
      {pc::Adapter::kNone, pc::grNotDetected, 0},
  }};
  for (const DetectCase& c : kCases) {
    // Each adapter gets a new machine, so no state of the graphics library's machine carries over
    // from the case before.
    Boot(c.adapter);
    // Neither 99 is an expected answer, so a value left unwritten shows up as a failure.
    std::int16_t driver = 99, mode = 99;
    pc::DetectGraph(driver, mode);
    EXPECT_EQ(driver, c.driver) << "adapter " << int(c.adapter);
    EXPECT_EQ(mode, c.mode) << "adapter " << int(c.adapter);
    // A negative driver number is itself the error code, and the same code must be waiting in
    // GraphResult.
    EXPECT_EQ(pc::GraphResult(), driver < 0 ? pc::grNotDetected : pc::grOk);
  }
}

TEST_F(GraphicsStartTest, Ibm8514DriverComesFromItsFile) {
  struct FileCase {
    // Without a value the host has no such file, which must be told apart from a file with wrong
    // contents.
    std::optional<std::vector<std::uint8_t>> file;
    std::int16_t result;
    std::string message;
  };
  std::vector<std::uint8_t> wrong_signature = DriverFile();
  // The signature is matched by case: a capital K is enough to have the file refused.
  wrong_signature[1] = 'K';
  const std::vector<FileCase> cases = {
      {std::nullopt, pc::grFileNotFound, "Device driver file not found (IBM8514.BGI)"},
      {wrong_signature, pc::grInvalidDriver, "Invalid device driver file (IBM8514.BGI)"},
      {std::vector<std::uint8_t>{'p', 'k'}, pc::grInvalidDriver,
       "Invalid device driver file (IBM8514.BGI)"},
      {DriverFile(64 * 1024 + 1), pc::grInvalidDriver, "Invalid device driver file (IBM8514.BGI)"},
      {DriverFile(64 * 1024), pc::grOk, "No error"},
  };
  // The last two cases mark the size limit: 64 KiB is still taken and one byte more is refused.
  // The accepted file must stay last, because the checks after the loop look at the machine it
  // leaves behind.
  for (const FileCase& c : cases) {
    // The host outlives each Boot, so a file from the case before would still be found.
    host_.files.clear();
    if (c.file) host_.files["IBM8514.BGI"] = *c.file;
    Boot(pc::Adapter::kIbm8514);
    std::int16_t driver = pc::kIbm8514Driver, mode = 0;
    pc::InitGraph(driver, mode, "");
    const std::int16_t result = pc::GraphResult();
    EXPECT_EQ(result, c.result);
    // The code was read, and so reset, a line earlier, yet the message still names the file.
    EXPECT_EQ(pc::GraphErrorMsg(result), c.message);
    EXPECT_EQ(pc::GraphResult(), pc::grOk) << "reading the result resets it";
    // On failure InitGraph writes the error code over the driver number, so a caller can see it
    // there too.
    EXPECT_EQ(driver, c.result == pc::grOk ? pc::kIbm8514Driver : c.result);
    EXPECT_EQ(machine_->graphics_on(), c.result == pc::grOk);
  }
  EXPECT_EQ(frame().mode(), pc::GraphicsModeKind::kIbm8514);
  EXPECT_EQ(host_.files_asked.back(), "IBM8514.BGI");
}

TEST_F(GraphicsStartTest, Ibm8514PageDrawsAllColourNumbers) {
  host_.files["IBM8514.BGI"] = DriverFile();
  Boot(pc::Adapter::kIbm8514);
  std::int16_t driver = pc::kIbm8514Driver, mode = 0;
  pc::InitGraph(driver, mode, "");
  pc::SetColor(200);
  pc::LineTo(0, 0);
  EXPECT_EQ(frame().Pixel(0, 0), 200);
  // Only the low six bits count: 0x40 becomes 0, and 0x41 becomes 1, which shows as 4.
  pc::SetRGBPalette(200, 0x3F, 0x40, 0x41);
  EXPECT_EQ(frame().ColourRgb(200), (pc::Rgb8{255, 0, 4}));
}

TEST_F(GraphicsStartTest, DriverPathPrefixesTheFileName) {
  Boot(pc::Adapter::kIbm8514);
  std::int16_t driver = pc::kIbm8514Driver, mode = 0;
  // The path has no backslash at its end, so the library must put one between it and the file
  // name. No file is there, and the message then has to carry the full path.
  pc::InitGraph(driver, mode, "C:\\BGI");
  EXPECT_EQ(host_.files_asked.back(), "C:\\BGI\\IBM8514.BGI");
  EXPECT_EQ(pc::GraphErrorMsg(pc::GraphResult()),
            "Device driver file not found (C:\\BGI\\IBM8514.BGI)");
}

TEST_F(GraphicsStartTest, LinkedDriverNeedsNoFileAndAnUnlinkedOneDoes) {
  Boot(pc::Adapter::kMcgaColour);
  std::int16_t driver = pc::kMcgaDriver, mode = 5;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(driver, pc::grFileNotFound);
  // The MCGA has no driver file of its own: it is served by the CGA driver, which is also the one
  // to link below.
  EXPECT_EQ(pc::GraphErrorMsg(pc::GraphResult()), "Device driver file not found (CGA.BGI)");

  EXPECT_EQ(pc::RegisterBGIdriver(pc::LinkedDriver::kCga), pc::kCgaDriver);
  // The failed start left its error code in driver, so the number has to be set again.
  driver = pc::kMcgaDriver;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(pc::GraphResult(), pc::grOk);
  // The one request is from the failed start above.
  EXPECT_EQ(host_.files_asked.size(), 1u) << "the linked driver was not looked for";
  EXPECT_EQ(frame().mode(), pc::GraphicsModeKind::kMcga2);
}

TEST_F(GraphicsStartTest, ModeTheDriverDoesNotHaveIsInvalid) {
  Boot();
  // The driver is linked so that only the mode can be at fault.
  pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga);
  // Mode 2 is the highest that detection gives for this driver, and 3 is one past it.
  std::int16_t driver = pc::kVgaDriver, mode = 3;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(driver, pc::grInvalidMode);
  EXPECT_EQ(pc::GraphErrorMsg(pc::GraphResult()), "Invalid graphics mode for selected driver");
  EXPECT_FALSE(machine_->graphics_on());
}

TEST_F(GraphicsStartTest, ShorterModeClipsToItsPage) {
  Boot(pc::Adapter::kEgaColour);
  pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga);
  std::int16_t driver = pc::kEgaDriver, mode = 1;  // 640 x 350
  pc::InitGraph(driver, mode, "");
  ASSERT_EQ(pc::GraphResult(), pc::grOk);
  // The bar reaches down to row 479, but the mode's page ends at row 349. The frame has rows below
  // that, and they must stay untouched.
  pc::Bar(0, 0, 639, 479);
  EXPECT_EQ(frame().Pixel(639, 349), 15);
  EXPECT_EQ(frame().Pixel(0, 350), 0);
}

TEST_F(GraphicsStartTest, DrawingBeforeInitGraphChangesNothing) {
  Boot();
  // The call has nothing to return, so the error can only be seen through GraphResult.
  pc::Bar(0, 0, 10, 10);
  EXPECT_EQ(pc::GraphResult(), pc::grNoInitGraph);
  EXPECT_EQ(frame().Pixel(5, 5), 0);
}

TEST_F(GraphicsStartTest, AutodetectStartsTheDetectedMode) {
  Boot(pc::Adapter::kVgaMono);
  pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga);
  std::int16_t driver = pc::kDetect, mode = 0;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(pc::GraphResult(), pc::grOk);
  EXPECT_EQ(driver, pc::kVgaDriver);
  // The mode passed in was 0: with kDetect it is replaced by the detected one, just as the driver
  // is.
  EXPECT_EQ(mode, 2);

  Boot(pc::Adapter::kMda);
  driver = pc::kDetect;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(driver, pc::grNotDetected);
  EXPECT_EQ(pc::GraphErrorMsg(pc::GraphResult()), "Graphics hardware not detected");
}

TEST_F(GraphicsStartTest, RefusedRegistrationNamesItsFile) {
  struct RefusalCase {
    std::string name;
    std::int16_t code;
    std::string message;
  };
  const std::vector<RefusalCase> cases = {
      {"SansSerif", pc::grInvalidFont, "Invalid font file (SANS.CHR)"},
      {"Triplex", pc::grInvalidFont, "Invalid font file (TRIP.CHR)"},
      {"Small", pc::grInvalidFont, "Invalid font file (LITT.CHR)"},
      {"AT&T", pc::grInvalidDriver, "Invalid device driver file (ATT.BGI)"},
      {"CGA", pc::grInvalidDriver, "Invalid device driver file (CGA.BGI)"},
      {"EGA-VGA", pc::grInvalidDriver, "Invalid device driver file (EGAVGA.BGI)"},
      {"Hercules", pc::grInvalidDriver, "Invalid device driver file (HERC.BGI)"},
      {"PC-3270", pc::grInvalidDriver, "Invalid device driver file (PC3270.BGI)"},
  };
  for (const RefusalCase& c : cases) {
    // The host is kept across Boot, so the refusal is in its setup when the new machine starts.
    host_.setup.refused_registration = c.name;
    Boot();
    // Error codes are negative, so the minimum keeps the one refusal among the numbers of the
    // accepted fonts and drivers.
    std::int16_t refused = 0;
    for (auto font :
         {pc::LinkedFont::kSansSerif, pc::LinkedFont::kTriplex, pc::LinkedFont::kSmall}) {
      refused = std::min(refused, pc::RegisterBGIfont(font));
    }
    for (auto driver : {pc::LinkedDriver::kAtt, pc::LinkedDriver::kCga, pc::LinkedDriver::kEgaVga,
                        pc::LinkedDriver::kHercules, pc::LinkedDriver::kPc3270}) {
      refused = std::min(refused, pc::RegisterBGIdriver(driver));
    }
    EXPECT_EQ(refused, c.code) << c.name;
    // Later successes must not clear the error: SansSerif is refused first, and seven accepted
    // registrations follow before the result is read.
    const std::int16_t result = pc::GraphResult();
    EXPECT_EQ(result, c.code) << c.name;
    EXPECT_EQ(pc::GraphErrorMsg(result), c.message);
  }
}

TEST_F(GraphicsStartTest, StrokedFontMustBeLinkedBeforeItIsSelected) {
  Boot();
  EXPECT_EQ(pc::RegisterBGIfont(pc::LinkedFont::kTriplex), pc::kTriplexFont);
  // Only Triplex is linked here, so this font is refused although its number is a known one.
  pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, 4);
  EXPECT_EQ(pc::GraphResult(), pc::grInvalidFontNum);
  EXPECT_EQ(pc::GraphErrorMsg(pc::grInvalidFontNum), "Invalid font number");
  pc::SetTextStyle(pc::kTriplexFont, pc::kHorizDir, 4);
  EXPECT_EQ(pc::GraphResult(), pc::grOk);
}

TEST_F(GraphicsStartTest, GraphErrorMsgNamesCodesWithoutAFile) {
  Boot();
  EXPECT_EQ(pc::GraphErrorMsg(-5), "Not enough memory to load driver");
  EXPECT_EQ(pc::GraphErrorMsg(-11), "Graphics error");
  // A code without a message of its own is shown by its number, while -11 has the bare text.
  EXPECT_EQ(pc::GraphErrorMsg(-7), "Graphics error (-7)");
  EXPECT_EQ(pc::GraphErrorMsg(-15), "Graphics error (-15)");
}

}  // namespace
