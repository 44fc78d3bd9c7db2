// The graphics library's state behind the free functions of graphics.h: the
// mode, the result of the last operation, the drawing and text settings, and
// the fonts and drivers linked in.
//
// Index: detection and start; results; colours; drawing; text; linking.
//
// Where the interface it offers leaves room, this library chooses:
// - Modes: those whose page fits the 640 x 480 frame (640 wide, up to 480
//   high); a driver's other modes are invalid. A driver not linked is read
//   from its file, bounded and checked by its signature only, never run.
// - Colours: the page keeps colour numbers 0..15 (0..255 on the IBM 8514),
//   also in the two-colour modes, whose display shows every colour but 0 lit.
// - Text: horizontal only. The anchor is the text's left, centre or right
//   column and its top, centre or bottom row; right and bottom are the last
//   column and row the text covers. Size 0 is a font's natural size; sizes
//   stop at 10.
// - Drawing before InitGraph changes nothing and leaves grNoInitGraph.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/graphics.h"
#include "pc/painter.h"

namespace pc {

class Machine;
class StrokedFont;

class GraphicsLibrary {
 public:
  // Driver files are read with this bound; a larger file is not a driver.
  static constexpr std::size_t kMaxDriverFileBytes = 64 * 1024;

  explicit GraphicsLibrary(Machine& machine);

  // Detection and start.
  void DetectGraph(std::int16_t& driver, std::int16_t& mode);
  void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view driver_path);
  void RestoreCrtMode();

  // Results.
  std::int16_t GraphResult();
  std::string GraphErrorMsg(std::int16_t code) const;

  // Colours.
  void SetRGBPalette(std::int16_t colour_register, std::int16_t red, std::int16_t green,
                     std::int16_t blue);
  void SetColor(std::uint16_t colour);
  void SetFillStyle(std::uint16_t pattern, std::uint16_t colour);

  // Drawing.
  void Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  void MoveTo(std::int16_t x, std::int16_t y);
  void LineTo(std::int16_t x, std::int16_t y);
  void FloodFill(std::int16_t x, std::int16_t y, std::uint16_t border);

  // Text.
  void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text);
  void SetTextJustify(std::uint16_t horizontal, std::uint16_t vertical);
  void SetTextStyle(std::uint16_t font, std::uint16_t direction, std::uint16_t size);

  // Linking.
  std::int16_t RegisterBGIfont(LinkedFont font);
  std::int16_t RegisterBGIdriver(LinkedDriver driver);

 private:
  void Fail(std::int16_t code, std::string_view file = {});
  // Loads the driver for `driver` (linked, or from its file); false with the
  // result set when there is none.
  bool LoadDriver(std::int16_t driver, std::string_view driver_path);
  void StartMode(GraphicsModeKind kind, int width, int height, std::uint8_t max_colour);
  // Drawing needs a mode; before InitGraph it changes nothing.
  bool Drawable();
  std::uint8_t Colour(std::uint16_t colour) const;
  const StrokedFont* SelectedStrokedFont() const;

  Machine& machine_;
  Painter painter_;
  bool initialised_ = false;

  std::int16_t result_ = grOk;
  std::string failed_file_;  // of the last driver or font operation that failed

  std::uint8_t colour_mask_ = 15;
  std::uint8_t colour_ = 15;
  FillPattern fill_ = FillPattern::Solid(15);
  int current_x_ = 0;
  int current_y_ = 0;

  std::uint16_t font_ = kDefaultFont;
  std::uint16_t text_size_ = 1;
  std::uint16_t justify_horizontal_ = kLeftText;
  std::uint16_t justify_vertical_ = kTopText;

  // By font number; the default font is always there.
  std::array<bool, kSansSerifFont + 1> font_linked_ = {true, false, false, false};
  std::array<bool, 5> driver_linked_{};  // by LinkedDriver
};

}  // namespace pc
