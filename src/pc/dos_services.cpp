// The DOS services (interrupt 21h) and the clock's time and date.
#include <cstdint>

#include "pc/dos.h"
#include "pc/machine.h"

namespace pc {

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
