// Software interrupts and the DOS services the program calls.
#pragma once

#include <cstdint>

namespace pc {

// A register record, as Intr and MsDos load and store it.
struct Registers {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, ds = 0, es = 0, flags = 0;

  std::uint8_t al() const { return ax & 0xFF; }
  std::uint8_t ah() const { return ax >> 8; }
  std::uint8_t bl() const { return bx & 0xFF; }
  std::uint8_t bh() const { return bx >> 8; }
  std::uint8_t cl() const { return cx & 0xFF; }
  std::uint8_t ch() const { return cx >> 8; }
  void set_al(std::uint8_t v) { ax = (ax & 0xFF00) | v; }
  void set_ah(std::uint8_t v) { ax = (ax & 0x00FF) | (v << 8); }
  void set_bl(std::uint8_t v) { bx = (bx & 0xFF00) | v; }
  void set_bh(std::uint8_t v) { bx = (bx & 0x00FF) | (v << 8); }
  void set_cl(std::uint8_t v) { cx = (cx & 0xFF00) | v; }
  void set_ch(std::uint8_t v) { cx = (cx & 0x00FF) | (v << 8); }
};

// The carry flag of Registers::flags, which a DOS service sets when it fails.
inline constexpr std::uint16_t kCarryFlag = 0x0001;

void Intr(std::uint8_t interrupt, Registers& registers);
void MsDos(Registers& registers);

// Reads a byte of the BIOS data area at segment 0040h.
std::uint8_t BiosDataByte(std::uint16_t offset);
inline constexpr std::uint16_t kBiosVideoModeOffset = 0x49;

void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
             std::uint16_t& hundredths);
void GetDate(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day,
             std::uint16_t& day_of_week);

}  // namespace pc
