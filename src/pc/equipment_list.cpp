// The equipment list (interrupt 11h), as the adapter of the machine sets its
// video bits.
#include <cstdint>

#include "pc/interrupt_handlers.h"

namespace pc {

// Bits 4 and 5: the initial video mode, 00 for adapters with a BIOS of their
// own, 10 for 80 x 25 colour, 11 for 80 x 25 monochrome.
std::uint16_t EquipmentWord(Adapter adapter) {
  constexpr std::uint16_t kDisketteAndMaths = 0x0001 | 0x0002;
  switch (adapter) {
    case Adapter::kMda:
    case Adapter::kHercules:
      return kDisketteAndMaths | 0x30;
    case Adapter::kCga:
      return kDisketteAndMaths | 0x20;
    default:
      return kDisketteAndMaths;
  }
}

}  // namespace pc
