// The mouse services over the mouse driver (software interrupt 33h).
#pragma once

#include <cstdint>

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

}  // namespace pastorion
