// Intr: a software interrupt, handed to the service that answers it.
#include <cstdint>

#include "pc/dos.h"
#include "pc/interrupt_handlers.h"
#include "pc/machine.h"

namespace pc {

void Intr(std::uint8_t interrupt, Registers& registers) {
  Machine& machine = Machine::Current();
  switch (interrupt) {
    case 0x10:
      VideoBios(machine, registers);
      break;
    case 0x11:
      registers.ax = EquipmentWord(machine.setup().adapter);
      break;
    case 0x21:
      MsDos(registers);
      break;
    case 0x33:
      MouseInterrupt(machine, registers);
      break;
    default:
      break;
  }
}

}  // namespace pc
