// The mouse driver's interrupt (33h): reset, show, hide, status, placing
// the pointer and its ranges.
#include <cstdint>

#include "pc/interrupt_handlers.h"
#include "pc/machine.h"

namespace pc {

void MouseInterrupt(Machine& machine, Registers& r) {
  MouseDriver& mouse = machine.mouse();
  // Without a driver the interrupt returns at once: AX = 0 stays 0, so a
  // reset reports no mouse.
  if (!mouse.present()) return;
  switch (r.ax) {
    case 0:
      mouse.Reset();
      r.ax = 0xFFFF;
      r.bx = mouse.button_count();
      break;
    case 1:
      mouse.Show();
      break;
    case 2:
      mouse.Hide();
      break;
    case 3:
      machine.PollHost();
      r.bx = mouse.buttons_held();
      r.cx = static_cast<std::uint16_t>(mouse.x());
      r.dx = static_cast<std::uint16_t>(mouse.y());
      break;
    case 4:
      mouse.MoveTo(static_cast<std::int16_t>(r.cx), static_cast<std::int16_t>(r.dx));
      machine.host().WarpPointer(mouse.x(), mouse.y());
      break;
    case 7:
      mouse.SetHorizontalRange(static_cast<std::int16_t>(r.cx), static_cast<std::int16_t>(r.dx));
      break;
    case 8:
      mouse.SetVerticalRange(static_cast<std::int16_t>(r.cx), static_cast<std::int16_t>(r.dx));
      break;
    default:
      return;
  }
  machine.PointerChanged();
}

}  // namespace pc
