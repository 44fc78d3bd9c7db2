// The mouse services over the mouse driver (software interrupt 33h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pastorion {

// Module start-up: the work area, MouseInit and the exit step.
void StartMouseServices();

void MouseInit();
void MouseShow();
void MouseHide();
// True when none of the buttons in the mask (1 left, 2 right) is held.
bool MouseReleased(std::uint8_t button_mask);
std::int16_t MouseX();
std::int16_t MouseY();
void MouseMoveTo(std::int16_t x, std::int16_t y);
void MouseSetRange(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2);
// Returns only when a mouse is present; otherwise ends the run.
void CheckMouse();

// The mouse check's words: the message when no mouse is installed, and the
// line that names the mouse's mode, for MouseMode 0 (Microsoft), 1 (PC) and
// 2 (unrecognised).
struct MouseCheckWords {
  std::string_view no_mouse;
  std::array<std::string_view, 3> mode_lines;
};

}  // namespace pastorion
