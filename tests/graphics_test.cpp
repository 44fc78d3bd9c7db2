#include "pc/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pc/frame.h"
#include "pc/host.h"
#include "pc/machine.h"

namespace {

using pc::Frame;

// Just enough of a host for the graphics library: a setup, files to read,
// and a record of the graphics mode switches.
class GraphicsTestHost : public pc::Host {
 public:
  pc::MachineSetup setup;
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::vector<std::string> files_asked;
  bool graphics_mode = false;

  pc::MachineSetup Setup() override { return setup; }
  pc::CivilTime Now() override { return {}; }
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                    std::size_t max_bytes) override {
    files_asked.push_back(name);
    const auto file = files.find(name);
    if (file == files.end()) return std::nullopt;
    std::vector<std::uint8_t> bytes = file->second;
    if (bytes.size() > max_bytes) bytes.resize(max_bytes + 1);
    return bytes;
  }
  void WaitUntil(pc::ProgramTime) override {}
  pc::PollResult Poll(pc::ProgramTime now, std::vector<pc::PointerEvent>&) override {
    return {now, false};
  }
  void WarpPointer(int, int) override {}
  bool Present(const Frame&) override { return true; }
  void GraphicsMode(bool on) override { graphics_mode = on; }
  bool Console(const pc::ConsoleOp&, const pc::TextScreen&) override { return true; }
  void Speaker(pc::ProgramTime, double) override {}
  pc::PrinterStatus PrinterWrite(const std::string&) override { return pc::PrinterStatus::kOk; }
  void PrinterIdle() override {}
};

std::vector<std::uint8_t> DriverFile(std::size_t size = 4000) {
  std::vector<std::uint8_t> bytes(size, 0x90);
  const std::string signature =
      "pk\x08\x08"
      "BGI";
  std::copy(signature.begin(), signature.end(), bytes.begin());
  return bytes;
}

// A machine of the given adapter, made current, with nothing linked yet.
class MachineTest : public ::testing::Test {
 protected:
  void Boot(pc::Adapter adapter = pc::Adapter::kVgaColour) {
    scope_.reset();
    host_.setup.adapter = adapter;
    machine_.emplace(host_);
    scope_.emplace(*machine_);
  }
  Frame& frame() { return machine_->frame(); }

  GraphicsTestHost host_;
  std::optional<pc::Machine> machine_;
  std::optional<pc::MachineScope> scope_;
};

// A 640 x 480 16-colour page as the program starts it.
class GraphicsTest : public MachineTest {
 protected:
  void SetUp() override {
    Boot();
    ASSERT_EQ(pc::RegisterBGIfont(pc::LinkedFont::kSansSerif), pc::kSansSerifFont);
    ASSERT_EQ(pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga), pc::kVgaDriver);
    std::int16_t driver = pc::kVgaDriver, mode = 2;
    pc::InitGraph(driver, mode, "");
    ASSERT_EQ(pc::GraphResult(), pc::grOk);
  }

  // Every pixel of the page against the colour `expected` gives for it.
  template <typename Expected>
  void ExpectPage(Expected expected_colour) {
    int wrong = 0;
    for (int y = 0; y < Frame::kHeight; ++y) {
      for (int x = 0; x < Frame::kWidth; ++x) {
        const int expected = expected_colour(x, y);
        if (frame().Pixel(x, y) != expected && ++wrong <= 5) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int{frame().Pixel(x, y)}
                        << ", expected " << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  // The page: `colour` where `inside` holds, `outside` elsewhere.
  template <typename Inside>
  void ExpectPage(Inside inside, std::uint8_t colour, std::uint8_t outside) {
    ExpectPage([&](int x, int y) { return inside(x, y) ? colour : outside; });
  }

  struct Box {
    int left = Frame::kWidth, top = Frame::kHeight, right = -1, bottom = -1;
  };
  Box PixelsOf(std::uint8_t colour, int from_x = 0, int to_x = Frame::kWidth - 1) {
    Box box;
    for (int y = 0; y < Frame::kHeight; ++y) {
      for (int x = from_x; x <= to_x; ++x) {
        if (frame().Pixel(x, y) != colour) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
    return box;
  }
};

TEST_F(GraphicsTest, StartsOnABlackPageDrawingInWhite) {
  EXPECT_TRUE(machine_->graphics_on());
  EXPECT_TRUE(host_.graphics_mode);
  EXPECT_EQ(frame().mode(), pc::GraphicsModeKind::kVga16);
  ExpectPage([](int, int) { return false; }, 0, 0);
  pc::LineTo(3, 0);
  pc::Bar(10, 10, 11, 11);
  EXPECT_EQ(frame().Pixel(3, 0), 15);
  EXPECT_EQ(frame().Pixel(11, 11), 15);
}

TEST_F(GraphicsTest, BarIncludesItsEdgesInEitherCornerOrder) {
  pc::SetFillStyle(pc::kSolidFill, 7);
  pc::Bar(70, 375, 30, 120);
  ExpectPage([](int x, int y) { return x >= 30 && x <= 70 && y >= 120 && y <= 375; }, 7, 0);
}

TEST_F(GraphicsTest, BarIsClippedToThePage) {
  pc::SetFillStyle(pc::kSolidFill, 9);
  pc::Bar(-20, 470, 5, 900);
  ExpectPage([](int x, int y) { return x <= 5 && y >= 470; }, 9, 0);
}

TEST_F(GraphicsTest, ThickSlashLiesOnTheScreensGrid) {
  constexpr std::array<std::uint8_t, 8> kRows = {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70};
  pc::SetFillStyle(pc::kSolidFill, 7);
  pc::Bar(500, 380, 600, 420);
  pc::SetFillStyle(pc::kThickSlashFill, 12);
  pc::Bar(517, 388, 570, 412);  // not on a multiple of 8
  for (int y = 388; y <= 412; ++y) {
    for (int x = 517; x <= 570; ++x) {
      const bool set = (kRows[y % 8] >> (7 - x % 8)) & 1;
      ASSERT_EQ(frame().Pixel(x, y), set ? 12 : 0) << x << ", " << y;
      if (x + 8 <= 570 && y + 8 <= 412) {
        ASSERT_EQ(frame().Pixel(x, y), frame().Pixel(x + 8, y + 8));
      }
    }
  }
  EXPECT_EQ(frame().Pixel(520, 396), 0) << "row 0x0E: clear at x % 8 == 0";
  EXPECT_EQ(frame().Pixel(524, 396), 12) << "row 0x0E: set at x % 8 == 4";
  EXPECT_EQ(frame().Pixel(516, 392), 7) << "nothing outside the bar";
}

struct LineCase {
  int x0, y0, x1, y1;
};

// Lines whose long side is odd never meet a tie, so each step's pixel is the
// one nearest to the true line.
class LineTest : public GraphicsTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, FollowsTheNearestPixelsFromEndToEnd) {
  const LineCase c = GetParam();
  pc::SetColor(14);
  pc::MoveTo(static_cast<std::int16_t>(c.x0), static_cast<std::int16_t>(c.y0));
  pc::LineTo(static_cast<std::int16_t>(c.x1), static_cast<std::int16_t>(c.y1));
  const int dx = c.x1 - c.x0, dy = c.y1 - c.y0;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  std::vector<bool> on_line(Frame::kWidth * Frame::kHeight);
  for (int i = 0; i <= steps; ++i) {
    auto nearest = [&](int delta) {
      return static_cast<int>(std::lround(static_cast<double>(delta) * i / std::max(steps, 1)));
    };
    on_line[(c.y0 + nearest(dy)) * Frame::kWidth + c.x0 + nearest(dx)] = true;
  }
  ExpectPage([&](int x, int y) { return on_line[y * Frame::kWidth + x]; }, 14, 0);
  pc::LineTo(static_cast<std::int16_t>(c.x1), 479);
  EXPECT_EQ(frame().Pixel(c.x1, 479), 14) << "LineTo moved the current point";
}

INSTANTIATE_TEST_SUITE_P(Octants, LineTest,
                         ::testing::Values(LineCase{10, 10, 17, 13}, LineCase{17, 13, 10, 10},
                                           LineCase{10, 10, 13, 17}, LineCase{40, 10, 31, 14},
                                           LineCase{40, 40, 36, 31}, LineCase{5, 60, 10, 51},
                                           LineCase{589, 49, 585, 53}, LineCase{49, 49, 589, 49},
                                           LineCase{589, 60, 49, 60}, LineCase{300, 200, 300, 205},
                                           LineCase{100, 100, 100, 100}));

TEST_F(GraphicsTest, LineOffThePageIsClippedPixelByPixel) {
  pc::MoveTo(-10, -10);
  pc::LineTo(5, 5);
  ExpectPage([](int x, int y) { return x == y && x <= 5; }, 15, 0);
}

// The top bevel of the panel: outlined with lines, filled in the same colour.
TEST_F(GraphicsTest, FloodFillFillsTheBevelWithoutLeakingPastItsDiagonals) {
  pc::SetFillStyle(pc::kSolidFill, 7);
  pc::Bar(49, 49, 589, 429);
  pc::SetColor(15);
  pc::MoveTo(49, 49);
  pc::LineTo(589, 49);
  pc::LineTo(585, 53);
  pc::LineTo(53, 53);
  pc::LineTo(49, 49);
  pc::SetFillStyle(pc::kSolidFill, 15);
  pc::FloodFill(51, 50, 15);
  auto in_bevel = [](int x, int y) {
    const int depth = y - 49;
    return depth >= 0 && depth <= 4 && x >= 49 + depth && x <= 589 - depth;
  };
  auto in_face = [](int x, int y) { return x >= 49 && x <= 589 && y >= 49 && y <= 429; };
  ExpectPage([&](int x, int y) { return in_bevel(x, y) ? 15 : in_face(x, y) ? 7 : 0; });
}

TEST_F(GraphicsTest, FloodFillHoldsAtADiagonalOnePixelOutline) {
  // A diamond of single diagonal steps: 4-connected filling stays inside.
  pc::SetColor(9);
  pc::MoveTo(100, 80);
  pc::LineTo(120, 100);
  pc::LineTo(100, 120);
  pc::LineTo(80, 100);
  pc::LineTo(100, 80);
  pc::SetFillStyle(pc::kSolidFill, 12);
  pc::FloodFill(100, 100, 9);
  ExpectPage([](int x, int y) {
    const int distance = std::abs(x - 100) + std::abs(y - 100);
    return distance < 20 ? 12 : distance == 20 ? 9 : 0;
  });
}

TEST_F(GraphicsTest, FloodFillWithAPatternThatPaintsTheBorderColourStaysInside) {
  pc::SetFillStyle(pc::kSolidFill, 12);
  pc::Bar(200, 200, 260, 240);
  pc::SetFillStyle(pc::kSolidFill, 0);
  pc::Bar(202, 202, 258, 238);
  pc::SetFillStyle(pc::kThickSlashFill, 12);
  pc::FloodFill(230, 220, 12);
  constexpr std::array<std::uint8_t, 8> kRows = {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70};
  ExpectPage(
      [&](int x, int y) {
        const bool frame_pixel = x >= 200 && x <= 260 && y >= 200 && y <= 240 &&
                                 !(x >= 202 && x <= 258 && y >= 202 && y <= 238);
        const bool inside = x >= 202 && x <= 258 && y >= 202 && y <= 238;
        return frame_pixel || (inside && ((kRows[y % 8] >> (7 - x % 8)) & 1));
      },
      12, 0);
}

TEST_F(GraphicsTest, FloodFillFromABorderPixelFillsNothing) {
  pc::MoveTo(0, 10);
  pc::LineTo(639, 10);
  pc::SetFillStyle(pc::kSolidFill, 4);
  pc::FloodFill(300, 10, 15);
  ExpectPage([](int, int y) { return y == 10; }, 15, 0);
  pc::FloodFill(300, 300, 15);
  ExpectPage([](int, int y) { return y < 10 ? 0 : y == 10 ? 15 : 4; });
}

TEST_F(GraphicsTest, BitmapTextSetsItsGlyphBitsAndLeavesTheRestAlone) {
  pc::SetFillStyle(pc::kSolidFill, 7);
  pc::Bar(70, 120, 570, 375);
  pc::SetColor(15);
  pc::OutTextXY(77, 129, "A");
  constexpr std::array<std::uint8_t, 8> kA = {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00};
  ExpectPage([&](int x, int y) {
    const bool set = x >= 77 && x < 85 && y >= 129 && y < 137 && ((kA[y - 129] >> (84 - x)) & 1);
    const bool face = x >= 70 && x <= 570 && y >= 120 && y <= 375;
    return set ? 15 : face ? 7 : 0;
  });
}

TEST_F(GraphicsTest, BitmapRowOf61CharactersEndsAtColumn564) {
  pc::OutTextXY(77, 129, std::string(61, '\xDB'));  // full blocks
  ExpectPage([](int x, int y) { return x >= 77 && x <= 564 && y >= 129 && y <= 136; }, 15, 0);
}

TEST_F(GraphicsTest, BitmapTextFollowsTheJustification) {
  pc::SetTextJustify(pc::kCenterText, pc::kTopText);
  pc::OutTextXY(100, 10, "\xDB\xDB");
  pc::SetTextJustify(pc::kRightText, pc::kBottomText);
  pc::OutTextXY(300, 50, "\xDB");
  ExpectPage(
      [](int x, int y) {
        return (x >= 92 && x <= 107 && y >= 10 && y <= 17) ||
               (x >= 293 && x <= 300 && y >= 43 && y <= 50);
      },
      15, 0);
}

TEST_F(GraphicsTest, TitleIsCentredWithCapitals25PixelsHigh) {
  pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, 4);
  pc::SetTextJustify(pc::kCenterText, pc::kTopText);
  pc::SetColor(15);
  pc::OutTextXY(323, 66, "Pastorion");
  ASSERT_EQ(pc::GraphResult(), pc::grOk);
  const Box text = PixelsOf(15);
  // The cell keeps 8 rows above the capitals, which sets the title in the
  // middle of the banner's inside (rows 70..106).
  EXPECT_EQ(text.top, 73) << "the dot of the i rises a row above the capitals";
  EXPECT_NEAR((text.left + text.right) / 2.0, 323, 3);
  EXPECT_GT(text.left, 180) << "inside the title banner";
  EXPECT_LT(text.right, 460);
  // The P is the leftmost glyph; its stem its leftmost column.
  const Box p = PixelsOf(15, text.left, text.left + 3);
  EXPECT_EQ(p.top, 74);
  EXPECT_EQ(p.bottom - p.top + 1, 25);
  EXPECT_EQ(text.bottom, 98) << "no descenders: the baseline is the last row";
}

TEST_F(GraphicsTest, StrokedTextScalesWithItsSizeAndDescends7Rows) {
  struct SizeCase {
    std::uint16_t size;
    int capital_rows;
    int space_rows;
  };
  for (const SizeCase c : {SizeCase{4, 25, 8}, SizeCase{8, 49, 16}, SizeCase{2, 13, 4}}) {
    pc::SetFillStyle(pc::kSolidFill, 0);
    pc::Bar(0, 0, 639, 479);
    pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, c.size);
    pc::OutTextXY(100, 100, "H");
    const Box h = PixelsOf(15);
    EXPECT_EQ(h.top, 100 + c.space_rows) << "size " << c.size;
    EXPECT_EQ(h.bottom - h.top + 1, c.capital_rows) << "size " << c.size;
  }
  pc::Bar(0, 0, 639, 479);
  pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, 4);
  pc::OutTextXY(100, 100, "Hg");
  EXPECT_EQ(PixelsOf(15).bottom, 100 + 8 + 24 + 7);
}

TEST_F(GraphicsTest, SetRGBPaletteKeepsTheLowSixBits) {
  pc::SetRGBPalette(61, 246, 246, 29);
  EXPECT_EQ(frame().dac(61), (std::array<std::uint8_t, 3>{54, 54, 29}));
  EXPECT_EQ(frame().ColourRgb(13), (pc::Rgb8{219, 219, 117}));
  pc::SetRGBPalette(7, 165, 157, 157);
  EXPECT_EQ(frame().dac(7), (std::array<std::uint8_t, 3>{37, 29, 29}));
}

TEST(FrameTest, StandardColoursShowThroughPaletteAndDac) {
  Frame frame;
  frame.Reset(pc::GraphicsModeKind::kVga16);
  const std::array<pc::Rgb8, 16> kStandard = {{
      {0, 0, 0},
      {0, 0, 170},
      {0, 170, 0},
      {0, 170, 170},
      {170, 0, 0},
      {170, 0, 170},
      {170, 85, 0},
      {170, 170, 170},
      {85, 85, 85},
      {85, 85, 255},
      {85, 255, 85},
      {85, 255, 255},
      {255, 85, 85},
      {255, 85, 255},
      {255, 255, 85},
      {255, 255, 255},
  }};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(frame.ColourRgb(c), kStandard[c]) << "colour " << c;
  EXPECT_EQ(frame.palette_register(6), 20);
  EXPECT_EQ(frame.palette_register(8), 56);

  frame.Reset(pc::GraphicsModeKind::kIbm8514);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(frame.ColourRgb(c), kStandard[c]) << "colour " << c;
  frame.set_dac(100, 63, 0, 0xFF);
  EXPECT_EQ(frame.ColourRgb(100), (pc::Rgb8{255, 0, 255})) << "straight through the DAC";

  frame.Reset(pc::GraphicsModeKind::kMcga2);
  EXPECT_EQ(frame.ColourRgb(0), (pc::Rgb8{0, 0, 0}));
  EXPECT_EQ(frame.ColourRgb(7), (pc::Rgb8{255, 255, 255}));
}

TEST_F(MachineTest, DetectGraphNamesTheDriverAndItsBestMode) {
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
    Boot(c.adapter);
    std::int16_t driver = 99, mode = 99;
    pc::DetectGraph(driver, mode);
    EXPECT_EQ(driver, c.driver) << "adapter " << int(c.adapter);
    EXPECT_EQ(mode, c.mode) << "adapter " << int(c.adapter);
    EXPECT_EQ(pc::GraphResult(), driver < 0 ? pc::grNotDetected : pc::grOk);
  }
}

TEST_F(MachineTest, Ibm8514DriverComesFromItsFile) {
  struct FileCase {
    std::optional<std::vector<std::uint8_t>> file;
    std::int16_t result;
    std::string message;
  };
  std::vector<std::uint8_t> wrong_signature = DriverFile();
  wrong_signature[1] = 'K';
  const std::vector<FileCase> cases = {
      {std::nullopt, pc::grFileNotFound, "Device driver file not found (IBM8514.BGI)"},
      {wrong_signature, pc::grInvalidDriver, "Invalid device driver file (IBM8514.BGI)"},
      {std::vector<std::uint8_t>{'p', 'k'}, pc::grInvalidDriver,
       "Invalid device driver file (IBM8514.BGI)"},
      {DriverFile(64 * 1024 + 1), pc::grInvalidDriver, "Invalid device driver file (IBM8514.BGI)"},
      {DriverFile(64 * 1024), pc::grOk, "No error"},
  };
  for (const FileCase& c : cases) {
    host_.files.clear();
    if (c.file) host_.files["IBM8514.BGI"] = *c.file;
    Boot(pc::Adapter::kIbm8514);
    std::int16_t driver = pc::kIbm8514Driver, mode = 0;
    pc::InitGraph(driver, mode, "");
    const std::int16_t result = pc::GraphResult();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(pc::GraphErrorMsg(result), c.message);
    EXPECT_EQ(pc::GraphResult(), pc::grOk) << "reading the result resets it";
    EXPECT_EQ(driver, c.result == pc::grOk ? pc::kIbm8514Driver : c.result);
    EXPECT_EQ(machine_->graphics_on(), c.result == pc::grOk);
  }
  EXPECT_EQ(frame().mode(), pc::GraphicsModeKind::kIbm8514);
  EXPECT_EQ(host_.files_asked.back(), "IBM8514.BGI");
}

TEST_F(MachineTest, Ibm8514PageDrawsAllColourNumbers) {
  host_.files["IBM8514.BGI"] = DriverFile();
  Boot(pc::Adapter::kIbm8514);
  std::int16_t driver = pc::kIbm8514Driver, mode = 0;
  pc::InitGraph(driver, mode, "");
  pc::SetColor(200);
  pc::LineTo(0, 0);
  EXPECT_EQ(frame().Pixel(0, 0), 200);
  pc::SetRGBPalette(200, 0x3F, 0x40, 0x41);
  EXPECT_EQ(frame().ColourRgb(200), (pc::Rgb8{255, 0, 4}));
}

TEST_F(MachineTest, DriverPathPrefixesTheFileName) {
  Boot(pc::Adapter::kIbm8514);
  std::int16_t driver = pc::kIbm8514Driver, mode = 0;
  pc::InitGraph(driver, mode, "C:\\BGI");
  EXPECT_EQ(host_.files_asked.back(), "C:\\BGI\\IBM8514.BGI");
  EXPECT_EQ(pc::GraphErrorMsg(pc::GraphResult()),
            "Device driver file not found (C:\\BGI\\IBM8514.BGI)");
}

TEST_F(MachineTest, LinkedDriverNeedsNoFileAndAnUnlinkedOneDoes) {
  Boot(pc::Adapter::kMcgaColour);
  std::int16_t driver = pc::kMcgaDriver, mode = 5;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(driver, pc::grFileNotFound);
  EXPECT_EQ(pc::GraphErrorMsg(pc::GraphResult()), "Device driver file not found (CGA.BGI)");

  EXPECT_EQ(pc::RegisterBGIdriver(pc::LinkedDriver::kCga), pc::kCgaDriver);
  driver = pc::kMcgaDriver;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(pc::GraphResult(), pc::grOk);
  EXPECT_EQ(host_.files_asked.size(), 1u) << "the linked driver was not looked for";
  EXPECT_EQ(frame().mode(), pc::GraphicsModeKind::kMcga2);
}

TEST_F(MachineTest, ModeTheDriverDoesNotHaveIsInvalid) {
  Boot();
  pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga);
  std::int16_t driver = pc::kVgaDriver, mode = 3;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(driver, pc::grInvalidMode);
  EXPECT_EQ(pc::GraphErrorMsg(pc::GraphResult()), "Invalid graphics mode for selected driver");
  EXPECT_FALSE(machine_->graphics_on());
}

TEST_F(MachineTest, ShorterModeClipsToItsPage) {
  Boot(pc::Adapter::kEgaColour);
  pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga);
  std::int16_t driver = pc::kEgaDriver, mode = 1;  // 640 x 350
  pc::InitGraph(driver, mode, "");
  ASSERT_EQ(pc::GraphResult(), pc::grOk);
  pc::Bar(0, 0, 639, 479);
  EXPECT_EQ(frame().Pixel(639, 349), 15);
  EXPECT_EQ(frame().Pixel(0, 350), 0);
}

TEST_F(MachineTest, DrawingBeforeInitGraphChangesNothing) {
  Boot();
  pc::Bar(0, 0, 10, 10);
  EXPECT_EQ(pc::GraphResult(), pc::grNoInitGraph);
  EXPECT_EQ(frame().Pixel(5, 5), 0);
}

TEST_F(MachineTest, AutodetectStartsTheDetectedMode) {
  Boot(pc::Adapter::kVgaMono);
  pc::RegisterBGIdriver(pc::LinkedDriver::kEgaVga);
  std::int16_t driver = pc::kDetect, mode = 0;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(pc::GraphResult(), pc::grOk);
  EXPECT_EQ(driver, pc::kVgaDriver);
  EXPECT_EQ(mode, 2);

  Boot(pc::Adapter::kMda);
  driver = pc::kDetect;
  pc::InitGraph(driver, mode, "");
  EXPECT_EQ(driver, pc::grNotDetected);
  EXPECT_EQ(pc::GraphErrorMsg(pc::GraphResult()), "Graphics hardware not detected");
}

TEST_F(MachineTest, RefusedRegistrationNamesItsFile) {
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
    host_.setup.refused_registration = c.name;
    Boot();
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
    const std::int16_t result = pc::GraphResult();
    EXPECT_EQ(result, c.code) << c.name;
    EXPECT_EQ(pc::GraphErrorMsg(result), c.message);
  }
}

TEST_F(MachineTest, StrokedFontMustBeLinkedBeforeItIsSelected) {
  Boot();
  EXPECT_EQ(pc::RegisterBGIfont(pc::LinkedFont::kTriplex), pc::kTriplexFont);
  pc::SetTextStyle(pc::kSansSerifFont, pc::kHorizDir, 4);
  EXPECT_EQ(pc::GraphResult(), pc::grInvalidFontNum);
  EXPECT_EQ(pc::GraphErrorMsg(pc::grInvalidFontNum), "Invalid font number");
  pc::SetTextStyle(pc::kTriplexFont, pc::kHorizDir, 4);
  EXPECT_EQ(pc::GraphResult(), pc::grOk);
}

TEST(GraphErrorMsgTest, CodesWithoutAFile) {
  GraphicsTestHost host;
  pc::Machine machine(host);
  pc::MachineScope scope(machine);
  EXPECT_EQ(pc::GraphErrorMsg(-5), "Not enough memory to load driver");
  EXPECT_EQ(pc::GraphErrorMsg(-11), "Graphics error");
  EXPECT_EQ(pc::GraphErrorMsg(-7), "Graphics error (-7)");
  EXPECT_EQ(pc::GraphErrorMsg(-15), "Graphics error (-15)");
}

TEST_F(GraphicsTest, RestoreCrtModeLeavesAnEmptyTextScreen) {
  machine_->ConsoleGoto(10, 5);
  machine_->ConsoleWrite("left over");
  pc::RestoreCrtMode();
  EXPECT_FALSE(machine_->graphics_on());
  EXPECT_FALSE(host_.graphics_mode);
  EXPECT_EQ(machine_->text_screen().cursor_column(), 1);
  EXPECT_EQ(machine_->text_screen().cursor_row(), 1);
  EXPECT_EQ(machine_->text_screen().RowText(5), std::string(80, ' '));
}

}  // namespace
