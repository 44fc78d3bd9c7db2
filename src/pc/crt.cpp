#include "pc/crt.h"

#include "pc/machine.h"
#include "pc/system.h"

namespace pc {
namespace {

// The timer chip's input clock; the speaker's tone is this divided by a
// 16-bit divisor.
constexpr double kTimerClock_hz = 1193181.0;

// Standard output is a device: a failed write is its write fault.
constexpr std::uint16_t kConsoleWriteFault = 160;

}  // namespace

void StartConsole() { Machine::Current().StartConsole(); }

void ClrScr() { Machine::Current().ConsoleClear(); }

void GotoXY(int column, int row) { Machine::Current().ConsoleGoto(column, row); }

void TextColor(std::uint8_t colour) {
  Machine& machine = Machine::Current();
  // Colours above 15 are a foreground with the blink bit.
  const std::uint8_t foreground = colour > 15 ? ((colour & 0x0F) | 0x80) : colour;
  machine.SetTextAttribute((machine.text_attribute() & 0x70) | foreground);
}

void Write(std::string_view text, CodeLocation where) {
  if (!Machine::Current().ConsoleWrite(text)) RunError(kConsoleWriteFault, where);
}

void WriteLn(std::string_view text, CodeLocation where) {
  Machine& machine = Machine::Current();
  const bool written = (text.empty() || machine.ConsoleWrite(text)) && machine.ConsoleLineEnd();
  if (!written) RunError(kConsoleWriteFault, where);
}

void Sound(std::uint16_t freq_hz) {
  // Below 19 Hz the divisor would not fit in 16 bits; the tone stays as it was.
  if (freq_hz <= 18) return;
  const auto divisor = static_cast<std::uint16_t>(static_cast<unsigned>(kTimerClock_hz) / freq_hz);
  Machine::Current().SetSpeaker(kTimerClock_hz / divisor);
}

void NoSound() { Machine::Current().SetSpeaker(0); }

void Delay(std::uint16_t delay_ms) {
  Machine::Current().Pause(static_cast<ProgramTime>(delay_ms) * 1000);
}

}  // namespace pc
