// The software interrupts the program calls: the video BIOS (10h), the
// equipment list (11h), the mouse driver (33h) and DOS (21h).
#include <cstdint>

#include "pc/dos.h"
#include "pc/machine.h"

namespace pc {
namespace {

// The display combination code the video BIOS reports for an adapter.
std::uint8_t DisplayCode(Adapter adapter) {
  switch (adapter) {
    case Adapter::kNone: return 0x00;
    case Adapter::kMda:
    case Adapter::kHercules: return 0x01;
    case Adapter::kCga: return 0x02;
    case Adapter::kEgaColour: return 0x04;
    case Adapter::kEgaMono: return 0x05;
    case Adapter::kVgaMono: return 0x07;
    case Adapter::kVgaColour:
    case Adapter::kIbm8514: return 0x08;
    case Adapter::kMcgaMono: return 0x0B;
    case Adapter::kMcgaColour: return 0x0C;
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
    case Adapter::kMcgaColour: return true;
    default: return false;
  }
}

// Function 12h with BL = 10h answers on EGA and VGA class adapters.
bool HasEgaBios(Adapter adapter) {
  switch (adapter) {
    case Adapter::kEgaMono:
    case Adapter::kEgaColour:
    case Adapter::kVgaMono:
    case Adapter::kVgaColour:
    case Adapter::kIbm8514: return true;
    default: return false;
  }
}

bool IsMonochrome(Adapter adapter) {
  return adapter == Adapter::kMda || adapter == Adapter::kHercules ||
         adapter == Adapter::kEgaMono || adapter == Adapter::kVgaMono ||
         adapter == Adapter::kMcgaMono;
}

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

// Bits 4 and 5: the initial video mode, 00 for adapters with a BIOS of their
// own, 10 for 80 x 25 colour, 11 for 80 x 25 monochrome.
std::uint16_t EquipmentWord(Adapter adapter) {
  constexpr std::uint16_t kDisketteAndMaths = 0x0001 | 0x0002;
  switch (adapter) {
    case Adapter::kMda:
    case Adapter::kHercules: return kDisketteAndMaths | 0x30;
    case Adapter::kCga: return kDisketteAndMaths | 0x20;
    default: return kDisketteAndMaths;
  }
}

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
    case 1: mouse.Show(); break;
    case 2: mouse.Hide(); break;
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

}  // namespace

void Intr(std::uint8_t interrupt, Registers& registers) {
  Machine& machine = Machine::Current();
  switch (interrupt) {
    case 0x10: VideoBios(machine, registers); break;
    case 0x11: registers.ax = EquipmentWord(machine.setup().adapter); break;
    case 0x21: MsDos(registers); break;
    case 0x33: MouseInterrupt(machine, registers); break;
    default: break;
  }
}

void MsDos(Registers& registers) {
  switch (registers.ah()) {
    case 0x2B:
      // Set date with an impossible date: DOS refuses it with AL = FFh. A
      // multitasker listening for this call would answer otherwise; there is
      // none on this machine.
      registers.set_al(0xFF);
      break;
    default:
      break;
  }
}

std::uint8_t BiosDataByte(std::uint16_t offset) {
  Machine& machine = Machine::Current();
  switch (offset) {
    case kBiosVideoModeOffset: return machine.bios_video_mode();
    case 0x4A: return static_cast<std::uint8_t>(machine.setup().text_columns);
    case 0x84: return static_cast<std::uint8_t>(machine.setup().text_rows - 1);
    default: return 0;
  }
}

void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
             std::uint16_t& hundredths) {
  const CivilTime now = Machine::Current().host().Now();
  hour = static_cast<std::uint16_t>(now.hour);
  minute = static_cast<std::uint16_t>(now.minute);
  second = static_cast<std::uint16_t>(now.second);
  hundredths = 0;
}

void GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day,
             std::uint16_t& day_of_week) {
  const CivilTime now = Machine::Current().host().Now();
  year = static_cast<std::uint16_t>(now.year);
  month = static_cast<std::uint16_t>(now.month);
  day = static_cast<std::uint16_t>(now.day);
  day_of_week = static_cast<std::uint16_t>(now.day_of_week);
}

}  // namespace pc
