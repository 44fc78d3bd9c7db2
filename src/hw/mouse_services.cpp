#include "hw/mouse_services.h"

#include <memory>
#include <utility>

#include "hw/adapter_probe.h"
#include "hw/cursor_shape.h"
#include "pc/crt.h"
#include "pc/dos.h"
#include "pc/graphics.h"
#include "pc/system.h"

namespace pastorion {
namespace {

// The driver calls share one register record.
pc::Registers registers;
// Reserved at start-up and released by the exit step; nothing reads it.
std::unique_ptr<std::uint8_t[]> work_area;
constexpr std::size_t kWorkAreaBytes = 257;
pc::ExitStep previous_exit_step = nullptr;

void CallDriver(std::uint16_t function) {
  registers.ax = function;
  pc::Intr(0x33, registers);
}

void ReadButtonsAndPosition() { CallDriver(3); }

void MouseExitStep() {
  pc::ExitProc() = previous_exit_step;
  work_area.reset();
  MouseInit();
}

}  // namespace

MouseState Mouse;

void ResetMouseServices() {
  Mouse = {};
  registers = {};
  work_area.reset();
  previous_exit_step = nullptr;
}

void StartMouseServices() {
  work_area = std::make_unique<std::uint8_t[]>(kWorkAreaBytes);
  MouseInit();
  previous_exit_step = pc::ExitProc();
  pc::ExitProc() = MouseExitStep;
}

void MouseInit() {
  registers.bx = 0;
  CallDriver(0);
  Mouse.MousePresent = registers.ax != 0;
  if (registers.bx & 2) {
    Mouse.MouseMode = 0;
  } else if (registers.bx & 1) {
    Mouse.MouseMode = 1;
  } else {
    Mouse.MouseMode = 2;
  }
  const int columns = ProbedTextScreen.TextColumns;
  const int rows = ProbedTextScreen.TextRows;
  MouseSetRange(0, 0, static_cast<std::uint16_t>(8 * columns - 1),
                static_cast<std::uint16_t>(8 * rows - 1));
  MouseMoveTo(static_cast<std::int16_t>(4 * columns), static_cast<std::int16_t>(4 * rows));
}

void MouseShow() { CallDriver(1); }

void MouseHide() { CallDriver(2); }

bool MouseReleased(std::uint8_t button_mask) {
  ReadButtonsAndPosition();
  return (button_mask & registers.bx) == 0;
}

std::int16_t MouseX() {
  ReadButtonsAndPosition();
  return static_cast<std::int16_t>(registers.cx);
}

std::int16_t MouseY() {
  ReadButtonsAndPosition();
  return static_cast<std::int16_t>(registers.dx);
}

void MouseMoveTo(std::int16_t x, std::int16_t y) {
  registers.cx = static_cast<std::uint16_t>(x);
  registers.dx = static_cast<std::uint16_t>(y);
  CallDriver(4);
}

void MouseSetRange(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  registers.cx = x1;
  registers.dx = x2;
  CallDriver(7);
  registers.cx = y1;
  registers.dx = y2;
  CallDriver(8);
}

void CheckMouse() {
  MouseInit();
  pc::GotoXY(24, 1);
  if (!Mouse.MousePresent) {
    pc::RestoreCrtMode();
    pc::Write("Mouse Error: Mouse not installed!");
    RestoreNormalCursor();
    pc::Halt(0);
  }
  switch (Mouse.MouseMode) {
    case 0:
      pc::WriteLn("Mouse Mode: Microsoft Mouse Mode");
      break;
    case 1:
      pc::WriteLn("Mouse Mode: PC Mouse Mode");
      break;
    default:
      pc::WriteLn("Mouse Mode: Unrecognised Mouse Mode");
      break;
  }
  MouseSetRange(10, 10, 630, 460);
}

}  // namespace pastorion
