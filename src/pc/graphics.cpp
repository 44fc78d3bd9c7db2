/*
 * Forwards the program's graphics calls to the library object owned by the current machine.
 * Nothing is stored here, so settings made by one call reach a later one only through that object.
 */
#include "pc/graphics.h"

#include "pc/graphics_library.h"
#include "pc/machine.h"

namespace pc {
namespace {

// Looked up on each call and not cached, because a later run can build a new machine and a kept
// reference would dangle.
GraphicsLibrary& Library() { return Machine::Current().graphics(); }

}  // namespace

void DetectGraph(std::int16_t& driver, std::int16_t& mode) { Library().DetectGraph(driver, mode); }

void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view driver_path) {
  Library().InitGraph(driver, mode, driver_path);
}

// Reading clears the code, so a caller that needs it twice must keep it, as StartGraphics does for
// its test and its message.
std::int16_t GraphResult() { return Library().GraphResult(); }

std::string GraphErrorMsg(std::int16_t code) { return Library().GraphErrorMsg(code); }

void RestoreCrtMode() { Library().RestoreCrtMode(); }

void SetRGBPalette(std::int16_t colour_register, std::int16_t red, std::int16_t green,
                   std::int16_t blue) {
  Library().SetRGBPalette(colour_register, red, green, blue);
}

void SetColor(std::uint16_t colour) { Library().SetColor(colour); }

void SetFillStyle(std::uint16_t pattern, std::uint16_t colour) {
  Library().SetFillStyle(pattern, colour);
}

void Bar(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  Library().Bar(x1, y1, x2, y2);
}

void MoveTo(std::int16_t x, std::int16_t y) { Library().MoveTo(x, y); }

// Draws from the current position, so a MoveTo has to come first to place the start of a figure.
void LineTo(std::int16_t x, std::int16_t y) { Library().LineTo(x, y); }

void FloodFill(std::int16_t x, std::int16_t y, std::uint16_t border) {
  Library().FloodFill(x, y, border);
}

void OutTextXY(std::int16_t x, std::int16_t y, std::string_view text) {
  Library().OutTextXY(x, y, text);
}

void SetTextJustify(std::uint16_t horizontal, std::uint16_t vertical) {
  Library().SetTextJustify(horizontal, vertical);
}

void SetTextStyle(std::uint16_t font, std::uint16_t direction, std::uint16_t size) {
  Library().SetTextStyle(font, direction, size);
}

std::int16_t RegisterBGIfont(LinkedFont font) { return Library().RegisterBGIfont(font); }

std::int16_t RegisterBGIdriver(LinkedDriver driver) { return Library().RegisterBGIdriver(driver); }

}  // namespace pc
