// Index: the tables (modes, driver files, linked drivers and fonts, the
// thick-slash pattern); then the library by section: detection and start
// (DetectGraph, InitGraph, the driver files, RestoreCrtMode); results
// (GraphResult, GraphErrorMsg); colours (SetColor, SetFillStyle,
// SetRGBPalette); drawing (Bar, MoveTo, LineTo, FloodFill); text (OutTextXY,
// SetTextJustify, SetTextStyle); linking (RegisterBGIfont, RegisterBGIdriver).

#include "pc/graphics_library.h"

#include <algorithm>
#include <array>
#include <optional>

#include "pc/bitmap_font.h"
#include "pc/machine.h"
#include "pc/stroked_font.h"

namespace pc {

namespace {

struct ModeInfo {
  std::int16_t driver;
  std::int16_t mode;
  int width;
  int height;
  GraphicsModeKind kind;
  std::uint8_t max_colour;
};

// The modes whose page fits the 640 x 480 frame. The drivers' other modes
// (320 x 200, 720 wide, 1024 x 768) are refused as invalid.
constexpr std::array<ModeInfo, 14> kModes = {{
    {kCgaDriver, 4, 640, 200, GraphicsModeKind::kMcga2, 1},
    {kMcgaDriver, 4, 640, 200, GraphicsModeKind::kMcga2, 1},
    {kMcgaDriver, 5, 640, 480, GraphicsModeKind::kMcga2, 1},
    {kEgaDriver, 0, 640, 200, GraphicsModeKind::kVga16, 15},
    {kEgaDriver, 1, 640, 350, GraphicsModeKind::kVga16, 15},
    {kEga64Driver, 0, 640, 200, GraphicsModeKind::kVga16, 15},
    {kEga64Driver, 1, 640, 350, GraphicsModeKind::kVga16, 3},
    {kEgaMonoDriver, 3, 640, 350, GraphicsModeKind::kMcga2, 1},
    {kIbm8514Driver, 0, 640, 480, GraphicsModeKind::kIbm8514, 255},
    {kAtt400Driver, 4, 640, 200, GraphicsModeKind::kMcga2, 1},
    {kAtt400Driver, 5, 640, 400, GraphicsModeKind::kMcga2, 1},
    {kVgaDriver, 0, 640, 200, GraphicsModeKind::kVga16, 15},
    {kVgaDriver, 1, 640, 350, GraphicsModeKind::kVga16, 15},
    {kVgaDriver, 2, 640, 480, GraphicsModeKind::kVga16, 15},
}};

const ModeInfo* FindMode(std::int16_t driver, std::int16_t mode) {
  for (const ModeInfo& info : kModes) {
    if (info.driver == driver && info.mode == mode) return &info;
  }
  return nullptr;
}

struct DriverFile {
  std::int16_t driver;
  std::optional<LinkedDriver> linked;  // the linked driver that serves it
  std::string_view file;
};

constexpr std::array<DriverFile, 10> kDriverFiles = {{
    {kCgaDriver, LinkedDriver::kCga, "CGA.BGI"},
    {kMcgaDriver, LinkedDriver::kCga, "CGA.BGI"},
    {kEgaDriver, LinkedDriver::kEgaVga, "EGAVGA.BGI"},
    {kEga64Driver, LinkedDriver::kEgaVga, "EGAVGA.BGI"},
    {kEgaMonoDriver, LinkedDriver::kEgaVga, "EGAVGA.BGI"},
    {kIbm8514Driver, std::nullopt, "IBM8514.BGI"},
    {kHercMonoDriver, LinkedDriver::kHercules, "HERC.BGI"},
    {kAtt400Driver, LinkedDriver::kAtt, "ATT.BGI"},
    {kVgaDriver, LinkedDriver::kEgaVga, "EGAVGA.BGI"},
    {kPc3270Driver, LinkedDriver::kPc3270, "PC3270.BGI"},
}};

const DriverFile* FindDriverFile(std::int16_t driver) {
  for (const DriverFile& entry : kDriverFiles) {
    if (entry.driver == driver) return &entry;
  }
  return nullptr;
}

struct LinkedDriverInfo {
  std::string_view name;  // as the program names it
  std::string_view file;
  std::int16_t number;  // RegisterBGIdriver's result
};

// Indexed by LinkedDriver.
constexpr std::array<LinkedDriverInfo, 5> kLinkedDrivers = {{
    {"AT&T", "ATT.BGI", kAtt400Driver},
    {"CGA", "CGA.BGI", kCgaDriver},
    {"EGA-VGA", "EGAVGA.BGI", kVgaDriver},
    {"Hercules", "HERC.BGI", kHercMonoDriver},
    {"PC-3270", "PC3270.BGI", kPc3270Driver},
}};

struct LinkedFontInfo {
  std::string_view name;
  std::string_view file;
  std::uint16_t number;
};

// Indexed by LinkedFont.
constexpr std::array<LinkedFontInfo, 3> kLinkedFonts = {{
    {"SansSerif", "SANS.CHR", kSansSerifFont},
    {"Triplex", "TRIP.CHR", kTriplexFont},
    {"Small", "LITT.CHR", kSmallFont},
}};

// Every driver file starts with this; nothing else of it is read.
constexpr std::string_view kDriverSignature =
    "pk\x08\x08"
    "BGI";

constexpr std::array<std::uint8_t, 8> kThickSlashRows = {0xE0, 0xC1, 0x83, 0x07,
                                                         0x0E, 0x1C, 0x38, 0x70};
constexpr std::uint16_t kEmptyFill = 0;
constexpr std::uint16_t kMaxTextSize = 10;

std::string DriverFileName(std::string_view driver_path, std::string_view file) {
  std::string name(driver_path);
  if (!name.empty() && name.back() != '\\' && name.back() != ':') name += '\\';
  return name + std::string(file);
}

bool IsDriverFile(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() <= GraphicsLibrary::kMaxDriverFileBytes &&
         bytes.size() >= kDriverSignature.size() &&
         std::equal(kDriverSignature.begin(), kDriverSignature.end(), bytes.begin(),
                    [](char expected, std::uint8_t byte) {
                      return static_cast<std::uint8_t>(expected) == byte;
                    });
}

}  // namespace

GraphicsLibrary::GraphicsLibrary(Machine& machine) : machine_(machine), painter_(machine.frame()) {}

// Detection and start.

void GraphicsLibrary::DetectGraph(std::int16_t& driver, std::int16_t& mode) {
  mode = 0;
  switch (machine_.setup().adapter) {
    case Adapter::kVgaColour:
    case Adapter::kVgaMono:
      driver = kVgaDriver;
      mode = 2;
      return;
    case Adapter::kMcgaColour:
    case Adapter::kMcgaMono:
      driver = kMcgaDriver;
      mode = 5;
      return;
    case Adapter::kIbm8514:
      driver = kIbm8514Driver;
      mode = 1;
      return;
    case Adapter::kEgaColour:
      driver = kEgaDriver;
      mode = 1;
      return;
    case Adapter::kEgaMono:
      driver = kEgaMonoDriver;
      mode = 3;
      return;
    case Adapter::kCga:
      driver = kCgaDriver;
      mode = 4;
      return;
    case Adapter::kHercules:
      driver = kHercMonoDriver;
      return;
    case Adapter::kMda:
    case Adapter::kNone:
      break;
  }
  driver = grNotDetected;
  Fail(grNotDetected);
}

void GraphicsLibrary::InitGraph(std::int16_t& driver, std::int16_t& mode,
                                std::string_view driver_path) {
  if (driver == kDetect) {
    DetectGraph(driver, mode);
    if (driver < 0) return;
  }
  if (FindDriverFile(driver) == nullptr) {
    Fail(grError);
    driver = grError;
    return;
  }
  if (!LoadDriver(driver, driver_path)) {
    driver = result_;
    return;
  }
  const ModeInfo* info = FindMode(driver, mode);
  if (info == nullptr) {
    Fail(grInvalidMode);
    driver = grInvalidMode;
    return;
  }
  StartMode(info->kind, info->width, info->height, info->max_colour);
}

bool GraphicsLibrary::LoadDriver(std::int16_t driver, std::string_view driver_path) {
  const DriverFile& entry = *FindDriverFile(driver);
  if (entry.linked && driver_linked_[static_cast<std::size_t>(*entry.linked)]) return true;
  // A driver that is not linked comes from its file. Only its signature is
  // checked: nothing of it is run, we draw the mode ourselves.
  const std::string name = DriverFileName(driver_path, entry.file);
  const auto bytes = machine_.host().ReadFile(name, kMaxDriverFileBytes);
  if (!bytes) {
    Fail(grFileNotFound, name);
    return false;
  }
  if (!IsDriverFile(*bytes)) {
    Fail(grInvalidDriver, name);
    return false;
  }
  return true;
}

void GraphicsLibrary::StartMode(GraphicsModeKind kind, int width, int height,
                                std::uint8_t max_colour) {
  machine_.frame().Reset(kind);
  painter_.SetPage(width, height);
  colour_mask_ = kind == GraphicsModeKind::kIbm8514 ? 255 : 15;
  colour_ = max_colour;
  fill_ = FillPattern::Solid(max_colour);
  current_x_ = 0;
  current_y_ = 0;
  font_ = kDefaultFont;
  text_size_ = 1;
  justify_horizontal_ = kLeftText;
  justify_vertical_ = kTopText;
  initialised_ = true;
  result_ = grOk;
  machine_.SetGraphicsOn(true);
  machine_.MarkFrameDirty();
}

void GraphicsLibrary::RestoreCrtMode() {
  if (!Drawable()) return;
  machine_.SetGraphicsOn(false);
  machine_.ConsoleClear();
}

// Results.

void GraphicsLibrary::Fail(std::int16_t code, std::string_view file) {
  result_ = code;
  if (!file.empty()) failed_file_ = file;
}

std::int16_t GraphicsLibrary::GraphResult() {
  const std::int16_t result = result_;
  result_ = grOk;
  return result;
}

std::string GraphicsLibrary::GraphErrorMsg(std::int16_t code) const {
  switch (code) {
    case grOk:
      return "No error";
    case grNoInitGraph:
      return "(BGI) graphics not installed";
    case grNotDetected:
      return "Graphics hardware not detected";
    case grFileNotFound:
      return "Device driver file not found (" + failed_file_ + ")";
    case grInvalidDriver:
      return "Invalid device driver file (" + failed_file_ + ")";
    case grNoLoadMem:
      return "Not enough memory to load driver";
    case grInvalidMode:
      return "Invalid graphics mode for selected driver";
    case grError:
      return "Graphics error";
    case grIOerror:
      return "Graphics I/O error";
    case grInvalidFont:
      return "Invalid font file (" + failed_file_ + ")";
    case grInvalidFontNum:
      return "Invalid font number";
    default:
      return "Graphics error (" + std::to_string(code) + ")";
  }
}

// Colours.

std::uint8_t GraphicsLibrary::Colour(std::uint16_t colour) const {
  return static_cast<std::uint8_t>(colour & colour_mask_);
}

void GraphicsLibrary::SetRGBPalette(std::int16_t colour_register, std::int16_t red,
                                    std::int16_t green, std::int16_t blue) {
  if (!Drawable()) return;
  if (colour_register < 0 || colour_register >= Frame::kDacRegisters) {
    Fail(grError);
    return;
  }
  machine_.frame().set_dac(colour_register, static_cast<std::uint8_t>(red),
                           static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue));
  machine_.MarkFrameDirty();
}

void GraphicsLibrary::SetColor(std::uint16_t colour) { colour_ = Colour(colour); }

void GraphicsLibrary::SetFillStyle(std::uint16_t pattern, std::uint16_t colour) {
  switch (pattern) {
    case kEmptyFill:
      fill_ = FillPattern{};
      break;
    case kSolidFill:
      fill_ = FillPattern::Solid(Colour(colour));
      break;
    case kThickSlashFill:
      fill_ = FillPattern{kThickSlashRows, Colour(colour)};
      break;
    default:
      Fail(grError);
      break;
  }
}

// Drawing.

bool GraphicsLibrary::Drawable() {
  if (!initialised_) Fail(grNoInitGraph);
  return initialised_;
}

void GraphicsLibrary::Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  if (!Drawable()) return;
  painter_.FillRect(x1, y1, x2, y2, fill_);
  machine_.MarkFrameDirty();
}

void GraphicsLibrary::MoveTo(std::int16_t x, std::int16_t y) {
  current_x_ = x;
  current_y_ = y;
}

void GraphicsLibrary::LineTo(std::int16_t x, std::int16_t y) {
  if (!Drawable()) return;
  painter_.DrawLine(current_x_, current_y_, x, y, colour_);
  current_x_ = x;
  current_y_ = y;
  machine_.MarkFrameDirty();
}

void GraphicsLibrary::FloodFill(std::int16_t x, std::int16_t y, std::uint16_t border) {
  if (!Drawable()) return;
  painter_.FloodFill(x, y, Colour(border), fill_);
  machine_.MarkFrameDirty();
}

// Text.

const StrokedFont* GraphicsLibrary::SelectedStrokedFont() const {
  switch (font_) {
    case kTriplexFont:
      return &TriplexFont();
    case kSmallFont:
      return &SmallFont();
    case kSansSerifFont:
      return &SansSerifFont();
    default:
      return nullptr;
  }
}

// The anchor (x, y) is the text's left, centre or right column and its top,
// centre or bottom row: right and bottom name the last column and row.
void GraphicsLibrary::OutTextXY(std::int16_t x, std::int16_t y, std::string_view text) {
  if (!Drawable()) return;
  const StrokedFont* stroked = SelectedStrokedFont();
  const int width = stroked ? stroked->Width(text, text_size_)
                            : static_cast<int>(text.size()) * kBitmapCellSize * text_size_;
  const int height = stroked ? stroked->Height(text_size_) : kBitmapCellSize * text_size_;
  int left = x;
  if (justify_horizontal_ == kCenterText) left -= width / 2;
  if (justify_horizontal_ == kRightText) left -= width - 1;
  int top = y;
  if (justify_vertical_ == kCenterText) top -= height / 2;
  if (justify_vertical_ == kBottomText) top -= height - 1;
  if (stroked) {
    stroked->Draw(painter_, left, top, text, colour_, text_size_);
  } else {
    DrawBitmapText(painter_, left, top, text, colour_, text_size_, machine_.code_page());
  }
  machine_.MarkFrameDirty();
}

void GraphicsLibrary::SetTextJustify(std::uint16_t horizontal, std::uint16_t vertical) {
  if (horizontal > kRightText || vertical > kTopText) {
    Fail(grError);
    return;
  }
  justify_horizontal_ = horizontal;
  justify_vertical_ = vertical;
}

// Only horizontal text is drawn: another direction is refused with grError,
// and a stroked font must have been linked first.
void GraphicsLibrary::SetTextStyle(std::uint16_t font, std::uint16_t direction,
                                   std::uint16_t size) {
  if (direction != kHorizDir) {
    Fail(grError);
    return;
  }
  if (font >= font_linked_.size() || !font_linked_[font]) {
    Fail(grInvalidFontNum);
    return;
  }
  font_ = font;
  // Size 0 is a font's natural size.
  if (size == 0) size = font == kDefaultFont ? 1 : StrokedFont::kNaturalSize;
  text_size_ = std::min(size, kMaxTextSize);
}

// Linking.

std::int16_t GraphicsLibrary::RegisterBGIfont(LinkedFont font) {
  const LinkedFontInfo& info = kLinkedFonts[static_cast<std::size_t>(font)];
  if (machine_.setup().refused_registration == info.name) {
    Fail(grInvalidFont, info.file);
    return grInvalidFont;
  }
  font_linked_[info.number] = true;
  return static_cast<std::int16_t>(info.number);
}

std::int16_t GraphicsLibrary::RegisterBGIdriver(LinkedDriver driver) {
  const LinkedDriverInfo& info = kLinkedDrivers[static_cast<std::size_t>(driver)];
  if (machine_.setup().refused_registration == info.name) {
    Fail(grInvalidDriver, info.file);
    return grInvalidDriver;
  }
  driver_linked_[static_cast<std::size_t>(driver)] = true;
  return info.number;
}

}  // namespace pc
