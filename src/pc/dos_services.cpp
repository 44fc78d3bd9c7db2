// The DOS services (interrupt 21h) and the clock's time and date.
#include <cstdint>

#include "pc/dos.h"
#include "pc/machine.h"

namespace pc {
namespace {

// DOS's error codes in AX: a subfunction it does not know, and a code page
// it has no tables for (COUNTRY.SYS, where they would be, has none).
constexpr std::uint16_t kInvalidFunction = 1;
constexpr std::uint16_t kFileNotFound = 2;

// Function 66h, the global code page: AL = 01h reads it (BX the active one,
// DX the one the machine started with), AL = 02h makes BX active. The
// machine holds the tables of code pages 437 and 850 alone.
void GlobalCodePage(Registers& registers) {
  Machine& machine = Machine::Current();
  registers.flags &= ~kCarryFlag;
  switch (registers.al()) {
    case 0x01:
      registers.bx = static_cast<std::uint16_t>(machine.code_page());
      registers.dx = static_cast<std::uint16_t>(CodePage::k437);
      return;
    case 0x02:
      if (registers.bx == static_cast<std::uint16_t>(CodePage::k437) ||
          registers.bx == static_cast<std::uint16_t>(CodePage::k850)) {
        machine.SetCodePage(static_cast<CodePage>(registers.bx));
        return;
      }
      registers.ax = kFileNotFound;
      break;
    default:
      registers.ax = kInvalidFunction;
      break;
  }
  registers.flags |= kCarryFlag;
}

}  // namespace

void MsDos(Registers& registers) {
  switch (registers.ah()) {
    case 0x2B:
      // Set date with an impossible date: DOS refuses it with AL = FFh. A
      // multitasker listening for this call would answer otherwise; there is
      // none on this machine.
      registers.set_al(0xFF);
      break;
    case 0x66:
      GlobalCodePage(registers);
      break;
    default:
      break;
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
