// The video BIOS (interrupt 10h) and the BIOS data area's video bytes, as the
// adapter of the machine answers them.
#include <cstdint>

#include "pc/dos.h"
#include "pc/interrupt_handlers.h"
#include "pc/machine.h"

namespace pc {
namespace {

// The display combination code the video BIOS reports for an adapter.
std::uint8_t DisplayCode(Adapter adapter) {
  switch (adapter) {
    case Adapter::kNone:
      return 0x00;
    case Adapter::kMda:
    case Adapter::kHercules:
      return 0x01;
    case Adapter::kCga:
      return 0x02;
    case Adapter::kEgaColour:
      return 0x04;
    case Adapter::kEgaMono:
      return 0x05;
    case Adapter::kVgaMono:
      return 0x07;
    case Adapter::kVgaColour:
    case Adapter::kIbm8514:
      return 0x08;
    case Adapter::kMcgaMono:
      return 0x0B;
    case Adapter::kMcgaColour:
      return 0x0C;
  }
  return 0x00;
}

// Function 1Ah exists on the VGA and MCGA BIOS (an IBM 8514 sits beside a VGA).
bool HasDisplayCombination(const MachineSetup& setup) {
  if (setup.display_code >= 0) return true;
  switch (setup.adapter) {
    case Adapter::kVgaMono:
    case Adapter::kVgaColour:
    case Adapter::kIbm8514:
    case Adapter::kMcgaMono:
    case Adapter::kMcgaColour:
      return true;
    default:
      return false;
  }
}

// Function 12h with BL = 10h answers on EGA and VGA class adapters.
bool HasEgaBios(Adapter adapter) {
  switch (adapter) {
    case Adapter::kEgaMono:
    case Adapter::kEgaColour:
    case Adapter::kVgaMono:
    case Adapter::kVgaColour:
    case Adapter::kIbm8514:
      return true;
    default:
      return false;
  }
}

bool IsMonochrome(Adapter adapter) {
  return adapter == Adapter::kMda || adapter == Adapter::kHercules ||
         adapter == Adapter::kEgaMono || adapter == Adapter::kVgaMono ||
         adapter == Adapter::kMcgaMono;
}

}  // namespace

void VideoBios(Machine& machine, Registers& r) {
  const MachineSetup& setup = machine.setup();
  switch (r.ah()) {
    case 0x01:  // set cursor shape
      machine.text_screen().SetCursorShape(r.ch() & 0x1F, r.cl() & 0x1F);
      break;
    case 0x0F:  // read video mode
      r.set_al(machine.bios_video_mode());
      r.set_ah(static_cast<std::uint8_t>(setup.text_columns));
      r.set_bh(0);
      break;
    case 0x11:  // character generator: font information
      if (r.al() == 0x30 && HasEgaBios(setup.adapter)) {
        r.cx = static_cast<std::uint16_t>(setup.font_height);
        r.dx = (r.dx & 0xFF00) | static_cast<std::uint8_t>(setup.text_rows - 1);
      }
      break;
    case 0x12:  // alternate select: EGA information
      if (r.bl() == 0x10 && HasEgaBios(setup.adapter)) {
        r.set_bh(IsMonochrome(setup.adapter) ? 1 : 0);
        r.set_bl(3);  // 256 KiB
        r.cx = 0x0009;
      }
      break;
    case 0x1A:  // display combination
      if (r.al() == 0x00 && HasDisplayCombination(setup)) {
        r.set_al(0x1A);
        r.set_bl(setup.display_code >= 0 ? static_cast<std::uint8_t>(setup.display_code)
                                         : DisplayCode(setup.adapter));
        r.set_bh(0);
      }
      break;
    default:
      break;
  }
}

std::uint8_t BiosDataByte(std::uint16_t offset) {
  Machine& machine = Machine::Current();
  switch (offset) {
    case kBiosVideoModeOffset:
      return machine.bios_video_mode();
    case 0x4A:
      return static_cast<std::uint8_t>(machine.setup().text_columns);
    case 0x84:
      return static_cast<std::uint8_t>(machine.setup().text_rows - 1);
    default:
      return 0;
  }
}

}  // namespace pc
