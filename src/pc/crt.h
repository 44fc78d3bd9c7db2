// The console, the speaker and the millisecond pause.
#pragma once

#include <cstdint>
#include <string_view>

#include "pc/code_location.h"

namespace pc {

// Console start-up: any mode but 0..3 or 7 becomes 80 x 25 colour text; the
// text attribute starts as the one under the cursor, blink bit cleared.
void StartConsole();
void ClrScr();
void GotoXY(int column, int row);
void TextColor(std::uint8_t colour);
// Write and write-line to standard output, each followed by its I/O check:
// a failed write stops the run with a device write fault.
void Write(std::string_view text, CodeLocation where = CodeLocation::Current());
void WriteLn(std::string_view text = {}, CodeLocation where = CodeLocation::Current());

void Sound(std::uint16_t freq_hz);
void NoSound();
void Delay(std::uint16_t delay_ms);

}  // namespace pc
