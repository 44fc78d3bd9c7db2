#include "pc/system.h"

#include <string>

#include "pc/machine.h"

namespace pc {
namespace {

constexpr std::uint16_t kFileNotOpen = 103;

// The I/O check after a device operation that gave `error` (0: none).
void CheckIO(Machine& machine, std::uint16_t error, CodeLocation where) {
  if (error == 0) return;
  if (machine.io_checking()) RunError(error, where);
  machine.set_io_result(error);
}

// A printer operation is skipped while an error waits for IOResult; one on a
// printer that was never opened fails.
bool PrinterReady(Machine& machine, CodeLocation where) {
  if (machine.io_result() != 0) return false;
  if (machine.printer_open()) return true;
  CheckIO(machine, kFileNotOpen, where);
  return false;
}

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

void SetIOChecking(bool on) { Machine::Current().set_io_checking(on); }

std::uint16_t IOResult() {
  Machine& machine = Machine::Current();
  const std::uint16_t error = machine.io_result();
  machine.set_io_result(0);
  return error;
}

void OpenPrinter() { Machine::Current().SetPrinterOpen(); }

void PrinterWriteLn(std::string_view text, CodeLocation where) {
  Machine& machine = Machine::Current();
  if (!PrinterReady(machine, where)) return;
  std::string line(text);
  line += "\r\n";
  CheckIO(machine, machine.PrinterWrite(line, where), where);
}

void FlushPrinter(CodeLocation where) {
  Machine& machine = Machine::Current();
  if (!PrinterReady(machine, where)) return;
  CheckIO(machine, machine.PrinterFlush(), where);
}

bool PrinterMayStillPrint() { return Machine::Current().printer_may_still_print(); }

}  // namespace pc
