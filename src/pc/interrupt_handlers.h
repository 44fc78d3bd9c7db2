// The services behind Intr, one to an interrupt, each in a file of its own.
#pragma once

#include <cstdint>

#include "pc/dos.h"
#include "pc/machine.h"

namespace pc {

// Interrupt 10h.
void VideoBios(Machine& machine, Registers& r);
// Interrupt 11h: the equipment word for AX.
std::uint16_t EquipmentWord(Adapter adapter);
// Interrupt 33h.
void MouseInterrupt(Machine& machine, Registers& r);

}  // namespace pc
