// The console, the speaker and the millisecond pause.
#pragma once

#include <cstdint>
#include <string_view>

namespace pc {

void ClrScr();
void GotoXY(int column, int row);
void TextColor(std::uint8_t colour);
// Write and write-line to standard output, each followed by its I/O check.
void Write(std::string_view text);
void WriteLn(std::string_view text = {});

void Sound(std::uint16_t freq_hz);
void NoSound();
void Delay(std::uint16_t delay_ms);

}  // namespace pc
