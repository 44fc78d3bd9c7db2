#include "hw/mouse_services.h"

#include <memory>
#include <utility>

#include "hw/cursor_shape.h"
#include "hw/mouse_services_es.h"
#include "pc/crt.h"
#include "pc/dos.h"
#include "pc/graphics.h"
#include "pc/system.h"
#include "run_state/edition.h"
#include "run_state/run_state.h"

namespace pastorion {
namespace {

constexpr std::size_t kWorkAreaBytes = 257;

constexpr MouseCheckWords kMouseCheckWords{
    "Mouse Error: Mouse not installed!",
    {"Mouse Mode: Microsoft Mouse Mode", "Mouse Mode: PC Mouse Mode",
     "Mouse Mode: Unrecognised Mouse Mode"}};

// The driver calls share the run's one register record.
pc::Registers& DriverRegisters() { return RunState::Current().MouseRegisters; }

void CallDriver(std::uint16_t function) {
  pc::Registers& registers = DriverRegisters();
  registers.ax = function;
  pc::Intr(0x33, registers);
}

void ReadButtonsAndPosition() { CallDriver(3); }

void MouseExitStep() {
  RunState& run = RunState::Current();
  pc::ExitProc() = run.PreviousExitStep;
  run.MouseWorkArea.reset();
  MouseInit();
}

}  // namespace

void StartMouseServices() {
  RunState& run = RunState::Current();
  run.MouseWorkArea = std::make_unique<std::uint8_t[]>(kWorkAreaBytes);
  MouseInit();
  run.PreviousExitStep = pc::ExitProc();
  pc::ExitProc() = MouseExitStep;
}

void MouseInit() {
  RunState& run = RunState::Current();
  pc::Registers& registers = run.MouseRegisters;
  registers.bx = 0;
  CallDriver(0);
  run.MousePresent = registers.ax != 0;
  if (registers.bx & 2) {
    run.MouseMode = 0;
  } else if (registers.bx & 1) {
    run.MouseMode = 1;
  } else {
    run.MouseMode = 2;
  }
  const int columns = run.TextColumns;
  const int rows = run.TextRows;
  MouseSetRange(0, 0, static_cast<std::uint16_t>(8 * columns - 1),
                static_cast<std::uint16_t>(8 * rows - 1));
  MouseMoveTo(static_cast<std::int16_t>(4 * columns), static_cast<std::int16_t>(4 * rows));
}

void MouseShow() { CallDriver(1); }

void MouseHide() { CallDriver(2); }

bool MouseReleased(std::uint8_t button_mask) {
  ReadButtonsAndPosition();
  return (button_mask & DriverRegisters().bx) == 0;
}

std::int16_t MouseX() {
  ReadButtonsAndPosition();
  return static_cast<std::int16_t>(DriverRegisters().cx);
}

std::int16_t MouseY() {
  ReadButtonsAndPosition();
  return static_cast<std::int16_t>(DriverRegisters().dx);
}

void MouseMoveTo(std::int16_t x, std::int16_t y) {
  pc::Registers& registers = DriverRegisters();
  registers.cx = static_cast<std::uint16_t>(x);
  registers.dx = static_cast<std::uint16_t>(y);
  CallDriver(4);
}

void MouseSetRange(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  pc::Registers& registers = DriverRegisters();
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
  const RunState& run = RunState::Current();
  const MouseCheckWords& words = InEdition(kMouseCheckWords, es::MouseCheck());
  if (!run.MousePresent) {
    pc::RestoreCrtMode();
    pc::Write(words.no_mouse);
    RestoreNormalCursor();
    pc::Halt(0);
  }
  pc::WriteLn(words.mode_lines.at(run.MouseMode));
  MouseSetRange(10, 10, 630, 460);
}

}  // namespace pastorion
