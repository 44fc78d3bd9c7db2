#include "pc/system.h"

#include <string>

#include "pc/machine.h"

namespace pc {
namespace {

constexpr std::uint16_t kFileNotOpen = 103;

}  // namespace

ExitStep& ExitProc() { return Machine::Current().exit_proc(); }

void Halt(std::uint16_t exit_code) { throw RunEnd{exit_code, false, 0, 0}; }

void RunError(std::uint16_t error_number, CodeLocation where) {
  // The location names the program's source line that failed: a small number
  // for its file as the segment, the line as the offset.
  std::uint16_t segment = 0;
  for (const char* c = where.file_name(); *c != '\0'; ++c) {
    segment = static_cast<std::uint16_t>(segment * 31 + static_cast<unsigned char>(*c));
  }
  throw RunEnd{error_number, true, segment, static_cast<std::uint16_t>(where.line())};
}

void SetBreakHandler(ExitStep handler) { Machine::Current().SetCloseHandler(handler); }

void OpenPrinter() { Machine::Current().SetPrinterOpen(); }

void PrinterWriteLn(std::string_view text, CodeLocation where) {
  Machine& machine = Machine::Current();
  if (!machine.printer_open()) RunError(kFileNotOpen, where);
  std::string line(text);
  line += "\r\n";
  machine.PrinterWrite(line, where);
}

}  // namespace pc
